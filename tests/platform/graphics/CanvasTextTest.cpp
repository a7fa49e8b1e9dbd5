#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GraphicsTestUtil.h"
#include "drawgridse/platform/core/Win1252.h"

namespace {

class CanvasText : public ::testing::Test {
protected:
  void SetUp() override { REQUIRE_PINNED_FONT(); }
  std::unique_ptr<TBitmap> Bmp = MakeBitmap(120, 40);
  TCanvas* C = Bmp->GetCanvas();
};

TEST_F(CanvasText, WidthsOfKnownStringsInTheDefaultFont) {
  const struct {
    const char* Text;
    int Width;
  } cases[] = {
      {"...", 12},          {"Hello", 28},      {"W", 11}, {"i", 3},
      {"Hello, World", 69}, {"0123456789", 70}, {"", 0},   {"\xE2\x82\xAC", 7},  // the euro sign
  };
  for (const auto& c : cases) EXPECT_EQ(C->TextWidth(c.Text), c.Width) << '"' << c.Text << '"';
  EXPECT_EQ(C->TextHeight("x"), 13);
  EXPECT_EQ(C->TextExtent("Hello"), (TSize{28, 13}));
  // Whole-pixel advances: a text is as wide as its characters together.
  EXPECT_EQ(C->TextWidth("Hello"), C->TextWidth("He") + C->TextWidth("llo"));
}

TEST_F(CanvasText, StyleAndSizeChangeTheWidths) {
  C->GetFont()->SetStyle(TFontStyles() << fsBold);
  EXPECT_EQ(C->TextWidth("Hello"), 32);
  C->GetFont()->SetStyle(TFontStyles());
  C->GetFont()->SetSize(12);
  EXPECT_GT(C->TextWidth("Hello"), 28);
  EXPECT_GT(C->TextHeight("Hello"), 13);
}

TEST_F(CanvasText, AFaceThatIsNotInstalledMeasuresAsDejaVuSans) {
  const int dejavu = C->TextWidth("Hello, World");
  C->GetFont()->SetName("No Such Face At All");
  EXPECT_EQ(C->TextWidth("Hello, World"), dejavu);
  EXPECT_EQ(TFontEngine::Get().Resolve(*C->GetFont()).Family, "DejaVu Sans");
  C->GetFont()->SetName("DejaVu Serif");
  EXPECT_NE(TFontEngine::Get().Resolve(*C->GetFont()).Family, "DejaVu Sans");
}

TEST_F(CanvasText, MeasuringNeedsNoSurface) {
  TCanvas unbound;
  EXPECT_EQ(unbound.TextWidth("..."), 12);
}

TEST_F(CanvasText, TextCellTopLeftIsAtTheGivenPoint) {
  C->TextOut(10, 7, "H");
  const TRect ink = InkBounds(C, TRect(0, 0, 60, 40));
  // 'H' is a cap: it starts just inside its advance and under the ascender
  // room at the top of the cell, and ends on the baseline Y + ascent.
  EXPECT_GE(ink.Left, 10);
  EXPECT_LE(ink.Left, 11);
  EXPECT_EQ(ink.Top, 7 + 2);
  EXPECT_EQ(ink.Bottom, 7 + 10);
  EXPECT_LE(ink.Right, 10 + C->TextWidth("H"));

  // The same text elsewhere is the same pixels moved.
  C->TextOut(60, 20, "H");
  for (int y = ink.Top; y < ink.Bottom; ++y)
    for (int x = ink.Left; x < ink.Right; ++x)
      ASSERT_EQ(C->GetPixels(x, y), C->GetPixels(x + 50, y + 13)) << x << "," << y;
}

TEST_F(CanvasText, TextOutFillsItsCellWithTheBrushUnlessClear) {
  C->GetBrush()->SetColor(clRed);
  C->TextOut(5, 5, "Hi");
  const int w = C->TextWidth("Hi");
  EXPECT_EQ(C->GetPixels(5, 5), clRed);
  EXPECT_EQ(C->GetPixels(5 + w - 1, 5 + 13 - 1), clRed);
  EXPECT_EQ(C->GetPixels(5 + w, 5), clWhite);
  EXPECT_EQ(C->GetPixels(5, 5 + 13), clWhite);
  EXPECT_EQ(C->GetPenPos(), TPoint(5 + w, 5));

  C->GetBrush()->SetStyle(bsClear);
  C->TextOut(50, 5, "Hi");
  EXPECT_EQ(C->GetPixels(50, 5), clWhite);
}

TEST_F(CanvasText, TextIsDrawnInTheFontColour) {
  C->GetFont()->SetColor(clRed);
  C->TextOut(0, 0, "HHHH");
  // Covered pixels are the font colour; edge pixels blend it with white.
  EXPECT_GE(CountPixels(C, TRect(0, 0, 60, 20), clRed), 16);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 60; ++x) {
      const TColor p = C->GetPixels(x, y);
      ASSERT_EQ(GetRValue(p), 255) << x << "," << y;
      ASSERT_EQ(GetGValue(p), GetBValue(p)) << x << "," << y;
    }
}

