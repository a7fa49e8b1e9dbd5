// TLineEditor: one-line editing on top of stb_textedit.
//
// stb_textedit keeps the caret, the selection and the undo records; the
// text lives in TEditString below, which the library reaches through the
// STB_TEXTEDIT_* hooks. The library is compiled into a namespace of its own
// so that its C types cannot meet another inclusion with other settings.
//
// stb_textedit works on the UTF-8 bytes; this class keeps it on character
// boundaries (grapheme clusters, TextBoundaries): the caret moves, Backspace
// and Delete are its own, a character's width stands on its first byte, and
// wherever the library may leave the caret (a click, a word move) it is
// moved on to the next boundary. Positions are byte offsets, as the text's
// own indices are; MaxLength counts characters.
//
// Key codes handed to stb_textedit: an ASCII character is its byte value; a
// command carries kKeyDown, so the library never takes it for text, plus
// kShift when the selection is to be extended.
#include "drawgridse/platform/stdctrls/TLineEditor.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "drawgridse/platform/controls/TClipboard.h"
#include "drawgridse/platform/core/Messages.h"
#include "drawgridse/platform/core/TextBoundaries.h"
#include "drawgridse/platform/core/Utf8.h"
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
  // X of each byte offset as the line is drawn (inside a character, the x
  // of its end, so its width stands on its first byte); empty while not
  // computed for the current text and font.
  mutable std::vector<int> Prefix;

  const std::vector<int>& Positions() const {
    if (Prefix.size() == Text.size() + 1) return Prefix;
    TFontEngine& engine = TFontEngine::Get();
    engine.CaretPositions(engine.Resolve(*Font), Text, Prefix);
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
  kLeft = kKeyDown | 1,
  kRight,
  kUp,
  kDown,
  kPageUp,
  kPageDown,
  kLineStart,
  kLineEnd,
  kTextStart,
  kTextEnd,
  kDelete,
  kBackspace,
  kUndo,
  kRedo,
  kWordLeft,
  kWordRight
};

inline float CharWidth(TEditString* S, int Index) {
  const auto& p = S->Positions();
  return static_cast<float>(p[Index + 1] - p[Index]);
}

inline void DeleteChars(TEditString* S, int Index, int Count) {
  S->Text.erase(static_cast<std::size_t>(Index), static_cast<std::size_t>(Count));
  S->Changed();
}

// The limit counts characters of the text as it would be: an accent typed
// after its letter joins it and takes no room of its own.
inline bool InsertChars(TEditString* S, int Index, const char* Chars, int Count) {
  std::string text = S->Text;
  text.insert(static_cast<std::size_t>(Index), Chars, static_cast<std::size_t>(Count));
  if (S->MaxLength > 0 && TextBoundaries::CharacterCount(text) > S->MaxLength) return false;
  S->Text = std::move(text);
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
#define STB_TEXTEDIT_KEYTOTEXT(k) (((k)&kKeyDown) ? -1 : (k))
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
  std::string Pending;      // the first bytes of a character typed byte by byte
  std::string Composition;  // an input method's text not yet committed
  int CompositionCaret = 0;

  // Runs one stb_textedit command and answers whether the text changed.
  bool Key(int Code) {
    const int before = Str.Changes;
    switch (Code & ~kShift) {
      case kLeft:
      case kRight: StepCaret((Code & ~kShift) == kRight, (Code & kShift) != 0); break;
      case kBackspace:
      case kDelete: DeleteCharacter((Code & ~kShift) == kDelete); break;
      default: stb_textedit_key(&Str, &State, Code); break;
    }
    OnBoundaries();
    return Str.Changes != before;
  }
  int Clamp(int Index) const { return std::clamp(Index, 0, static_cast<int>(Str.Text.size())); }
  int Next(int At) const { return TextBoundaries::NextCharacter(Str.Text, At); }
  int Previous(int At) const { return TextBoundaries::PreviousCharacter(Str.Text, At); }
  bool Selected() const { return State.select_start != State.select_end; }

  // One character left or right, as stb_textedit moves one byte: without
  // Shift a selection collapses to its side, with Shift it grows.
  void StepCaret(bool Right, bool Extend) {
    const int len = static_cast<int>(Str.Text.size());
    State.cursor = Clamp(State.cursor);
    State.select_start = Clamp(State.select_start);
    State.select_end = Clamp(State.select_end);
    if (Extend) {
      if (!Selected()) State.select_start = State.select_end = State.cursor;
      else State.cursor = State.select_end;
      State.select_end = Right ? (State.select_end < len ? Next(State.select_end) : len)
                               : Previous(State.select_end);
      State.cursor = State.select_end;
    } else if (Selected()) {
      const int first = std::min(State.select_start, State.select_end);
      const int last = std::max(State.select_start, State.select_end);
      State.cursor = Right ? last : first;
      State.select_start = State.select_end = State.cursor;
    } else {
      State.cursor = Right ? Next(State.cursor) : Previous(State.cursor);
    }
    State.has_preferred_x = 0;
  }

  // Backspace and Delete take the whole character (an emoji with its
  // modifiers, a letter with its accents) through the library's cut, so
  // that undo brings it back.
  void DeleteCharacter(bool Forward) {
    if (!Selected()) {
      const int at = Clamp(State.cursor);
      const int other = Forward ? Next(at) : Previous(at);
      if (other == at) return;
      State.select_start = std::min(at, other);
      State.select_end = std::max(at, other);
    }
    stb_textedit_cut(&Str, &State);
  }

  // Wherever the library left the caret or a selection end, the next
  // character boundary.
  void OnBoundaries() {
    const auto snap = [this](int& At) {
      At = Clamp(At);
      if (!TextBoundaries::IsCharacterBoundary(Str.Text, At)) At = Next(At);
    };
    snap(State.cursor);
    snap(State.select_start);
    snap(State.select_end);
  }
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
  return AnsiString(
      std::string_view(FImpl->Str.Text)
          .substr(static_cast<std::size_t>(GetSelStart()), static_cast<std::size_t>(GetSelLength())));
}

