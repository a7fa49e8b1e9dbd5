#pragma once
// TClipboard: the desktop clipboard as text (UTF-8). Headless, an
// in-memory clipboard of the backend; with SDL2, the real one.
#include "drawgridse/platform/core/AnsiString.h"

namespace dgse {

class TClipboard {
public:
  AnsiString GetAsText() const;
  void SetAsText(const AnsiString& Value);
  bool HasText() const { return !GetAsText().IsEmpty(); }
  void Clear() { SetAsText(AnsiString()); }
};

TClipboard* Clipboard();

}  // namespace dgse