TEST_F(CanvasText, TextRectClipsToItsRectAndFillsAllOfIt) {
  const TRect r(10, 5, 40, 25);
  C->GetBrush()->SetColor(clSilver);
  C->TextRect(r, 12, 8, "Hello, World, and much more");
  EXPECT_EQ(InkBounds(C, TRect(0, 0, 120, 40)), r);
  EXPECT_EQ(C->GetPixels(39, 24), clSilver);
  EXPECT_GT(CountPixels(C, TRect(12, 8, 40, 21), clBlack), 10);
  EXPECT_EQ(C->GetClipRect(), TRect(0, 0, 120, 40));

  // A clear brush keeps the background; glyphs are still cut at the rect.
  auto clear = MakeBitmap(120, 40);
  TCanvas* c2 = clear->GetCanvas();
  c2->GetBrush()->SetStyle(bsClear);
  c2->TextRect(r, 12, 8, "Hello, World, and much more");
  const TRect ink = InkBounds(c2, TRect(0, 0, 120, 40));
  EXPECT_GE(ink.Left, 12);
  EXPECT_EQ(ink.Right, r.Right);
  EXPECT_EQ(ink.Top, 8 + 1);
}

TEST_F(CanvasText, TextRectStartingLeftOfItsRectCutsTheFirstGlyph) {
  C->GetBrush()->SetStyle(bsClear);
  C->TextRect(TRect(13, 0, 60, 20), 10, 0, "W");
  const TRect ink = InkBounds(C, TRect(0, 0, 60, 20));
  EXPECT_EQ(ink.Left, 13);
}

TEST_F(CanvasText, UnderlineRunsUnderTheWholeText) {
  C->GetBrush()->SetStyle(bsClear);
  C->GetFont()->SetStyle(TFontStyles() << fsUnderline);
  C->TextOut(4, 2, "Under");
  const int w = C->TextWidth("Under");
  const int row = 2 + 10 + 1;
  EXPECT_EQ(CountPixels(C, TRect(4, row, 4 + w, row + 1), clBlack), w);
  EXPECT_EQ(C->GetPixels(4 + w, row), clWhite);
}

TEST_F(CanvasText, RepeatedMeasuringIsACacheHit) {
  TTextWidthCache& cache = TFontEngine::Get().GetWidthCache();
  const std::size_t misses = cache.GetMisses();
  const int first = C->TextWidth("a text measured twice");
  const std::size_t hits = cache.GetHits();
  EXPECT_EQ(C->TextWidth("a text measured twice"), first);
  EXPECT_EQ(cache.GetHits(), hits + 1);
  EXPECT_EQ(cache.GetMisses(), misses + 1);
}

// Drawing a megabyte lays out the glyphs that reach the clip, not the
// megabyte: the pixels are those of a short text, the work is bounded.
TEST_F(CanvasText, ALongTextCostsWhatIsShownOfIt) {
  const AnsiString Mega = AnsiString::StringOfChar('W', 1024 * 1024);
  const AnsiString Some = AnsiString::StringOfChar('W', 30);
  auto Want = MakeBitmap(120, 40);
  TCanvas* W = Want->GetCanvas();
  W->GetFont()->SetStyle(TFontStyles() << fsUnderline);
  C->GetFont()->SetStyle(TFontStyles() << fsUnderline);
  TFontEngine& Engine = TFontEngine::Get();

  const TRect r(10, 5, 70, 25);
  W->TextRect(r, 8, 6, Some);
  std::size_t Walked = Engine.GetBytesWalked();
  C->TextRect(r, 8, 6, Mega);
  EXPECT_LE(Engine.GetBytesWalked() - Walked, 100u);
  // Starting far left of the clip, the text is passed over to the clip's
  // edge by its advances.
  W->TextRect(TRect(0, 25, 120, 40), -110, 26, Some);
  Walked = Engine.GetBytesWalked();
  C->TextRect(TRect(0, 25, 120, 40), -110, 26, Mega);
  EXPECT_LE(Engine.GetBytesWalked() - Walked, 100u);

  // TextOut measures the whole text, for PenPos, but draws what is seen.
  const int Advance = C->TextWidth("W");
  W->TextOut(75, 5, Some);
  const std::size_t Stored = Engine.GetWidthCache().GetCount();
  C->TextOut(75, 5, Mega);
  EXPECT_EQ(C->GetPenPos(), TPoint(75 + 1024 * 1024 * Advance, 5));
  EXPECT_EQ(Engine.GetWidthCache().GetCount(), Stored) << "a megabyte is not kept by the width cache";
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x) ASSERT_EQ(C->GetPixels(x, y), W->GetPixels(x, y)) << x << "," << y;
}

