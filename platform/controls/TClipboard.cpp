/*
 * Reads and writes clipboard text through the application's backend on each call; the one shared
 * object keeps no text itself.
 */
#include "drawgridse/platform/controls/TClipboard.h"

#include "drawgridse/platform/controls/TApplication.h"

namespace dgse {

AnsiString TClipboard::GetAsText() const { return Application->GetBackend()->GetClipboardText(); }

void TClipboard::SetAsText(const AnsiString& Value) { Application->GetBackend()->SetClipboardText(Value); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}

}  // namespace dgse
