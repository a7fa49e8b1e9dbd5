/*
 * Keeps an optional title and a capped list of lines, and draws both on a filled background. The
 * setters change the stored state and call Invalidate, leaving the drawing to Paint; those that
 * can make the list exceed its cap run DropOldest first. LinesThatFit and Paint both take the
 * height of a line from LineHeight.
 */
#include "demo/TDemoLabel.h"

#include <algorithm>

#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/using.h"

TDemoLabel::TDemoLabel(TComponent* AOwner) : TGraphicControl(AOwner) { SetParentColor(true); }

void TDemoLabel::SetTitle(const AnsiString& Value) {
  FTitle = Value;
  Invalidate();
}

void TDemoLabel::SetLine(const AnsiString& Value) { SetLines({Value}); }

void TDemoLabel::SetLines(const std::vector<AnsiString>& Value) {
  FLines = Value;
  DropOldest();
  Invalidate();
}

void TDemoLabel::AddLine(const AnsiString& Value) {
  FLines.push_back(Value);
  DropOldest();
  Invalidate();
}

void TDemoLabel::ReplaceLastLine(const AnsiString& Value) {
  if (FLines.empty()) {
    AddLine(Value);
    return;
  }
  FLines.back() = Value;
  Invalidate();
}

int TDemoLabel::LinesThatFit() {
  const int inset = FFramed ? 8 : 0;
  const int titled = FTitle.IsEmpty() ? 0 : 1;
  // Never below 1, even at a height too small for a line. 100 high, framed, titled, 17 per line
  // gives 92 / 17 - 1 = 4.
  return std::max((GetHeight() - inset) / LineHeight() - titled, 1);
}

void TDemoLabel::SetMaxLines(int Value) {
  FMaxLines = std::max(Value, 1);
  DropOldest();
  Invalidate();
}

void TDemoLabel::SetFramed(bool Value) {
  FFramed = Value;
  Invalidate();
}

void TDemoLabel::DropOldest() {
  // The cap is at least 1; with 5 lines and a cap of 3 the first 2 go.
  if (static_cast<int>(FLines.size()) > FMaxLines) FLines.erase(FLines.begin(), FLines.end() - FMaxLines);
}

int TDemoLabel::LineHeight() { return GetCanvas()->TextHeight("Ag") + 2; }

void TDemoLabel::Paint() {
  TCanvas* c = GetCanvas();
  const TRect all(0, 0, GetWidth(), GetHeight());
  c->GetBrush()->SetStyle(bsSolid);
  c->GetBrush()->SetColor(GetColor());
  c->FillRect(all);
  int x = 0;
  int y = 0;
  if (FFramed) {
    c->GetBrush()->SetColor(clBtnShadow);
    c->FrameRect(all);
    x = y = 4;
  }
  c->SetFont(GetFont());
  c->GetBrush()->SetStyle(bsClear);
  const int step = LineHeight();
  if (!FTitle.IsEmpty()) {
    c->GetFont()->SetStyle(TFontStyles() << fsBold);
    c->TextOut(x, y, FTitle);
    c->GetFont()->SetStyle(TFontStyles());
    y += step;
  }
  for (const AnsiString& line : FLines) {
    c->TextOut(x, y, line);
    y += step;
  }
}