// A host that sets thousands of face names (say, from its data) once kept a
// face for each: 20 000 names added 85 MB. Unknown names all resolve to
// the default face's file and share its one face; the names are kept
// only up to their bound.
TEST_F(CanvasText, ManyUnknownNamesShareOneFaceAndStayBounded) {
  TFontEngine& Engine = TFontEngine::Get();
  const TFontFace* Default = &Engine.Resolve(*C->GetFont());
  const std::size_t Faces = Engine.GetFaceCount();
  for (int i = 0; i < 1000; ++i) {
    C->GetFont()->SetName(("No Such Face " + std::to_string(i)).c_str());
    ASSERT_EQ(C->TextWidth("Hello"), 28) << i;
    ASSERT_EQ(&Engine.Resolve(*C->GetFont()), Default) << i;
    ASSERT_LE(Engine.GetNameCount(), TFontEngine::kMaxNames);
  }
  EXPECT_EQ(Engine.GetFaceCount(), Faces);
  // The default family named outright is the same file, so the same face.
  C->GetFont()->SetName("DejaVu Sans");
  EXPECT_EQ(&Engine.Resolve(*C->GetFont()), Default);
}

// Faces of more sizes than are kept: the oldest go, and a canvas that
// painted with one paints the same pixels when it needs it again (the face
// made anew, no width of the old one left in the width cache).
TEST_F(CanvasText, AFaceThatMadeRoomForOthersIsMadeAgainWhenNeeded) {
  TFontEngine& Engine = TFontEngine::Get();
  C->TextOut(4, 4, "Hello");
  auto Before = MakeBitmap(120, 40);
  Before->GetCanvas()->DrawSurface(TRect(0, 0, 120, 40), Bmp->GetSurface());
  const unsigned Generation = TFontEngine::GetGeneration();

  TCanvas Other;
  const int Sizes = static_cast<int>(TFontEngine::kMaxFaces) + 8;
  std::vector<int> Widths;
  for (int Round = 0; Round < 2; ++Round)
    for (int i = 0; i < Sizes; ++i) {
      Other.GetFont()->SetHeight(-12 - i);
      const int W = Other.TextWidth("Hello, World");
      if (Round == 0) Widths.push_back(W);
      else ASSERT_EQ(W, Widths[static_cast<std::size_t>(i)]) << "height " << -12 - i;
      ASSERT_LE(Engine.GetFaceCount(), TFontEngine::kMaxFaces);
    }
  ASSERT_NE(TFontEngine::GetGeneration(), Generation) << "faces were let go";

  EXPECT_EQ(C->TextWidth("Hello"), 28);
  C->GetBrush()->SetColor(clWhite);
  C->FillRect(TRect(0, 0, 120, 40));
  C->TextOut(4, 4, "Hello");
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 120; ++x)
      ASSERT_EQ(C->GetPixels(x, y), Before->GetCanvas()->GetPixels(x, y)) << x << "," << y;
}

TEST(TTextWidthCache, StaysBoundedAndKeepsTextsInUse) {
  TTextWidthCache cache(2);
  const TFontFace* face = nullptr;
  cache.Add(face, "a", 1);
  cache.Add(face, "b", 2);
  EXPECT_EQ(cache.Find(face, "a"), 1);  // moves "a" into the young generation... which is full
  for (int i = 0; i < 20; ++i) {
    cache.Add(face, std::to_string(i), i);
    EXPECT_EQ(cache.Find(face, "a"), 1) << i;  // a text in steady use survives
    EXPECT_LE(cache.GetCount(), 4u);
  }
  EXPECT_EQ(cache.Find(face, "0"), -1);  // an old one is gone
  TFontFace other;
  EXPECT_EQ(cache.Find(&other, "a"), -1);  // the face is part of the key
}

