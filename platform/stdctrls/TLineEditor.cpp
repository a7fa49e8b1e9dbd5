// TLineEditor: one-line editing on top of stb_textedit.
//
// stb_textedit keeps the caret, the selection and the undo records; the
// text lives in TEditString below, which the library reaches through the
// STB_TEXTEDIT_* hooks. The library is compiled into a namespace of its own
// so that its C types cannot meet another inclusion with other settings.
//
// Key codes handed to stb_textedit: a character is its byte value (1..255);
// a command carries kKeyDown, so the library never takes it for text, plus
// kShift when the selection is to be extended.
#include "drawgridse/platform/stdctrls/TLineEditor.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "drawgridse/platform/controls/TClipboard.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/graphics/TCanvas.h"
#include "drawgridse/platform/graphics/TFont.h"
#include "drawgridse/platform/graphics/TFontEngine.h"

namespace dgse {

namespace dgse_stb {

struct TEditString {
  std::string Text;
  const TFont* Font = nullptr;
  int MaxLength = 0;
  int Changes = 0;  // counts every insertion and deletion
  // X of each character boundary (Prefix[i] = width of the first i bytes);
  // empty while not computed for the current text and font.
  mutable std::vector<int> Prefix;

  const std::vector<int>& Positions() const {
    if (Prefix.size() == Text.size() + 1) return Prefix;
    // Glyphs advance by whole-pixel widths without kerning, so the sum of
    // the single widths is the width of the whole run, as it is drawn.
    Prefix.assign(Text.size() + 1, 0);
    TFontEngine& engine = TFontEngine::Get();
    for (std::size_t i = 0; i < Text.size(); ++i)
      Prefix[i + 1] = Prefix[i] + engine.TextWidth(*Font, std::string_view(&Text[i], 1));
    return Prefix;
  }
  void Changed() {
    ++Changes;
    Prefix.clear();
  }
};

constexpr int kKeyDown = 0x10000;
constexpr int kShift = 0x20000;
enum : int {
  kLeft = kKeyDown | 1, kRight, kUp, kDown, kPageUp, kPageDown, kLineStart, kLineEnd,
  kTextStart, kTextEnd, kDelete, kBackspace, kUndo, kRedo, kWordLeft, kWordRight
};

inline float CharWidth(TEditString* S, int Index) {
  const auto& p = S->Positions();
  return static_cast<float>(p[Index + 1] - p[Index]);
}

inline void DeleteChars(TEditString* S, int Index, int Count) {
  S->Text.erase(static_cast<std::size_t>(Index), static_cast<std::size_t>(Count));
  S->Changed();
}

inline bool InsertChars(TEditString* S, int Index, const char* Chars, int Count) {
  if (S->MaxLength > 0 && static_cast<int>(S->Text.size()) + Count > S->MaxLength) return false;
  S->Text.insert(static_cast<std::size_t>(Index), Chars, static_cast<std::size_t>(Count));
  S->Changed();
  return true;
}

#define STB_TEXTEDIT_CHARTYPE char
#define STB_TEXTEDIT_POSITIONTYPE int
#define STB_TEXTEDIT_UNDOSTATECOUNT 64
#define STB_TEXTEDIT_UNDOCHARCOUNT 1024
#define STB_TEXTEDIT_STRING TEditString
#define STB_TEXTEDIT_STRINGLEN(obj) (static_cast<int>((obj)->Text.size()))
#define STB_TEXTEDIT_LAYOUTROW(r, obj, n) LayoutRowImpl((r), (obj), (n))
#define STB_TEXTEDIT_GETWIDTH(obj, n, i) CharWidth((obj), (n) + (i))
#define STB_TEXTEDIT_KEYTOTEXT(k) (((k) & kKeyDown) ? -1 : (k))
#define STB_TEXTEDIT_GETCHAR(obj, i) ((obj)->Text[static_cast<std::size_t>(i)])
#define STB_TEXTEDIT_NEWLINE '\n'
#define STB_TEXTEDIT_IS_SPACE(ch) ((ch) == ' ' || (ch) == '\t')
#define STB_TEXTEDIT_DELETECHARS(obj, i, n) DeleteChars((obj), (i), (n))
#define STB_TEXTEDIT_INSERTCHARS(obj, i, c, n) InsertChars((obj), (i), (c), (n))
#define STB_TEXTEDIT_K_SHIFT kShift
#define STB_TEXTEDIT_K_LEFT kLeft
#define STB_TEXTEDIT_K_RIGHT kRight
#define STB_TEXTEDIT_K_UP kUp
#define STB_TEXTEDIT_K_DOWN kDown
#define STB_TEXTEDIT_K_PGUP kPageUp
#define STB_TEXTEDIT_K_PGDOWN kPageDown
#define STB_TEXTEDIT_K_LINESTART kLineStart
#define STB_TEXTEDIT_K_LINEEND kLineEnd
#define STB_TEXTEDIT_K_TEXTSTART kTextStart
#define STB_TEXTEDIT_K_TEXTEND kTextEnd
#define STB_TEXTEDIT_K_DELETE kDelete
#define STB_TEXTEDIT_K_BACKSPACE kBackspace
#define STB_TEXTEDIT_K_UNDO kUndo
#define STB_TEXTEDIT_K_REDO kRedo
#define STB_TEXTEDIT_K_WORDLEFT kWordLeft
#define STB_TEXTEDIT_K_WORDRIGHT kWordRight
#define STB_TEXTEDIT_memmove std::memmove
// First the types (the state and the row), then the hooks that need them,
// then the implementation, which the library allows to be included again.
#include <stb/stb_textedit.h>

// One row holds the whole line.
inline void LayoutRowImpl(StbTexteditRow* Row, TEditString* S, int Start) {
  const auto& p = S->Positions();
  Row->x0 = 0;
  Row->x1 = static_cast<float>(p.back() - p[static_cast<std::size_t>(Start)]);
  Row->baseline_y_delta = 1;
  Row->ymin = 0;
  Row->ymax = 1;
  Row->num_chars = static_cast<int>(S->Text.size()) - Start;
}

#define STB_TEXTEDIT_IMPLEMENTATION
#include <stb/stb_textedit.h>

}  // namespace dgse_stb

using namespace dgse_stb;

struct TLineEditor::TImpl {
  TEditString Str;
  STB_TexteditState State;
  int ScrollX = 0;

