// What the grid does with its open editor, kind by kind: each operation is
// one generic call (Visit) over free functions overloaded per kind.
#include "drawgridse/grid/TOpenEditor.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/core/SysUtils.h"
#include "drawgridse/platform/core/TStrings.h"

namespace dgse {

namespace {

// --- Laying over the cell ----------------------------------------------------------

// How a kind lies over its cell for one way of laying it.
struct TLayRule {
  bool Clipped;     // up to the grid's client width, else the whole cell
  int LeftShift;    // pixels right of the cell's left edge
  int Narrower;     // pixels off the width
  bool SetsHeight;  // else the kind keeps its own height
};

constexpr TLayRule kWhole{false, 0, 0, true};
constexpr TLayRule kClipped{true, 0, 0, true};
constexpr TLayRule kClippedOwnHeight{true, 0, 0, false};
constexpr TLayRule kWholeOwnHeight{false, 0, 0, false};
// The check box's own box lies a pixel in, where the static paint draws it.
constexpr TLayRule kBoxInset{true, 1, 1, true};

// By kind (the order of TKind) and way of laying (the order of TLaying).
// The combo box keeps the height it has by its font; the edit takes the
// row's only at its activation; the host's ResizeAktivFeld clips the edit
// alone to the client width, and a scroll lays every kind on the whole cell.
constexpr TLayRule kLayRules[5][4] = {
    /* edit      */ {kClipped, kClippedOwnHeight, kClippedOwnHeight, kWhole},
    /* combo box */ {kWholeOwnHeight, kWholeOwnHeight, kWholeOwnHeight, kWhole},
    /* ellipsis  */ {kWhole, kWhole, kWhole, kWhole},
    /* spin edit */ {kClipped, kClipped, kWhole, kWhole},
    /* check box */ {kBoxInset, kBoxInset, TLayRule{false, 1, 0, true}, kWhole},
};

// --- Values --------------------------------------------------------------------------

void WriteValue(TDrawGridSEComboBox* Combo, TCell& Cell) {
  Cell.Text = Combo->GetText();
  Cell.ItemIndex = Combo->GetItemIndex();
}

void WriteValue(TDrawGridSEEdit* Edit, TCell& Cell) { Cell.Text = Edit->GetText(); }

void WriteValue(TEditBtn* EditBtn, TCell& Cell) { Cell.Text = EditBtn->GetText(); }

void WriteValue(TRaSpinEdit* Spin, TCell& Cell) {
  if (Cell.CommaShow) {
    Cell.CommaPosition = Spin->CommaPosition;
    Cell.Text = Spin->GetText();
    return;
  }
  Cell.Position = Spin->GetPosition();
  Cell.Text = AnsiString(static_cast<int>(Cell.Position));
}

void WriteValue(TDrawGridSECheckBox* CheckBox, TCell& Cell) { Cell.Checked = CheckBox->GetChecked(); }

// Blanks, a sign, then decimal digits only: an integer however long.
bool IsDecimalInteger(std::string_view Text, bool& Negative) {
  while (!Text.empty() && (Text.front() == ' ' || Text.front() == '\t')) Text.remove_prefix(1);
  while (!Text.empty() && (Text.back() == ' ' || Text.back() == '\t')) Text.remove_suffix(1);
  Negative = !Text.empty() && Text.front() == '-';
  if (!Text.empty() && (Text.front() == '-' || Text.front() == '+')) Text.remove_prefix(1);
  return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char Ch) { return Ch >= '0' && Ch <= '9'; });
}

// A typed integer as the spin edit's 16-bit position: grouped digits are
// read as the up-down reads them, and a number beyond the 16 bits (beyond
// any integer type, even) saturates rather than keeping its low bits (70000
// is not 4464). False for text that is no integer.
bool TypedPosition(const AnsiString& Text, short& Position) {
  const std::string Digits(WithoutThousandSeparators(Text).view());
  long long Typed = 0;
  if (!TryStrToInt64(AnsiString(Digits), Typed)) {
    bool Negative = false;
    if (!IsDecimalInteger(Digits, Negative)) return false;
    Typed = Negative ? std::numeric_limits<long long>::min() : std::numeric_limits<long long>::max();
  }
  Position = static_cast<short>(
      std::clamp<long long>(Typed, std::numeric_limits<short>::min(), std::numeric_limits<short>::max()));
  return true;
}