// Texts looked up in turn, more of them than the cache holds: a cache that
// makes room by age alone pushes out each text just before its next use and
// never hits again (the old two generations did so from twice their size
// on). Here the texts that settled keep hitting, pass after pass.
TEST(TTextWidthCache, TextsCycledBeyondItsCapacityStillHit) {
  TTextWidthCache cache(64);
  const TFontFace* face = nullptr;
  const int Texts = 160;
  for (int Pass = 0; Pass < 4; ++Pass) {
    const std::size_t hits = cache.GetHits();
    for (int i = 0; i < Texts; ++i) {
      const std::string text = "text " + std::to_string(i);
      if (cache.Find(face, text) < 0) cache.Add(face, text, i);
    }
    EXPECT_LE(cache.GetCount(), cache.GetCapacity());
    if (Pass > 0) {
      EXPECT_GE(cache.GetHits() - hits, cache.GetCapacity() / 2) << "pass " << Pass;
    }
  }
}

// A paint's texts, then a burst of texts measured once each (a host
// measuring a whole column, say) larger than the cache: the paint's texts
// are still there for the next paint.
TEST(TTextWidthCache, AViewsTextsOutlastABurstOfOneOffTexts) {
  TTextWidthCache cache(64);
  const TFontFace* face = nullptr;
  auto Measure = [&](const std::string& Text) {
    if (cache.Find(face, Text) < 0) cache.Add(face, Text, static_cast<int>(Text.size()));
  };
  for (int Paint = 0; Paint < 2; ++Paint)
    for (int i = 0; i < 24; ++i) Measure("cell " + std::to_string(i));
  for (int i = 0; i < 200; ++i) Measure("once " + std::to_string(i));
  const std::size_t hits = cache.GetHits();
  for (int i = 0; i < 24; ++i) Measure("cell " + std::to_string(i));
  EXPECT_EQ(cache.GetHits() - hits, 24u);
}

// The texts of a 3840 x 2160 view of the benchmark's cells (100 x 20
// pixels), with the default size, all measured once and then found.
TEST(TTextWidthCache, HoldsTheTextsOfALargeView) {
  TTextWidthCache cache;
  const TFontFace* face = nullptr;
  const int Texts = (3840 / 100 + 1) * (2160 / 20 + 1);
  for (int i = 0; i < Texts; ++i) cache.Add(face, "cell text " + std::to_string(i), i);
  for (int i = 0; i < Texts; ++i) ASSERT_EQ(cache.Find(face, "cell text " + std::to_string(i)), i) << i;
}

TEST(TTextWidthCache, KeepsNoTextLongerThanItsLimit) {
  TTextWidthCache cache;
  const TFontFace* face = nullptr;
  const std::string longest(TTextWidthCache::kMaxTextLength, 'a');
  const std::string longer = longest + "a";
  cache.Add(face, longest, 7);
  cache.Add(face, longer, 8);
  EXPECT_EQ(cache.GetCount(), 1u);
  EXPECT_EQ(cache.Find(face, longest), 7);
  EXPECT_EQ(cache.Find(face, longer), -1);
  EXPECT_EQ(cache.GetMisses(), 1u);
}

TEST(Win1252, ConvertsEveryByteToUtf8AndBack) {
  EXPECT_EQ(Win1252ToUtf8("\x80"), "\xE2\x82\xAC");
  EXPECT_EQ(Win1252ToUtf8("\xE4\xDF"), "\xC3\xA4\xC3\x9F");
  EXPECT_EQ(Win1252ToUtf8("\x85"), "\xE2\x80\xA6");
  EXPECT_EQ(Win1252ToUtf8("\x81"), "\xC2\x81");
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  EXPECT_EQ(Utf8ToWin1252(Win1252ToUtf8(all)), all);
  EXPECT_EQ(Utf8ToWin1252("\xE2\x82\xAC\xE4\xB8\xAD"), "\x80?");  // a code point off the page
  EXPECT_EQ(Utf8ToWin1252("a\xC3"), "a?");                        // a cut-off sequence
}

}  // namespace