  // Runs one stb_textedit command and answers whether the text changed.
  bool Key(int Code) {
    const int before = Str.Changes;
    stb_textedit_key(&Str, &State, Code);
    return Str.Changes != before;
  }
  int Clamp(int Index) const { return std::clamp(Index, 0, static_cast<int>(Str.Text.size())); }
};

TLineEditor::TLineEditor(const TFont* Font) : FImpl(std::make_unique<TImpl>()) {
  FImpl->Str.Font = Font;
  stb_textedit_initialize_state(&FImpl->State, 1);
}

TLineEditor::~TLineEditor() = default;

// --- Text ---------------------------------------------------------------------

AnsiString TLineEditor::GetText() const { return AnsiString(std::string_view(FImpl->Str.Text)); }

void TLineEditor::SetText(const AnsiString& Value) {
  FImpl->Str.Text.assign(Value.view());
  FImpl->Str.Changed();
  stb_textedit_initialize_state(&FImpl->State, 1);
  FImpl->ScrollX = 0;
}

int TLineEditor::GetLength() const { return static_cast<int>(FImpl->Str.Text.size()); }
int TLineEditor::GetMaxLength() const { return FImpl->Str.MaxLength; }
void TLineEditor::SetMaxLength(int Value) { FImpl->Str.MaxLength = std::max(Value, 0); }
void TLineEditor::FontChanged() { FImpl->Str.Prefix.clear(); }

// --- Caret and selection ----------------------------------------------------------

int TLineEditor::GetCaret() const { return FImpl->Clamp(FImpl->State.cursor); }

bool TLineEditor::HasSelection() const {
  return FImpl->Clamp(FImpl->State.select_start) != FImpl->Clamp(FImpl->State.select_end);
}

int TLineEditor::GetSelStart() const {
  if (!HasSelection()) return GetCaret();
  return FImpl->Clamp(std::min(FImpl->State.select_start, FImpl->State.select_end));
}

int TLineEditor::GetSelLength() const {
  if (!HasSelection()) return 0;
  return std::abs(FImpl->Clamp(FImpl->State.select_end) - FImpl->Clamp(FImpl->State.select_start));
}

AnsiString TLineEditor::GetSelText() const {
  return AnsiString(std::string_view(FImpl->Str.Text).substr(static_cast<std::size_t>(GetSelStart()),
                                                              static_cast<std::size_t>(GetSelLength())));
}

void TLineEditor::SetSelection(int Start, int Length) {
  // Any length ends at the text's end: INT_MAX from anywhere is "the rest".
  const int s = FImpl->Clamp(Start);
  const int e = s + std::clamp(Length, 0, GetLength() - s);
  FImpl->State.select_start = s;
  FImpl->State.select_end = e;
  FImpl->State.cursor = e;
  FImpl->State.has_preferred_x = 0;
}

void TLineEditor::SelectAll() { SetSelection(0, GetLength()); }

void TLineEditor::Move(TLineMove How, bool Extend) {
  static constexpr int codes[] = {kLeft, kRight, kWordLeft, kWordRight, kLineStart, kLineEnd};
  FImpl->Key(codes[How] | (Extend ? kShift : 0));
}

// --- Editing ------------------------------------------------------------------------

bool TLineEditor::TypeChar(char Ch) {
  const int code = static_cast<unsigned char>(Ch);
  if (code == 0) return false;
  return FImpl->Key(code);
}

bool TLineEditor::Backspace() { return FImpl->Key(kBackspace); }
bool TLineEditor::DeleteForward() { return FImpl->Key(kDelete); }

bool TLineEditor::DeleteSelection() {
  const int before = FImpl->Str.Changes;
  stb_textedit_cut(&FImpl->Str, &FImpl->State);
  return FImpl->Str.Changes != before;
}

bool TLineEditor::ReplaceSelection(const AnsiString& Text) {
  std::string_view text = Text.view();
  // A paste takes what fits, as the original's edit does.
  if (FImpl->Str.MaxLength > 0) {
    const int room = FImpl->Str.MaxLength - (GetLength() - GetSelLength());
    text = text.substr(0, static_cast<std::size_t>(std::max(room, 0)));
  }
  if (text.empty()) return DeleteSelection();
  const int before = FImpl->Str.Changes;
  stb_textedit_paste(&FImpl->Str, &FImpl->State, text.data(), static_cast<int>(text.size()));
  return FImpl->Str.Changes != before;
}

bool TLineEditor::Undo() { return FImpl->Key(kUndo); }

bool TLineEditor::CanUndo() const { return FImpl->State.undostate.undo_point > 0; }

void TLineEditor::ClearUndo() {
  const STB_TexteditState keep = FImpl->State;
  stb_textedit_initialize_state(&FImpl->State, 1);
  FImpl->State.cursor = keep.cursor;
  FImpl->State.select_start = keep.select_start;
  FImpl->State.select_end = keep.select_end;
}

// --- Clipboard --------------------------------------------------------------------------

void TLineEditor::CopyToClipboard() const {
  if (HasSelection()) Clipboard()->SetAsText(GetSelText());
}

bool TLineEditor::CutToClipboard() {
  if (!HasSelection()) return false;
  CopyToClipboard();
  return DeleteSelection();
}

bool TLineEditor::PasteFromClipboard() {
  // A one-line field takes the first line of a pasted text.
  const AnsiString text = Clipboard()->GetAsText();
  const std::string_view v = text.view();
  const std::string_view line = v.substr(0, v.find_first_of("\r\n"));
  if (line.empty()) return false;
  return ReplaceSelection(AnsiString(line));
}

// --- Keys ---------------------------------------------------------------------------------

TLineKeyResult TLineEditor::HandleKey(Word Key, TShiftState Shift, bool ReadOnly) {
  const bool shift = Shift.Contains(ssShift);
  const bool ctrl = Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
  auto moved = [&](TLineMove how) {
    Move(how, shift);
    return lkMoved;
  };
  auto edited = [&](bool changed) { return changed ? lkChanged : lkMoved; };
  switch (Key) {
    case VK_LEFT: return moved(ctrl ? lmWordLeft : lmLeft);
    case VK_RIGHT: return moved(ctrl ? lmWordRight : lmRight);
    case VK_HOME: return moved(lmHome);
    case VK_END: return moved(lmEnd);
    case VK_BACK: return edited(!ReadOnly && Backspace());
    case VK_DELETE:
      if (ReadOnly) return lkMoved;
      return edited(shift ? CutToClipboard() : DeleteForward());
    case VK_INSERT:
      if (ctrl) CopyToClipboard();
      else if (shift && !ReadOnly) return edited(PasteFromClipboard());
      return lkMoved;
    default: break;
  }
  if (!ctrl) return lkNotHandled;
  switch (Key) {
    case 'A': SelectAll(); return lkMoved;
    case 'C': CopyToClipboard(); return lkMoved;
    case 'X': return edited(!ReadOnly && CutToClipboard());
    case 'V': return edited(!ReadOnly && PasteFromClipboard());
    case 'Z': return edited(!ReadOnly && Undo());
    default: return lkNotHandled;
  }
}

// --- Mouse ----------------------------------------------------------------------------

void TLineEditor::Click(int X) {
  stb_textedit_click(&FImpl->Str, &FImpl->State, static_cast<float>(X + FImpl->ScrollX), 0);
}

void TLineEditor::Drag(int X) {
  stb_textedit_drag(&FImpl->Str, &FImpl->State, static_cast<float>(X + FImpl->ScrollX), 0);
}

void TLineEditor::SelectWordAt(int X) {
  Click(X);
  const std::string& t = FImpl->Str.Text;
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  int s = GetCaret();
  int e = s;
  while (s > 0 && !isSpace(t[static_cast<std::size_t>(s - 1)])) --s;
  while (e < GetLength() && !isSpace(t[static_cast<std::size_t>(e)])) ++e;
  // The word takes its trailing blanks along, as a double click does on the desktop.
  while (e < GetLength() && isSpace(t[static_cast<std::size_t>(e)])) ++e;
  SetSelection(s, e - s);
}

// --- Geometry and view ----------------------------------------------------------------

int TLineEditor::IndexToX(int Index) const {
  return FImpl->Str.Positions()[static_cast<std::size_t>(FImpl->Clamp(Index))];
}

int TLineEditor::GetTextWidth() const { return FImpl->Str.Positions().back(); }
int TLineEditor::GetScrollX() const { return FImpl->ScrollX; }
void TLineEditor::ResetScroll() { FImpl->ScrollX = 0; }

void TLineEditor::ScrollCaretIntoView(int ViewWidth) {
  int& scroll = FImpl->ScrollX;
  if (ViewWidth <= 0) {
    scroll = 0;
    return;
  }
  const int caret = IndexToX(GetCaret());
  if (caret < scroll) scroll = caret;
  if (caret >= scroll + ViewWidth) scroll = caret - ViewWidth + 1;
  // The caret is one pixel wide; past that, nothing right of the text is worth showing.
  scroll = std::clamp(scroll, 0, std::max(0, GetTextWidth() + 1 - ViewWidth));
}

void TLineEditor::Paint(TCanvas* Canvas, const TRect& Area, int TextTop,
                        const TLineEditorColors& Colors, bool ShowSelection, bool ShowCaret) const {
  const AnsiString text = GetText();
  const int x0 = Area.Left - FImpl->ScrollX;
  const int h = Canvas->TextHeight(text);
  TFont* font = Canvas->GetFont();
  TBrush* brush = Canvas->GetBrush();
  Canvas->SaveState();
  brush->SetStyle(bsSolid);
  brush->SetColor(Colors.Background);
  font->SetColor(Colors.Text);
  Canvas->TextRect(Area, x0, TextTop, text);
  if (ShowSelection && HasSelection()) {
    TRect sel(x0 + IndexToX(GetSelStart()), TextTop, x0 + IndexToX(GetSelStart() + GetSelLength()),
              TextTop + h);
    TRect visible;
    if (IntersectRect(visible, sel, Area)) {
      brush->SetColor(Colors.SelectionBackground);
      font->SetColor(Colors.SelectionText);
      Canvas->TextRect(visible, x0, TextTop, text);
    }
  }
  if (ShowCaret) {
    const int x = x0 + IndexToX(GetCaret());
    TRect caret;
    if (IntersectRect(caret, TRect(x, TextTop, x + 1, TextTop + h), Area)) {
      brush->SetColor(Colors.Text);
      Canvas->FillRect(caret);
    }
  }
  Canvas->RestoreState();
}

}  // namespace dgse