// What an editor still takes from its own text before it is read; only
// the spin edit has such a step.
template <class TEditor>
void FinishEntry(TEditor*, const TCell&) {}

// The control takes a typed number within its bounds only when it is left,
// and a removal without a focus move (the host's commit, the counts, Clear)
// leaves it no chance; so the entry is finished here as on leaving (read,
// bound with the reports, show; again after a real exit it changes
// nothing), and every way out stores the same value. An exception of a
// host's bound handler ends the removal with the editor open, as it does
// when the control is left.
//
// Integer mode: the typed number becomes the position first (saturated to
// 16 bits, see TypedPosition), so that the bounds see what the user typed.
// Text that is no integer keeps the position the control has.
//
// Either way the control's events may run (a bound reported, the text
// following the position), and with them host code.
void FinishEntry(TRaSpinEdit* Spin, const TCell& Cell) {
  if (Cell.CommaShow) {
    Spin->Exit(Spin);
    return;
  }
  short Typed = 0;
  const TControlRef Alive(Spin);
  if (TypedPosition(Spin->GetText(), Typed)) Spin->SetPosition(Typed);
  if (Alive) Spin->Exit(Spin);
}

// What the combo editor shows for the stored cell once loaded: the text of
// its item, or nothing while ItemIndex names none (a combo loads no Text).
AnsiString StoredComboText(const TCell& Cell) {
  if (Cell.ItemIndex < 0 || Cell.ItemIndex >= TDrawGridSE::ComboItemCount(Cell)) return AnsiString();
  return Cell.GetComboBoxText(Cell.ItemIndex);
}

bool ShowsValue(TDrawGridSEComboBox* Combo, const TCell& Cell) {
  return Combo->GetText() == StoredComboText(Cell);
}

bool ShowsValue(TDrawGridSECheckBox* CheckBox, const TCell& Cell) {
  return CheckBox->GetChecked() == Cell.Checked;
}

template <class TEditor>
bool ShowsValue(TEditor* Editor, const TCell& Cell) {
  return Editor->GetText() == Cell.Text;
}

// The stored value back into the editor. Host code may run (the change
// events), and then the editor may be gone.
void ShowValue(TDrawGridSEComboBox* Combo, const TCell& Cell) {
  const AnsiString Text = StoredComboText(Cell);
  if (Combo->HasEdit()) Combo->SetText(Text);
  else Combo->SetItemIndex(Text.IsEmpty() ? -1 : Combo->GetItems()->IndexOf(Text));
}

void ShowValue(TRaSpinEdit* Spin, const TCell& Cell) {
  const TControlRef Alive(Spin);
  if (Cell.CommaShow) Spin->CommaPosition = Cell.CommaPosition;
  else Spin->SetPosition(Cell.Position);
  if (Alive) Spin->SetText(Cell.Text);
}

void ShowValue(TDrawGridSECheckBox* CheckBox, const TCell& Cell) { CheckBox->SetChecked(Cell.Checked); }

template <class TEditor>
void ShowValue(TEditor* Editor, const TCell& Cell) {
  Editor->SetText(Cell.Text);
}

// --- Text and keys -------------------------------------------------------------------

// The edit whose caret the keys about the caret ask: the edit editor
// itself, or the edit part of a composite; none for the other kinds.
TCustomEdit* CaretEdit(TDrawGridSEEdit* Edit) { return Edit; }
TCustomEdit* CaretEdit(TEditBtn* EditBtn) { return EditBtn->GetEdit(); }
TCustomEdit* CaretEdit(TRaSpinEdit* Spin) { return Spin->GetEdit(); }
TCustomEdit* CaretEdit(TDrawGridSEComboBox*) { return nullptr; }
TCustomEdit* CaretEdit(TDrawGridSECheckBox*) { return nullptr; }

