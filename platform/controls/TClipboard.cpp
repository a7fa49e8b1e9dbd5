#include "platform/controls/TClipboard.h"

#include "platform/controls/TApplication.h"

AnsiString TClipboard::GetAsText() const { return Application->GetBackend()->GetClipboardText(); }

void TClipboard::SetAsText(const AnsiString& Value) { Application->GetBackend()->SetClipboardText(Value); }

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
