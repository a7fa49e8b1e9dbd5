/*
 * Checks bitmaps, their canvases and the named resources they load from, mostly by reading single
 * pixels back. Small pictures are painted by SixColours and MakeBitmap. BMP bytes come from the
 * committed PLUSKASTEN.bmp or from MakeBmp, which can write a header that disagrees with the bytes
 * behind it. Registered resources outlive the test that adds them and are held by pointer, so
 * tests use names of their own, keep the bytes in static storage and unregister when done. A
 * refused load has to raise its exception and leave the bitmap as it was.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "GraphicsTestUtil.h"
#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/graphics/Resources.h"

namespace {

std::string TempPath(const std::string& name) { return std::string(DGSE_BINARY_DIR) + "/test_graphics_" + name; }

// A file that can't be opened gives an empty vector and no error, so callers assert the size
// before they index into the bytes.
std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A 3 x 2 bitmap: red, green, blue over black, white, grey.
std::unique_ptr<TBitmap> SixColours() {
  auto bmp = MakeBitmap(3, 2);
  // The first index is the row. Black at the start of the second row is the bottom-left pixel,
  // which the transparency test depends on.
  const TColor colours[2][3] = {{clRed, clLime, clBlue}, {clBlack, clWhite, clGray}};
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) bmp->GetCanvas()->SetPixels(x, y, colours[y][x]);
  return bmp;
}

TEST(TBitmap, ANewBitmapIsWhiteAndResizingKeepsItsPixels) {
  TBitmap bmp;
  EXPECT_TRUE(bmp.GetEmpty());
  // The pointer is kept across SetSize on purpose: the bitmap must go on using this canvas object
  // when its pixels are replaced.
  TCanvas* canvas = bmp.GetCanvas();  // taken while empty: drawing does nothing
  canvas->FillRect(TRect(0, 0, 5, 5));
  canvas->TextOut(0, 0, "x");
  bmp.SetSize(5, 4);
  EXPECT_EQ(bmp.GetCanvas(), canvas);
  canvas->GetBrush()->SetColor(clRed);
  // Right and bottom edges are exclusive and the rectangle reaches past the 5 x 4 picture, so only
  // pixel (4, 3) is painted. It is set back to white before the count, which expects all 20 pixels
  // white.
  canvas->FillRect(TRect(4, 3, 9, 9));  // the same canvas draws on the new pixels
  EXPECT_EQ(canvas->GetPixels(4, 3), clRed);
  canvas->SetPixels(4, 3, clWhite);
  EXPECT_EQ(bmp.GetWidth(), 5);
  EXPECT_EQ(bmp.GetHeight(), 4);
  EXPECT_EQ(CountPixels(bmp.GetCanvas(), TRect(0, 0, 5, 4), clWhite), 20);
  bmp.GetCanvas()->SetPixels(1, 1, clRed);
  // Growing from 5 to 8 columns keeps the red pixel at (1, 1) and fills the new columns with
  // white.
  bmp.SetWidth(8);
  EXPECT_EQ(bmp.GetCanvas()->GetPixels(1, 1), clRed);
  EXPECT_EQ(bmp.GetCanvas()->GetPixels(7, 3), clWhite);
}

TEST(TBitmap, DrawPutsThePixelsAtXYAndStretchDrawScales) {
  auto src = SixColours();
  auto dst = MakeBitmap(20, 20, clYellow);
  TCanvas* c = dst->GetCanvas();
  // The 3 x 2 picture covers x 10 to 12 and y 5 to 6. The yellow checks at (13, 5) and (10, 7) are
  // the first pixels beyond its right and bottom edges.
  c->Draw(10, 5, src.get());
  EXPECT_EQ(c->GetPixels(10, 5), clRed);
  EXPECT_EQ(c->GetPixels(12, 5), clBlue);
  EXPECT_EQ(c->GetPixels(12, 6), clGray);
  EXPECT_EQ(c->GetPixels(13, 5), clYellow);
  EXPECT_EQ(c->GetPixels(10, 7), clYellow);

  // Six by four is twice the source in both directions, so each source pixel becomes a 2 x 2 block
  // of pure colour. (2, 12) lies in the block of source pixel (1, 1), white, and (5, 13) in that
  // of (2, 1), grey.
  c->StretchDraw(TRect(0, 10, 6, 14), src.get());
  EXPECT_EQ(c->GetPixels(0, 10), clRed);
  EXPECT_EQ(c->GetPixels(1, 11), clRed);
  EXPECT_EQ(c->GetPixels(5, 13), clGray);
  EXPECT_EQ(c->GetPixels(2, 12), clWhite);
  EXPECT_EQ(c->GetPixels(6, 10), clYellow);
}

TEST(TBitmap, DrawRespectsTheCanvasClip) {
  auto src = SixColours();
  auto dst = MakeBitmap(10, 10, clYellow);
  dst->GetCanvas()->IntersectClipRect(TRect(0, 0, 1, 10));
  dst->GetCanvas()->Draw(0, 0, src.get());
  EXPECT_EQ(dst->GetCanvas()->GetPixels(0, 0), clRed);
  EXPECT_EQ(dst->GetCanvas()->GetPixels(1, 0), clYellow);
}

TEST(TBitmap, ATransparentBitmapLeavesOutItsBottomLeftColour) {
  auto src = SixColours();
  src->SetTransparent(true);
  // The colour is read from the bottom-left pixel, here (0, 1). Source pixels of that colour are
  // skipped when drawing, so yellow shows through there.
  EXPECT_EQ(src->GetTransparentColor(), clBlack);
  auto dst = MakeBitmap(5, 5, clYellow);
  dst->GetCanvas()->Draw(0, 0, src.get());
  EXPECT_EQ(dst->GetCanvas()->GetPixels(0, 1), clYellow);
  EXPECT_EQ(dst->GetCanvas()->GetPixels(1, 1), clWhite);
  EXPECT_EQ(dst->GetCanvas()->GetPixels(0, 0), clRed);
}

TEST(TBitmap, AMissingResourceRaisesResNotFound) {
  TBitmap bmp;
  try {
    bmp.LoadFromResourceName(HInstance, "NOSUCHBITMAP");
    FAIL() << "no exception";
  } catch (const EResNotFound& e) {
    EXPECT_EQ(e.GetMessage(), "Resource NOSUCHBITMAP not found");
  }
  // The failed load must leave the bitmap empty, not with a size and no picture.
  EXPECT_TRUE(bmp.GetEmpty());
}

// A name is found in any case, however long, and only as a whole: not by a
// name it begins with, nor one that begins with it.
TEST(Resources, ANameIsFoundWholeInAnyCaseAndAnyLength) {
  // The lookups below compare data pointers, not contents: the registry hands back the very
  // address it was given. Such arrays must therefore outlive their registration.
  static const unsigned char A[] = {1}, B[] = {2}, C[] = {3};
  const std::string Long = "LONG" + std::string(100, 'X');
  RegisterResource(HInstance, "TESTNAME", A, sizeof A);
  RegisterResource(HInstance, "TESTNAMES", B, sizeof B);
  RegisterResource(HInstance, Long.c_str(), C, sizeof C);
  struct TCase {
    std::string Name;
    const unsigned char* Data;
  };
  // The near misses are one character short or one too long. The long name has 104 characters, and
  // its variant with 99 x's differs only in length, so a cut-off comparison would be caught.
  const TCase Cases[] = {{"testname", A},
                         {"TestNames", B},
                         {"TESTNAM", nullptr},
                         {"TESTNAMESS", nullptr},
                         {"long" + std::string(100, 'x'), C},
                         {"long" + std::string(99, 'x'), nullptr},
                         {"", nullptr}};
  for (const TCase& Case : Cases) {
    const TResourceData* Found = FindResource(HInstance, Case.Name.c_str());
    EXPECT_EQ(Found ? Found->Data : nullptr, Case.Data) << Case.Name;
  }
  EXPECT_EQ(FindResource(HInstance, nullptr), nullptr);
  // Unregister reports whether the name was there, so this also confirms that all three were
  // stored separately.
  for (const char* Name : {"TESTNAME", "TESTNAMES", Long.c_str()})
    EXPECT_TRUE(UnregisterResource(HInstance, Name));
}

TEST(TBitmap, ARegisteredFourBitResourceDecodesToItsPixels) {
  // Static because the registry keeps the pointer it is given and does not copy the bytes.
  static const std::vector<unsigned char> bytes =
      ReadBytes(std::string(DGSE_SOURCE_DIR) + "/resources/PLUSKASTEN.bmp");
  ASSERT_GT(bytes.size(), 54u);
  // Bytes 28 and 29 of a BMP hold the bit depth, low byte first. The size check above covers the
  // 14 + 40 header bytes, so the index is in range.
  ASSERT_EQ(bytes[28], 4) << "the committed box is a 4-bit BMP";
  RegisterResource(HInstance, "TESTPLUS", bytes.data(), bytes.size());
  TBitmap bmp;
  bmp.LoadFromResourceName(HInstance, "TestPlus");  // names match in any case
  ASSERT_EQ(bmp.GetWidth(), 11);
  ASSERT_EQ(bmp.GetHeight(), 11);
  TCanvas* c = bmp.GetCanvas();
  // The picture is a black frame around a white field with a black plus: (5, 3) is on its vertical
  // bar, (3, 5) on its horizontal one, and (3, 3) is the white between them.
  EXPECT_EQ(c->GetPixels(0, 0), clBlack);
  EXPECT_EQ(c->GetPixels(10, 10), clBlack);
  EXPECT_EQ(c->GetPixels(1, 1), clWhite);
  EXPECT_EQ(c->GetPixels(5, 3), clBlack);
  EXPECT_EQ(c->GetPixels(3, 5), clBlack);
  EXPECT_EQ(c->GetPixels(3, 3), clWhite);
  EXPECT_TRUE(UnregisterResource(HInstance, "TESTPLUS"));
  // Removing the name also ends loading by it, even though the resource has been decoded before.
  EXPECT_THROW(bmp.LoadFromResourceName(HInstance, "TESTPLUS"), EResNotFound);
}

// The decoder would read the missing pixels of a short BMP as zeros, so a
// header alone could ask for a picture of any size.
TEST(TBitmap, ABmpThatEndsBeforeItsPixelsIsInvalid) {
  const std::vector<unsigned char> bytes = ReadBytes(std::string(DGSE_SOURCE_DIR) + "/resources/PLUSKASTEN.bmp");
  // 118 is 14 + 40 header bytes plus 16 palette entries of 4 bytes. Eleven pixels of 4 bits take
  // 44 bits, so 6 bytes, padded to 8.
  ASSERT_EQ(bytes.size(), 118u + 11 * 8) << "11 rows of 4 bits a pixel, 8 bytes each with padding";
  TBitmap bmp;
  // The last row without its padding (two bytes) is still whole.
  const std::vector<unsigned char> unpadded(bytes.begin(), bytes.end() - 2);
  bmp.LoadFromMemory(unpadded.data(), unpadded.size());
  EXPECT_EQ(bmp.GetWidth(), 11);
  EXPECT_EQ(bmp.GetCanvas()->GetPixels(10, 10), clBlack);
  // One byte more than the padding is gone: the last row keeps 5 of the 6 bytes it needs.
  const std::vector<unsigned char> cut(bytes.begin(), bytes.end() - 3);
  EXPECT_THROW(bmp.LoadFromMemory(cut.data(), cut.size()), EInvalidGraphic);
  // The same header announcing 16777205 rows, without them.
  std::vector<unsigned char> header(bytes.begin(), bytes.begin() + 118);
  const unsigned rows = 16777205;
  // The height sits at offsets 22 to 25, lowest byte first.
  for (int i = 0; i < 4; ++i) header[22 + i] = static_cast<unsigned char>(rows >> (8 * i));
  EXPECT_THROW(bmp.LoadFromMemory(header.data(), header.size()), EInvalidGraphic);
  EXPECT_EQ(bmp.GetWidth(), 11) << "a refused load leaves the bitmap as it was";
}

TEST(TBitmap, BytesThatAreNoPictureRaiseInvalidGraphic) {
  // Starts with the BMP signature, so a look at the first two bytes is not enough to refuse it.
  static const unsigned char junk[] = "BM this is not a bitmap at all";
  RegisterResource(HInstance, "TESTJUNK", junk, sizeof junk);
  TBitmap bmp;
  EXPECT_THROW(bmp.LoadFromResourceName(HInstance, "TESTJUNK"), EInvalidGraphic);
  UnregisterResource(HInstance, "TESTJUNK");
  // A file that can't be opened is told apart from one with bad content by its exception type.
  EXPECT_THROW(bmp.LoadFromFile(TempPath("does_not_exist.bmp")), EFOpenError);
}

// A BMP with the common 40-byte header, as its fields say; the palette and
// the pixel bytes are written as asked, so that a header can claim more
// than the file holds.
struct TBmpFields {
  // The defaults describe a valid 2 x 2 picture at 24 bits, so a test case names only the fields
  // it bends.
  std::int32_t Width = 2;
  std::int32_t Height = 2;
  std::uint16_t Planes = 1;
  std::uint16_t Bits = 24;
  std::uint32_t Compression = 0;
  std::uint32_t ColoursUsed = 0;
  int PaletteEntries = -1;    // written; -1: as many as the header says
  long long PixelBytes = -1;  // written; -1: all the header's rows need
};

std::vector<unsigned char> MakeBmp(const TBmpFields& f) {
  std::vector<unsigned char> b;
  auto put16 = [&](unsigned v) {
    b.push_back(v & 0xFF);
    b.push_back((v >> 8) & 0xFF);
  };
  auto put32 = [&](std::uint32_t v) {
    put16(v & 0xFFFF);
    put16(v >> 16);
  };
  // Above 8 bits there is no palette. Otherwise a count of zero means the full 2 to the power of
  // Bits, for example 16 entries at 4 bits.
  const long long colours = f.Bits > 8 ? 0 : f.ColoursUsed ? f.ColoursUsed : 1LL << f.Bits;
  // Only the number of entries written can be overridden. The pixel offset below still follows the
  // claimed count, which is how a truncated palette is made.
  const long long entries = f.PaletteEntries >= 0 ? f.PaletteEntries : colours;
  // Rows are padded to 4 bytes: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 gives 3 words, so
  // 12 bytes. The 64-bit arithmetic keeps huge widths from overflowing.
  const long long stride = (static_cast<long long>(f.Width) * f.Bits + 31) / 32 * 4;
  // A negative height means rows stored top-down. It is widened before the sign changes because
  // the positive of INT32_MIN doesn't fit 32 bits.
  const long long rows = f.Height < 0 ? -static_cast<long long>(f.Height) : f.Height;
  const long long pixels = f.PixelBytes >= 0 ? f.PixelBytes : stride * rows;
  const std::uint32_t offset = static_cast<std::uint32_t>(14 + 40 + colours * 4);
  b.push_back('B');
  b.push_back('M');
  put32(static_cast<std::uint32_t>(offset + pixels));
  put32(0);
  put32(offset);
  put32(40);
  put32(static_cast<std::uint32_t>(f.Width));
  put32(static_cast<std::uint32_t>(f.Height));
  put16(f.Planes);
  put16(f.Bits);
  put32(f.Compression);
  put32(static_cast<std::uint32_t>(pixels));
  put32(2835);
  put32(2835);
  put32(f.ColoursUsed);
  put32(0);
  // Entry 0 is black and the others are white, so a filler byte of 0xFF reads as white at 1 bit a
  // pixel just as it does at 24.
  for (long long i = 0; i < entries; ++i) put32(i == 0 ? 0x000000u : 0xFFFFFFu);
  b.resize(b.size() + static_cast<std::size_t>(pixels), 0xFF);
  return b;
}

// The messages name what is wrong; before the header was checked, most of
// these decoded (the missing bytes read as zeros) or were refused only
// after the decoder had allocated all the pixels the header claimed.
TEST(TBitmap, AHeaderClaimingMoreThanTheLimitsOrTheBytesIsRefusedBeforeDecoding) {
  // Says is the part of the message that names the fault. The needed bytes leave out the last
  // row's padding: at width 3 and 24 bits, two rows of 12 plus 9 make 33, while the case supplies
  // 24.
  const struct {
    const char* Name;
    TBmpFields Fields;
    const char* Says;
  } cases[] = {
      {"huge width (141 bytes)",
       {.Width = 16711693, .Height = 13, .Bits = 4, .PixelBytes = 23},
       "beyond the limit"},
      {"huge height", {.Width = 13, .Height = 16711693, .Bits = 4, .PixelBytes = 23}, "beyond the limit"},
      {"huge top-down height",
       {.Width = 13, .Height = -16711693, .Bits = 4, .PixelBytes = 23},
       "beyond the limit"},
      {"too many pixels", {.Width = 32767, .Height = 32767, .Bits = 1, .PixelBytes = 8}, "beyond the limit"},
      {"negative width", {.Width = -5, .Height = 4, .PixelBytes = 0}, "negative"},
      {"most negative height", {.Width = 4, .Height = INT32_MIN, .PixelBytes = 0}, "beyond the limit"},
      {"zero width", {.Width = 0, .Height = 4}, "empty"},
      {"zero height", {.Width = 4, .Height = 0}, "empty"},
      {"pixels beyond the data",
       {.Width = 100, .Height = 100, .PixelBytes = 10},
       "need 30000 bytes"},  // the last row needs no padding
      {"one row short", {.Width = 3, .Height = 3, .PixelBytes = 24}, "need 33 bytes"},
      {"bit depth 7", {.Bits = 7}, "bit depth 7"},
      {"bit depth 0", {.Bits = 0}, "bit depth 0"},
      {"bit depth 64", {.Bits = 64}, "bit depth 64"},
      {"two planes", {.Planes = 2}, "planes"},
      {"run-length compressed", {.Bits = 8, .Compression = 1}, "compression 1"},
      {"bit fields at 24 bits", {.Compression = 3}, "compression 3"},
      {"truncated palette",
       {.Width = 4, .Height = 4, .Bits = 8, .PaletteEntries = 10, .PixelBytes = 0},
       "palette is truncated"},
      {"palette beyond the bit depth", {.Bits = 4, .ColoursUsed = 17}, "17 colours"},
  };
  for (const auto& c : cases) {
    const std::vector<unsigned char> bytes = MakeBmp(c.Fields);
    TBitmap bmp;
    try {
      bmp.LoadFromMemory(bytes.data(), bytes.size());
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.Name << ": loaded as " << bmp.GetWidth() << " x " << bmp.GetHeight();
    } catch (const EInvalidGraphic& e) {
      const std::string message = e.GetMessage().ToStdString();
      // Searching backwards from position 0 can only match at the very start, which makes this a
      // prefix check.
      EXPECT_EQ(message.rfind("Bitmap image is not valid: ", 0), 0u) << c.Name << ": " << message;
      EXPECT_NE(message.find(c.Says), std::string::npos) << c.Name << ": " << message;
    }
    EXPECT_TRUE(bmp.GetEmpty()) << c.Name;
  }
  // Confirms the size in the first case's name: 14 + 40 header bytes, 64 of palette and 23 of
  // pixels.
  EXPECT_EQ(MakeBmp(TBmpFields{.Width = 16711693, .Height = 13, .Bits = 4, .PixelBytes = 23}).size(), 141u);
}

TEST(TBitmap, HeadersWithinTheLimitsStillDecode) {
  // Top-down rows (a negative height), a 1-bit picture and a full palette.
  TBmpFields topDown{.Width = 2, .Height = -2, .PixelBytes = 16};
  std::vector<unsigned char> bytes = MakeBmp(topDown);
  // The headers take 54 bytes and there is no palette at 24 bits, so these three bytes are the
  // first stored pixel. Read bottom-up, it would show at (0, 1) instead of (0, 0).
  bytes[54] = bytes[55] = bytes[56] = 0;  // the first stored pixel: black, at the top
  TBitmap bmp;
  bmp.LoadFromMemory(bytes.data(), bytes.size());
  ASSERT_EQ(bmp.GetWidth(), 2);
  ASSERT_EQ(bmp.GetHeight(), 2);
  EXPECT_EQ(bmp.GetCanvas()->GetPixels(0, 0), clBlack);
  EXPECT_EQ(bmp.GetCanvas()->GetPixels(0, 1), clWhite);

  // 33 pixels at 1 bit just spill into a second 4-byte word, so a row takes 8 bytes. Column 32 is
  // the one pixel that lives in that second word.
  const std::vector<unsigned char> mono = MakeBmp(TBmpFields{.Width = 33, .Height = 3, .Bits = 1});
  bmp.LoadFromMemory(mono.data(), mono.size());
  EXPECT_EQ(bmp.GetWidth(), 33);
  EXPECT_EQ(bmp.GetCanvas()->GetPixels(32, 2), clWhite);

  // Two colours instead of the full 256 move the start of the pixels to 14 + 40 + 8 = 62. Such a
  // short palette is valid as long as the header announces it.
  const std::vector<unsigned char> paletted =
      MakeBmp(TBmpFields{.Width = 5, .Height = 1, .Bits = 8, .ColoursUsed = 2});
  bmp.LoadFromMemory(paletted.data(), paletted.size());
  EXPECT_EQ(bmp.GetWidth(), 5);
}

TEST(TBitmap, APngClaimingTooManyPixelsIsRefused) {
  auto small = MakeBitmap(3, 2);
  const std::string path = TempPath("claims_too_much.png");
  small->SaveToFile(path.c_str());
  std::vector<unsigned char> bytes = ReadBytes(path);
  std::remove(path.c_str());
  // The size fields end at byte 24: 8 of signature, 4 of chunk length, 4 of chunk type, then width
  // and height with 4 each.
  ASSERT_GT(bytes.size(), 24u);
  // The IHDR chunk's width and height, big-endian: 10000 x 10000, which
  // the decoder itself would still take.
  for (int at : {16, 20}) {
    bytes[static_cast<std::size_t>(at)] = 0;
    bytes[static_cast<std::size_t>(at) + 1] = 0;
    // 0x2710 is 10000. The chunk's checksum is not brought up to date, yet the message expected
    // below is the one about the size.
    bytes[static_cast<std::size_t>(at) + 2] = 0x27;
    bytes[static_cast<std::size_t>(at) + 3] = 0x10;
  }
  TBitmap bmp;
  try {
    bmp.LoadFromMemory(bytes.data(), bytes.size());
    FAIL() << "loaded";
  } catch (const EInvalidGraphic& e) {
    EXPECT_NE(e.GetMessage().ToStdString().find("10000 x 10000 is beyond the limit"), std::string::npos)
        << e.GetMessage().ToStdString();
  }
}

TEST(TBitmap, APngWrittenAndReadBackIsEqual) {
  auto bmp = MakeBitmap(17, 9, clTeal);
  TCanvas* c = bmp->GetCanvas();
  c->GetBrush()->SetColor(clFuchsia);
  c->FillRect(TRect(3, 2, 9, 7));
  c->MoveTo(0, 8);
  c->LineTo(17, 0);
  c->TextOut(8, 0, "x");
  const std::string path = TempPath("roundtrip.png");
  bmp->SaveToFile(path.c_str());
  TBitmap back;
  back.LoadFromFile(path.c_str());
  ASSERT_EQ(back.GetWidth(), 17);
  ASSERT_EQ(back.GetHeight(), 9);
  // Every pixel is compared, and ASSERT stops at the first difference instead of reporting up to
  // 153 of them.
  for (int y = 0; y < 9; ++y)
    for (int x = 0; x < 17; ++x)
      ASSERT_EQ(back.GetCanvas()->GetPixels(x, y), c->GetPixels(x, y)) << x << "," << y;
  std::remove(path.c_str());
}

TEST(TCanvasPng, APaintedAreaOfAnyCanvasCanBeSaved) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 30, 30);
  TCanvas form(surface);
  form.FillRect(TRect(0, 0, 30, 30));
  TCanvas control;
  // The control's origin lies at (5, 5) of the shared surface, so its pixel (9, 3) is the form's
  // (14, 8), and the form's (4, 4) lies just outside it.
  control.BeginPaint(surface, TPoint(5, 5), TRect(0, 0, 10, 4));
  control.GetBrush()->SetColor(clRed);
  control.FillRect(TRect(0, 0, 10, 4));
  control.SetPixels(9, 3, clBlue);
  const std::string part = TempPath("control.png"), whole = TempPath("form.png");
  // Saved while the paint is still open, the file holds just the control's 10 x 4 area and not the
  // 30 x 30 surface beneath it.
  ASSERT_TRUE(control.SaveToPNG(part.c_str()));
  control.EndPaint();
  ASSERT_TRUE(form.SaveToPNG(whole.c_str()));

  TBitmap a, b;
  a.LoadFromFile(part.c_str());
  b.LoadFromFile(whole.c_str());
  EXPECT_EQ(a.GetWidth(), 10);
  EXPECT_EQ(a.GetHeight(), 4);
  EXPECT_EQ(a.GetCanvas()->GetPixels(0, 0), clRed);
  EXPECT_EQ(a.GetCanvas()->GetPixels(9, 3), clBlue);
  EXPECT_EQ(b.GetWidth(), 30);
  EXPECT_EQ(b.GetCanvas()->GetPixels(14, 8), clBlue);
  EXPECT_EQ(b.GetCanvas()->GetPixels(4, 4), clWhite);
  std::remove(part.c_str());
  std::remove(whole.c_str());
  cairo_surface_destroy(surface);
}

TEST(TBitmap, AssignCopiesPixelsAndNullEmpties) {
  auto src = SixColours();
  TBitmap copy;
  copy.Assign(src.get());
  // Changing the source after the Assign shows that the copy has pixels of its own: its corner
  // stays red.
  src->GetCanvas()->SetPixels(0, 0, clWhite);
  EXPECT_EQ(copy.GetWidth(), 3);
  EXPECT_EQ(copy.GetCanvas()->GetPixels(0, 0), clRed);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.GetEmpty());
}

}  // namespace

namespace {

// A resource is decoded once: bitmaps loaded from it share its pixels
// until one is drawn on or handed out, and none sees another's drawing.
TEST(TBitmap, AResourceIsDecodedOnceAndItsBitmapsCopyBeforeTheyChange) {
  // Static because the registry refers to these bytes, and not const because the test overwrites
  // them further down.
  static std::vector<unsigned char> bytes = ReadBytes(std::string(DGSE_SOURCE_DIR) + "/resources/PLUSKASTEN.bmp");
  ASSERT_GT(bytes.size(), 54u);
  RegisterResource(HInstance, "TESTSHARED", bytes.data(), bytes.size());
  TBitmap first;
  first.LoadFromResourceName(HInstance, "TESTSHARED");
  // The bytes are read once: spoiling them afterwards changes no later load.
  const std::vector<unsigned char> kept = bytes;
  // Palette and pixels all become 0xFF, so decoding again could no longer give the black at (5, 3)
  // that the second bitmap must still show.
  std::fill(bytes.begin() + 54, bytes.end(), 0xFF);
  TBitmap second, third;
  second.LoadFromResourceName(HInstance, "TESTSHARED");
  third.LoadFromResourceName(HInstance, "TESTSHARED");
  // The bytes are whole again before the drawing starts. A wrong pixel in the fourth bitmap would
  // then come from another bitmap's drawing and not from the spoiled bytes.
  bytes = kept;
  EXPECT_EQ(second.GetCanvas()->GetPixels(3, 3), clWhite);
  EXPECT_EQ(second.GetCanvas()->GetPixels(5, 3), clBlack);

  // Drawing on one leaves the others and later loads alone.
  second.GetCanvas()->GetBrush()->SetColor(clRed);
  second.GetCanvas()->FillRect(TRect(0, 0, 11, 11));
  // Handing out the surface has to give this bitmap its own pixels first, because the registry
  // can't see what the caller writes through it.
  cairo_surface_t* handedOut = first.GetSurface();
  // Cairo requires a flush before its pixel memory is touched directly and mark_dirty afterwards,
  // or drawing may work with stale contents.
  cairo_surface_flush(handedOut);
  std::memset(cairo_image_surface_get_data(handedOut), 0, 4);  // pixel (0, 0) through the raw surface
  cairo_surface_mark_dirty(handedOut);
  TBitmap fourth;
  fourth.LoadFromResourceName(HInstance, "TESTSHARED");
  auto under = MakeBitmap(11, 11, clYellow);
  // The third bitmap is drawn from while its canvas has not been asked for yet, so this reads the
  // shared pixels themselves.
  under->GetCanvas()->Draw(0, 0, &third);
  for (TBitmap* b : {&third, &fourth}) {
    EXPECT_EQ(b->GetCanvas()->GetPixels(0, 0), clBlack);
    EXPECT_EQ(b->GetCanvas()->GetPixels(3, 3), clWhite);
  }
  EXPECT_EQ(under->GetCanvas()->GetPixels(3, 3), clWhite);
  EXPECT_EQ(second.GetCanvas()->GetPixels(3, 3), clRed);
  EXPECT_TRUE(UnregisterResource(HInstance, "TESTSHARED"));
  // Unregistering must drop the decoded pixels along with the name, or this load would still
  // succeed from them.
  EXPECT_THROW(fourth.LoadFromResourceName(HInstance, "TESTSHARED"), EResNotFound);
}

}  // namespace