bool TextSelectionOf(TDrawGridSEComboBox* Combo, int& SelStart, int& SelLength, int& Length) {
  if (!Combo->HasEdit()) return false;
  SelStart = Combo->GetSelStart();
  SelLength = Combo->GetSelLength();
  Length = Combo->GetText().Length();
  return true;
}

template <class TEditor>
bool TextSelectionOf(TEditor* Editor, int& SelStart, int& SelLength, int& Length) {
  TCustomEdit* Edit = CaretEdit(Editor);
  if (!Edit) return false;
  SelStart = Edit->GetSelStart();
  SelLength = Edit->GetSelLength();
  Length = Edit->GetText().Length();
  return true;
}

template <class TEditor>
void ClaimKeysOf(TEditor* Editor, bool Spreadsheet) {
  Editor->SetNavigationKeys(Spreadsheet);
}

void ClaimKeysOf(TRaSpinEdit* Spin, bool Spreadsheet) {
  Spin->SetNavigationKeys(Spreadsheet);
  Spin->SetWheelSteps(Spreadsheet);
}

// The check box reports its entry from its load alone.
template <class TEditor>
void WireEnter(TEditor* Editor, TDrawGridSE& Grid) {
  Editor->OnEnter = TNotifyEvent(&Grid, &TDrawGridSE::EnterCell);
}

void WireEnter(TDrawGridSECheckBox*, TDrawGridSE&) {}

// Sender as the first kind of TKinds it is.
template <class TKind, class... TKinds>
TKind CastToKind(TObject* Sender, std::variant<std::monostate, TKinds...>*) {
  TKind Found;
  auto Try = [&](auto* Editor) {
    if (Editor) Found = Editor;
    return Editor != nullptr;
  };
  (Try(dynamic_cast<TKinds>(Sender)) || ...);
  return Found;
}

}  // namespace

// --- The kind ------------------------------------------------------------------------

template <class TResult, class TFn>
TResult TDrawGridSE::TOpenEditor::Visit(TResult None, TFn&& Fn) const {
  return std::visit(
      [&](auto Editor) -> TResult {
        if constexpr (std::is_same_v<decltype(Editor), std::monostate>) return None;
        else return Fn(Editor);
      },
      FEditor);
}

template <class TFn>
void TDrawGridSE::TOpenEditor::Visit(TFn&& Fn) const {
  std::visit(
      [&](auto Editor) {
        if constexpr (!std::is_same_v<decltype(Editor), std::monostate>) Fn(Editor);
      },
      FEditor);
}

TDrawGridSE::TOpenEditor TDrawGridSE::TOpenEditor::Of(TObject* Sender) {
  TOpenEditor Found;
  Found.FEditor = CastToKind<TKind>(Sender, static_cast<TKind*>(nullptr));
  return Found;
}

// The one list of the styles with an editor, each with its kind.
TDrawGridSE::TOpenEditor::TKind TDrawGridSE::TOpenEditor::KindOf(TCellStyle Style) {
  switch (Style) {
    case stEdit: return static_cast<TDrawGridSEEdit*>(nullptr);
    case stComboBox: return static_cast<TDrawGridSEComboBox*>(nullptr);
    case stEllipseEdit: return static_cast<TEditBtn*>(nullptr);
    case stSpinEdit: return static_cast<TRaSpinEdit*>(nullptr);
    case stCheckBox: return static_cast<TDrawGridSECheckBox*>(nullptr);
    default: return std::monostate();
  }
}

bool TDrawGridSE::TOpenEditor::HasEditor(TCellStyle Style) { return KindOf(Style).index() != 0; }

bool TDrawGridSE::TOpenEditor::IsOfStyle(TCellStyle Style) const {
  return *this && FEditor.index() == KindOf(Style).index();
}