void TLineEditor::SetSelection(int Start, int Length) {
  // Any length ends at the text's end: INT_MAX from anywhere is "the rest".
  // Inside a character, the start goes back to its beginning and the end
  // on to its end.
  const std::string& t = FImpl->Str.Text;
  int s = FImpl->Clamp(Start);
  int e = s + std::clamp(Length, 0, GetLength() - s);
  const bool empty = e == s;
  if (!TextBoundaries::IsCharacterBoundary(t, s)) s = TextBoundaries::PreviousCharacter(t, s);
  if (empty) e = s;
  else if (!TextBoundaries::IsCharacterBoundary(t, e)) e = TextBoundaries::NextCharacter(t, e);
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

namespace {

// Bytes of the UTF-8 character a lead byte begins (1 for any other byte).
std::size_t SequenceBytes(unsigned char Lead) {
  if (Lead >= 0xC2 && Lead <= 0xDF) return 2;
  if (Lead >= 0xE0 && Lead <= 0xEF) return 3;
  if (Lead >= 0xF0 && Lead <= 0xF4) return 4;
  return 1;
}

}  // namespace

bool TLineEditor::TypeChar(char Ch) {
  const auto code = static_cast<unsigned char>(Ch);
  if (code == 0) return false;
  std::string& pending = FImpl->Pending;
  bool changed = false;
  if (!pending.empty() && (code & 0xC0) != 0x80) {
    changed = TypeText(pending);
    pending.clear();
  }
  if (code < 0x80) return FImpl->Key(code) || changed;
  pending += Ch;
  if (pending.size() < SequenceBytes(static_cast<unsigned char>(pending[0]))) return changed;
  const std::string whole = std::move(pending);
  pending.clear();
  return TypeText(whole) || changed;
}

bool TLineEditor::TypeText(std::string_view Chars) {
  if (Chars.empty()) return false;
  const int before = FImpl->Str.Changes;
  stb_textedit_paste(&FImpl->Str, &FImpl->State, Chars.data(), static_cast<int>(Chars.size()));
  FImpl->OnBoundaries();
  return FImpl->Str.Changes != before;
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
  // A paste takes the characters that fit, as the original's edit does.
  if (FImpl->Str.MaxLength > 0) {
    std::string rest = FImpl->Str.Text;
    rest.erase(static_cast<std::size_t>(GetSelStart()), static_cast<std::size_t>(GetSelLength()));
    const int room = FImpl->Str.MaxLength - TextBoundaries::CharacterCount(rest);
    text = text.substr(0, static_cast<std::size_t>(TextBoundaries::CharacterPrefix(text, std::max(room, 0))));
  }
  if (text.empty()) return DeleteSelection();
  const int before = FImpl->Str.Changes;
  stb_textedit_paste(&FImpl->Str, &FImpl->State, text.data(), static_cast<int>(text.size()));
  FImpl->OnBoundaries();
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
  FImpl->OnBoundaries();
}

void TLineEditor::Drag(int X) {
  stb_textedit_drag(&FImpl->Str, &FImpl->State, static_cast<float>(X + FImpl->ScrollX), 0);
  FImpl->OnBoundaries();
}

namespace {

// A character that separates words: one that begins with white space.
bool IsBlankCharacter(std::string_view Text, int At) {
  std::size_t i = static_cast<std::size_t>(At);
  return TextBoundaries::IsWhiteSpace(Utf8::Decode(Text, i));
}

}  // namespace

void TLineEditor::SelectWordAt(int X) {
  Click(X);
  const std::string& t = FImpl->Str.Text;
  int s = GetCaret();
  int e = s;
  while (s > 0 && !IsBlankCharacter(t, TextBoundaries::PreviousCharacter(t, s)))
    s = TextBoundaries::PreviousCharacter(t, s);
  while (e < GetLength() && !IsBlankCharacter(t, e)) e = TextBoundaries::NextCharacter(t, e);
  // The word takes its trailing blanks along, as a double click does on the desktop.
  while (e < GetLength() && IsBlankCharacter(t, e)) e = TextBoundaries::NextCharacter(t, e);
  SetSelection(s, e - s);
}

// --- Input method ---------------------------------------------------------------------

void TLineEditor::SetComposition(const AnsiString& Text, int Caret) {
  FImpl->Composition.assign(Text.view());
  FImpl->CompositionCaret = std::clamp(Caret, 0, Text.Length());
}

AnsiString TLineEditor::GetComposition() const { return AnsiString(std::string_view(FImpl->Composition)); }

int TLineEditor::GetCaretX() const {
  const int caret = IndexToX(GetCaret());
  if (FImpl->Composition.empty()) return caret;
  std::vector<int> x;
  TFontEngine& engine = TFontEngine::Get();
  const std::string shown = FImpl->Str.Text.substr(0, static_cast<std::size_t>(GetCaret())) + FImpl->Composition;
  engine.CaretPositions(engine.Resolve(*FImpl->Str.Font), shown, x);
  return x[static_cast<std::size_t>(GetCaret() + FImpl->CompositionCaret)];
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
  // While an input method composes, its caret and text count.
  const int caret = GetCaretX();
  int width = GetTextWidth();
  if (!FImpl->Composition.empty()) width += TFontEngine::Get().TextWidth(*FImpl->Str.Font, FImpl->Composition);
  if (caret < scroll) scroll = caret;
  if (caret >= scroll + ViewWidth) scroll = caret - ViewWidth + 1;
  // The caret is one pixel wide; past that, nothing right of the text is worth showing.
  scroll = std::clamp(scroll, 0, std::max(0, width + 1 - ViewWidth));
}

void TLineEditor::Paint(TCanvas* Canvas, const TRect& Area, int TextTop, const TLineEditorColors& Colors,
                        bool ShowSelection, bool ShowCaret) const {
  if (!FImpl->Composition.empty()) {
    PaintComposing(Canvas, Area, TextTop, Colors, ShowCaret);
    return;
  }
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
    TRect sel(x0 + IndexToX(GetSelStart()), TextTop, x0 + IndexToX(GetSelStart() + GetSelLength()), TextTop + h);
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

// The line with the composition standing at the caret, underlined in the
// text colour, and the caret where the input method puts it; no selection
// shows while composing (the committed text will replace it).
void TLineEditor::PaintComposing(TCanvas* Canvas, const TRect& Area, int TextTop, const TLineEditorColors& Colors,
                                 bool ShowCaret) const {
  const std::string& t = FImpl->Str.Text;
  const std::size_t caret = static_cast<std::size_t>(GetCaret());
  const AnsiString shown(t.substr(0, caret) + FImpl->Composition + t.substr(caret));
  std::vector<int> x;
  Canvas->TextCaretPositions(shown, x);
  const int x0 = Area.Left - FImpl->ScrollX;
  const int h = Canvas->TextHeight(shown);
  Canvas->SaveState();
  Canvas->GetBrush()->SetStyle(bsSolid);
  Canvas->GetBrush()->SetColor(Colors.Background);
  Canvas->GetFont()->SetColor(Colors.Text);
  Canvas->TextRect(Area, x0, TextTop, shown);
  TRect line;
  const int from = x0 + x[caret], to = x0 + x[caret + FImpl->Composition.size()];
  Canvas->GetBrush()->SetColor(Colors.Text);
  if (IntersectRect(line, TRect(from, TextTop + h - 1, to, TextTop + h), Area)) Canvas->FillRect(line);
  const int cx = x0 + x[caret + static_cast<std::size_t>(FImpl->CompositionCaret)];
  TRect bar;
  if (ShowCaret && IntersectRect(bar, TRect(cx, TextTop, cx + 1, TextTop + h), Area)) Canvas->FillRect(bar);
  Canvas->RestoreState();
}

}  // namespace dgse
