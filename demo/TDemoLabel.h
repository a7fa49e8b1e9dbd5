#pragma once
// TDemoLabel: a few lines of text on the label's Color (the parent's unless
// set), optionally framed, the oldest dropped once MaxLines are there. The
// demo uses it for captions, the running list of events and the listing of
// the stored cells.
#include <vector>

#include "drawgridse/platform/controls/TGraphicControl.h"
#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/using.h"

class TDemoLabel : public TGraphicControl {
public:
  explicit TDemoLabel(TComponent* AOwner);

  // A heading drawn in bold above the lines; empty for none.
  AnsiString GetTitle() const { return FTitle; }
  void SetTitle(const AnsiString& Value);
  // Replaces every line by the one given.
  void SetLine(const AnsiString& Value);
  // Adds a line at the bottom; the oldest go once MaxLines are kept.
  void AddLine(const AnsiString& Value);
  int GetMaxLines() const { return FMaxLines; }
  void SetMaxLines(int Value);
  const std::vector<AnsiString>& GetLines() const { return FLines; }
  // Replaces the newest line (adds one when there is none).
  void ReplaceLastLine(const AnsiString& Value);
  // How many lines fit under the title at the label's height.
  int LinesThatFit();
  // Replaces every line by the given ones (the oldest dropped as above).
  void SetLines(const std::vector<AnsiString>& Value);
  // A sunken one-pixel frame around the label, the text inset in it.
  bool GetFramed() const { return FFramed; }
  void SetFramed(bool Value);

protected:
  void Paint() override;

private:
  int LineHeight();
  void DropOldest();

  AnsiString FTitle;
  std::vector<AnsiString> FLines;
  int FMaxLines = 1;
  bool FFramed = false;
};
