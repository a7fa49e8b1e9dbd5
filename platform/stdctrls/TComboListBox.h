#pragma once
// TComboListBox: the item list of a combo box.
//
// A drop-down combo shows it as a popup: a child of the form, above every
// other control, holding the mouse capture while it is open so that a press
// anywhere else closes it (and goes no further, as on the desktop). A
// simple combo (csSimple) shows it for good inside itself, below its edit.
// The list never takes the focus: the keys stay with the combo box, which
// moves the list's hot item.
//
// Geometry (client coordinates):
//   +-----------------------------+--+
//   | item TopIndex               |/\|  <- scroll bar, only when there are
//   | item TopIndex + 1  (hot)    |##|     more items than rows
//   | ...                         |\/|
//   +-----------------------------+--+
//   the frame: one dark pixel (popup) or the sunken edge (simple)
#include "drawgridse/platform/controls/TWinControl.h"

namespace dgse {

class TCustomComboBox;

class TComboListBox : public TWinControl {
public:
  // Owned by Combo. Popup: the drop-down list; else the list of a simple combo.
  TComboListBox(TCustomComboBox* Combo, bool Popup);

  bool GetPopup() const { return FPopup; }
  int GetCount() const;
  int GetItemHeight() const;
  // The item the list marks: under the mouse, or moved to by the keys.
  int GetHotIndex() const { return FHot; }
  // Marks Index (clipped; -1 marks none) and scrolls it into view.
  void SetHotIndex(int Index);
  int GetTopIndex() const { return FTop; }
  void SetTopIndex(int Index);
  // Whole rows that fit.
  int GetRowCount() const;
  bool HasScrollBar() const { return GetCount() > GetRowCount(); }

  TRect GetInnerRect() const;
  TRect GetItemArea() const;
  TRect GetScrollBarRect() const;
  TRect GetItemRect(int Index) const;
  // The item at a client point, -1 outside the rows.
  int ItemAtPos(const TPoint& P) const;
  // The frame's width on each side.
  int GetFrameWidth() const { return FPopup ? 1 : 2; }

  // Lays the popup out for Rows rows under Box (above it when the form has
  // no room below but has above), as wide as Box, on Box's form.
  void PlaceUnder(TControl* Box, int Rows);

  // The press that opened the popup is still held: releasing it over an
  // item chooses that item.
  void TrackOpeningPress() { FTracking = true; }

protected:
  void PaintWindow(TCanvas* ACanvas) override;
  void WMLButtonDown(TMessage& Message) override;
  void WMLButtonDblClk(TMessage& Message) override;
  void WMLButtonUp(TMessage& Message) override;
  void WMRButtonDown(TMessage& Message) override;
  void WMMouseMove(TMessage& Message) override;
  bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos) override;
  bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos) override;

private:
  struct TScrollParts {
    TRect Up, Down, Track, Thumb;
  };
  TScrollParts GetScrollParts() const;
  // A press on the scroll bar: steps, pages or starts dragging the thumb.
  void PressScrollBar(const TPoint& P);
  void DragThumb(int Y);
  void PaintItems(TCanvas* ACanvas);
  void PaintScrollBar(TCanvas* ACanvas);
  int MaxTop() const;

  TCustomComboBox* FCombo;
  bool FPopup;
  int FHot = -1;
  int FTop = 0;
  bool FTracking = false;  // a press on the rows is held
  int FThumbGrab = -1;     // y inside the thumb where it was grabbed, -1: not dragging
};

}  // namespace dgse
