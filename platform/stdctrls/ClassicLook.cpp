/*
 * Draws the classic control parts out of solid brush fills, inverted pixels and text. The edge
 * functions take their rectangle by reference and shrink it, so calls nest from the outside in and
 * what remains is the room for the next ring or the face. Drawing functions that change the brush
 * or font colour hold a TToolsKeeper; keepers may nest, since an inner one restores what the outer
 * drawing had set. StripAccelerator works on text alone and needs no canvas.
 */
#include "drawgridse/platform/stdctrls/ClassicLook.h"

#include "drawgridse/platform/graphics/TCanvas.h"

namespace dgse {

namespace ClassicLook {

namespace {

// Keeps the brush colour and style and the font colour across a drawing.
class TToolsKeeper {
public:
  // The destructor restores the tools on every way out of the scope. The canvas is not owned and
  // must outlive the keeper.
  explicit TToolsKeeper(TCanvas* Canvas)
      : FCanvas(Canvas),
        FBrushColor(Canvas->GetBrush()->GetColor()),
        FBrushStyle(Canvas->GetBrush()->GetStyle()),
        FFontColor(Canvas->GetFont()->GetColor()) {}
  ~TToolsKeeper() {
    FCanvas->GetBrush()->SetColor(FBrushColor);
    FCanvas->GetBrush()->SetStyle(FBrushStyle);
    FCanvas->GetFont()->SetColor(FFontColor);
  }
  TToolsKeeper(const TToolsKeeper&) = delete;
  TToolsKeeper& operator=(const TToolsKeeper&) = delete;

private:
  TCanvas* FCanvas;
  TColor FBrushColor;
  TBrushStyle FBrushStyle;
  TColor FFontColor;
};

// The style is set as well as the colour because the caller's brush may be bsClear. Restoring both
// is left to the caller's TToolsKeeper.
void Fill(TCanvas* Canvas, const TRect& R, TColor Color) {
  Canvas->GetBrush()->SetStyle(bsSolid);
  Canvas->GetBrush()->SetColor(Color);
  Canvas->FillRect(R);
}

}  // namespace

void EdgeRing(TCanvas* Canvas, TRect& R, TColor TopLeft, TColor BottomRight) {
  if (R.IsEmpty()) return;
  TToolsKeeper keep(Canvas);
  // The top and left strips stop one pixel short, so the top-right and bottom-left corners belong
  // to BottomRight. The fills read R, so it shrinks only after the last of them.
  Fill(Canvas, TRect(R.Left, R.Top, R.Right - 1, R.Top + 1), TopLeft);
  Fill(Canvas, TRect(R.Left, R.Top, R.Left + 1, R.Bottom - 1), TopLeft);
  Fill(Canvas, TRect(R.Left, R.Bottom - 1, R.Right, R.Bottom), BottomRight);
  Fill(Canvas, TRect(R.Right - 1, R.Top, R.Right, R.Bottom), BottomRight);
  InflateRect(R, -1, -1);
}

void RaisedEdge(TCanvas* Canvas, TRect& R) {
  // The order matters: the first call shrinks R, and the second draws inside it. A 75 x 25
  // rectangle comes back as 71 x 21.
  EdgeRing(Canvas, R, clBtnHighlight, cl3DDkShadow);
  EdgeRing(Canvas, R, cl3DLight, clBtnShadow);
}

void SunkenEdge(TCanvas* Canvas, TRect& R) {
  EdgeRing(Canvas, R, clBtnShadow, clBtnHighlight);
  EdgeRing(Canvas, R, cl3DDkShadow, cl3DLight);
}

void Frame(TCanvas* Canvas, TRect& R, TColor Color) { EdgeRing(Canvas, R, Color, Color); }

void FocusRect(TCanvas* Canvas, const TRect& R) {
  if (R.IsEmpty()) return;
  const TRect clip = Canvas->GetClipRect();
  auto invert = [&](int x, int y) {
    if (!clip.Contains(TPoint(x, y))) return;
    const TColor c = Canvas->GetPixels(x, y);
    // The XOR flips the three colour bytes, so drawing the same rectangle a second time brings the
    // old pixels back.
    if (c != CLR_INVALID) Canvas->SetPixels(x, y, c ^ 0xFFFFFF);
  };
  // The desktop draws it with a checkered pattern: every pixel of the
  // border whose coordinates add up to an even number.
  auto dot = [&](int x, int y) {
    if (((x + y) & 1) == 0) invert(x, y);
  };
  for (int x = R.Left; x < R.Right; ++x) {
    dot(x, R.Top);
    if (R.Bottom - 1 > R.Top) dot(x, R.Bottom - 1);
  }
  // The corners were done with the horizontal sides; starting one row in and stopping one short
  // keeps them from being inverted twice, which would cancel out. The tests for a second side do
  // the same for a rectangle one pixel high or wide.
  for (int y = R.Top + 1; y < R.Bottom - 1; ++y) {
    dot(R.Left, y);
    if (R.Right - 1 > R.Left) dot(R.Right - 1, y);
  }
}

void Text(TCanvas* Canvas, int X, int Y, const AnsiString& S, TColor Color, bool Enabled) {
  TToolsKeeper keep(Canvas);
  Canvas->GetBrush()->SetStyle(bsClear);
  // The light copy must come first so that the grey text lies over it. A disabled text ignores the
  // Color passed in.
  if (!Enabled) {
    Canvas->GetFont()->SetColor(clBtnHighlight);
    Canvas->TextOut(X + 1, Y + 1, S);
    Color = clGrayText;
  }
  Canvas->GetFont()->SetColor(Color);
  Canvas->TextOut(X, Y, S);
}

void Arrow(TCanvas* Canvas, const TRect& Box, TArrowDirection Direction, TColor Color, int Size) {
  TToolsKeeper keep(Canvas);
  // Size 7 gives 4 rows of 7, 5, 3 and 1 pixels; in a 16 x 16 box they start 4 across and 6 deep.
  // An even size would end in a tip two pixels wide.
  const int rows = (Size + 1) / 2;
  const bool vertical = Direction == adUp || Direction == adDown;
  // The triangle's bounding box: Size across, rows deep, centred.
  const int across = vertical ? Box.Width() : Box.Height();
  const int deep = vertical ? Box.Height() : Box.Width();
  const int a0 = (vertical ? Box.Left : Box.Top) + (across - Size) / 2;
  const int d0 = (vertical ? Box.Top : Box.Left) + (deep - rows) / 2;
  for (int i = 0; i < rows; ++i) {
    // Row i from the base: the base is Size wide, each row two narrower.
    const int depth = (Direction == adDown || Direction == adRight) ? i : rows - 1 - i;
    const int from = a0 + i;
    const int to = a0 + Size - i;
    if (vertical) Fill(Canvas, TRect(from, d0 + depth, to, d0 + depth + 1), Color);
    else Fill(Canvas, TRect(d0 + depth, from, d0 + depth + 1, to), Color);
  }
}

void ArrowButton(TCanvas* Canvas, const TRect& R, TArrowDirection Direction, bool Pushed, bool Enabled,
                 int Size) {
  if (R.IsEmpty()) return;
  TToolsKeeper keep(Canvas);
  TRect face = R;
  if (Pushed) Frame(Canvas, face, clBtnShadow);
  else RaisedEdge(Canvas, face);
  Fill(Canvas, face, clBtnFace);
  // The arrow is centred in R, not in the face, because the face is inset by one pixel when pushed
  // and by two when raised.
  TRect box = R;
  if (Pushed) OffsetRect(box, 1, 1);
  if (Enabled) {
    Arrow(Canvas, box, Direction, clBtnText, Size);
    return;
  }
  TRect light = box;
  OffsetRect(light, 1, 1);
  Arrow(Canvas, light, Direction, clBtnHighlight, Size);
  Arrow(Canvas, box, Direction, clBtnShadow, Size);
}

void CheckMark(TCanvas* Canvas, int X, int Y, TColor Color) {
  // The classic three-pixel-thick tick, row by row.
  static constexpr const char* kRows[7] = {"......#", ".....##", "#...###", "##.###.",
                                           "#####..", ".###...", "..#...."};
  TToolsKeeper keep(Canvas);
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x)
      if (kRows[y][x] == '#') Fill(Canvas, TRect(X + x, Y + y, X + x + 1, Y + y + 1), Color);
}

AnsiString StripAccelerator(const AnsiString& Caption) {
  const std::string_view v = Caption.view();
  if (v.find('&') == std::string_view::npos) return Caption;
  std::string out;
  out.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (v[i] == '&') {
      // A pair yields one "&" and skips its second half; a lone or trailing one is dropped. "Save
      // && E&xit" becomes "Save & Exit". The length test must precede the look at v[i + 1].
      if (i + 1 < v.size() && v[i + 1] == '&') out += '&', ++i;
      continue;
    }
    out += v[i];
  }
  return AnsiString(out);
}

}  // namespace ClassicLook

}  // namespace dgse
