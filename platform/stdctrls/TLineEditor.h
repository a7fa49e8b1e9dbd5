#pragma once
// TLineEditor: the editing state of a one-line text field, shared by the
// edit control and the edit part of a combo box.
//
// It holds the text (UTF-8), the caret and the selection, the undo history,
// the length limit, an input method's composition and the horizontal scroll
// offset, and it paints the visible part of the line. The editing itself
// (selection by Shift, word moves, undo) is stb_textedit's; this class maps
// the control's commands onto it, keeps every position on a character
// boundary (a grapheme cluster: an accent or an emoji never splits) and
// measures with the control's font. Positions are 0-based byte offsets into
// the text, as its indices are; the length limit counts characters; x
// coordinates are pixels from the left end of the whole text (before
// scrolling).
//
// Every editing command answers whether the text changed, so that the
// control fires its change event exactly once per change.
#include <memory>
#include <string_view>

#include "drawgridse/platform/core/AnsiString.h"
#include "drawgridse/platform/core/Types.h"
#include "drawgridse/platform/graphics/Colors.h"

namespace dgse {

class TCanvas;
class TFont;

enum TLineMove { lmLeft, lmRight, lmWordLeft, lmWordRight, lmHome, lmEnd };

// What an edit key did.
enum TLineKeyResult { lkNotHandled, lkMoved, lkChanged };

struct TLineEditorColors {
  TColor Text;
  TColor Background;
  TColor SelectionText;
  TColor SelectionBackground;
};

class TLineEditor {
public:
  // Font is the control's font; it is read at every measurement, so it may
  // change at any time (call FontChanged afterwards).
  explicit TLineEditor(const TFont* Font);
  ~TLineEditor();
  TLineEditor(const TLineEditor&) = delete;
  TLineEditor& operator=(const TLineEditor&) = delete;

  // --- Text ----------------------------------------------------------------
  AnsiString GetText() const;
  // Replaces the whole text as a program does: the caret goes to the start,
  // the selection and the undo history are cleared, and the length limit is
  // not applied (as the original's edit takes any text from the program).
  void SetText(const AnsiString& Value);
  int GetLength() const;
  // 0: no limit.
  int GetMaxLength() const;
  void SetMaxLength(int Value);
  void FontChanged();

  // --- Caret and selection ---------------------------------------------------
  int GetCaret() const;
  int GetSelStart() const;
  int GetSelLength() const;
  bool HasSelection() const;
  AnsiString GetSelText() const;
  // Selects Length bytes from Start (both clipped to the text, and widened
  // to whole characters); the caret goes to the end of the selection.
  void SetSelection(int Start, int Length);
  void SelectAll();
  void Move(TLineMove How, bool Extend);

  // --- Editing (each answers whether the text changed) -------------------------
  // A character typed byte by byte, as WM_CHAR brings it: an ASCII byte is
  // typed at once; the bytes of a longer UTF-8 character are gathered and
  // typed together once the last one came (a byte that cannot continue the
  // character types what was gathered as it is).
  bool TypeChar(char Ch);
  // One or more whole characters as one change (one undo step), replacing
  // the selection; nothing when the length limit has no room for them.
  bool TypeText(std::string_view Chars);
  bool Backspace();
  bool DeleteForward();
  bool DeleteSelection();
  // Replaces the selection with Text, cut to what the length limit leaves.
  bool ReplaceSelection(const AnsiString& Text);
  bool Undo();
  bool CanUndo() const;
  void ClearUndo();

  // --- Clipboard -----------------------------------------------------------
  void CopyToClipboard() const;
  bool CutToClipboard();
  // Takes the first line of the clipboard's text.
  bool PasteFromClipboard();

  // --- Keys ------------------------------------------------------------------
  // The keys every one-line field shares (Up and Down are the caller's):
  //   Left/Right, Home/End          caret; Shift extends, Ctrl moves by words
  //   Backspace, Delete             delete (Shift+Delete cuts)
  //   Ctrl+A / Ctrl+C, Ctrl+Insert  select all / copy
  //   Ctrl+X / Ctrl+V, Shift+Insert cut / paste
  //   Ctrl+Z                        undo
  // ReadOnly leaves moving, selecting and copying.
  TLineKeyResult HandleKey(Word Key, TShiftState Shift, bool ReadOnly);

  // --- Mouse (x in pixels from the left of the visible area) -----------------
  void Click(int X);
  void Drag(int X);
  void SelectWordAt(int X);

  // --- Input method --------------------------------------------------------
  // The text an input method is composing: drawn at the caret, underlined,
  // until it is committed (TypeText) or withdrawn (an empty text). Caret is
  // the composing caret's byte offset in it.
  void SetComposition(const AnsiString& Text, int Caret);
  AnsiString GetComposition() const;
  // Where the caret is drawn, composition included (whole-text x).
  int GetCaretX() const;

  // --- Geometry and view ---------------------------------------------------
  int IndexToX(int Index) const;
  int GetTextWidth() const;
  int GetScrollX() const;
  // Scrolls so that the caret lies inside a view ViewWidth pixels wide, and
  // so that no view space is wasted right of the text once it was scrolled.
  void ScrollCaretIntoView(int ViewWidth);
  void ResetScroll();

  // Paints the visible part of the line inside Area (canvas coordinates):
  // the text starts at (Area.Left - scroll, TextTop). The canvas font must be
  // the control's font. The caret is a one-pixel bar in the text colour.
  void Paint(TCanvas* Canvas, const TRect& Area, int TextTop, const TLineEditorColors& Colors, bool ShowSelection,
             bool ShowCaret) const;

private:
  void PaintComposing(TCanvas* Canvas, const TRect& Area, int TextTop, const TLineEditorColors& Colors,
                      bool ShowCaret) const;

  struct TImpl;
  std::unique_ptr<TImpl> FImpl;
};

}  // namespace dgse