TControl* TDrawGridSE::TOpenEditor::Control() const {
  return Visit(static_cast<TControl*>(nullptr), [](auto* Editor) -> TControl* { return Editor; });
}

bool TDrawGridSE::TOpenEditor::Deleting() const {
  return Visit(false, [](auto* Editor) { return Editor->Deleting(); });
}

// --- Wiring and laying ---------------------------------------------------------------

void TDrawGridSE::TOpenEditor::Wire(TDrawGridSE& Grid) const {
  Visit([&](auto* Editor) {
    Editor->OnDestroy = TNotifyEvent(&Grid, &TDrawGridSE::ExitCell);
    WireEnter(Editor, Grid);
    Editor->OnTabDown = TKeyEvent(&Grid, &TDrawGridSE::TabDown);
    Editor->OnCellKey = TKeyEvent(&Grid, &TDrawGridSE::CellKey);
  });
  ClaimKeys(Grid.FKeyboardModel == kmSpreadsheet);
}

void TDrawGridSE::TOpenEditor::ClaimKeys(bool Spreadsheet) const {
  Visit([&](auto* Editor) { ClaimKeysOf(Editor, Spreadsheet); });
}

void TDrawGridSE::TOpenEditor::Lay(const TEditorPlace& Place, TLaying How) const {
  if (!*this) return;
  const TLayRule& Rule = kLayRules[FEditor.index() - 1][How];
  TControl* Editor = Control();
  Editor->SetTop(Place.Top);
  Editor->SetLeft(Place.Left + Rule.LeftShift);
  Editor->SetWidth((Rule.Clipped ? Place.ClippedWidth : Place.FullWidth) - Rule.Narrower);
  if (Rule.SetsHeight) Editor->SetHeight(Place.Height);
}

// --- Values ----------------------------------------------------------------------------

void TDrawGridSE::TOpenEditor::WriteBackAndDestroy(TDrawGridSE& Grid, TGridCoord At, TCellStyle Style) const {
  if (!*this || Deleting()) return;
  auto Into = [&]() -> TCell* {
    TCell* Cell = Grid.GetCell(At.X, At.Y);
    return Cell && Cell->Style == Style ? Cell : nullptr;
  };
  const TControlRef Alive(Control());
  if (const TCell* Cell = Into()) Visit([&](auto* Editor) { FinishEntry(Editor, *Cell); });
  if (!Alive) return;
  if (TCell* Cell = Into()) WriteBack(*Cell);
  Visit([](auto* Editor) { delete Editor; });
}

void TDrawGridSE::TOpenEditor::WriteBack(TCell& Cell) const {
  Visit([&](auto* Editor) { WriteValue(Editor, Cell); });
}

bool TDrawGridSE::TOpenEditor::ShowsValueOf(const TCell& Stored) const {
  return Visit(true, [&](auto* Editor) { return ShowsValue(Editor, Stored); });
}

// The combo box's change is the grid's to report, and the text selected
// is the edit's; each only while the editor is still the grid's.
void TDrawGridSE::TOpenEditor::Revert(TDrawGridSE& Grid, const TCell& Stored) const {
  const TControlRef Alive(&Grid);
  Visit([&](auto* Editor) { ShowValue(Editor, Stored); });
  if (!Alive || !(Grid.OpenEditor() == *this)) return;
  if (auto* const* Combo = std::get_if<TDrawGridSEComboBox*>(&FEditor)) {
    Grid.ComboBoxChange(*Combo);
    return;
  }
  Visit([](auto* Editor) {
    if (TCustomEdit* Edit = CaretEdit(Editor)) Edit->SelectAll();
  });
}

bool TDrawGridSE::TOpenEditor::TextSelection(int& SelStart, int& SelLength, int& Length) const {
  return Visit(false, [&](auto* Editor) { return TextSelectionOf(Editor, SelStart, SelLength, Length); });
}

}  // namespace dgse
