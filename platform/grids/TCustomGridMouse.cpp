// TCustomGrid's mouse handling.
//
//   WM_xBUTTONDOWN / WM_MOUSEMOVE / WM_LBUTTONUP
//     on the frame (scroll bars, border): handled there (TCustomGridScroll),
//       never reaching MouseDown / MouseMove / MouseUp or their events; a
//       drag that began on the cells goes on reaching them wherever the
//       mouse is
//     else the inherited path -> MouseDown / MouseMove / MouseUp:
//
//   MouseDown   focus the grid (nothing more when the focus did not come)
//               left button, gsNormal:
//                 on a sizing border (goColSizing / goRowSizing, in the fixed
//                   row / column)           -> gsColSizing / gsRowSizing
//                 on a scrollable cell      -> MoveCurrent through SelectCell
//                   (Shift: MoveAnchor); when the cell became current
//                                           -> gsSelecting
//               then OnMouseDown (TControl)
//   MouseMove   gsSelecting: the selection's far corner follows the cell
//               gsColSizing / gsRowSizing: the width / height follows
//               gsNormal: the split cursor over a sizing border
//               then OnMouseMove
//   MouseUp     the state back to gsNormal, then OnMouseUp
#include <algorithm>

#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/grids/TCustomGrid.h"

namespace dgse {

namespace {

// Pixels on each side of a border in which a press takes the border.
constexpr int kSizingSlack = 3;

// The cell in view whose far border (with its line) lies within the slack of
// Pos, with where that cell starts; -1 when none.
int BorderNear(const TGridAxis& Axis, int First, int Extent, int Line, int Pos, int& Start) {
  int pos = 0;
  auto test = [&](int i) {
    const int border = pos + Axis.GetSize(i);
    if (Pos >= border - kSizingSlack && Pos < border + Line + kSizingSlack) {
      Start = pos;
      return true;
    }
    pos = border + Line;
    return false;
  };
  for (int i = 0; i < Axis.GetFixed() && pos < Extent; ++i)
    if (test(i)) return i;
  for (int i = First; i < Axis.GetCount() && pos < Extent; ++i)
    if (test(i)) return i;
  return -1;
}

TPoint MessagePoint(const TMessage& Message) {
  return TPoint(GET_X_LPARAM(Message.LParam), GET_Y_LPARAM(Message.LParam));
}

}  // namespace

// --- Frame or cells ------------------------------------------------------------------

// True when the message belongs to the frame and has been handled there.
bool TCustomGrid::FrameMouseMessage(TMessage& Message, bool Press, bool Release) {
  const TPoint p = MessagePoint(Message);
  if (FGridState == gsScrolling) {
    if (Release) {
      ScrollBarRelease();
      FFramePress = false;
    } else if (!Press) {
      ScrollBarDrag(p);
    }
    return true;
  }
  if (Press) {
    FFramePress = false;
    return ScrollBarPress(p);
  }
  if (Release) {
    const bool frame = FFramePress;
    FFramePress = false;
    return frame;
  }
  // A move over the frame with no button held from the cells is the
  // desktop's non-client move: the cells do not hear of it.
  const bool buttonHeld = (Message.WParam & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
  return FFramePress || (IsInFrame(p) && !(buttonHeld && FGridState != gsNormal));
}

void TCustomGrid::WMLButtonDown(TMessage& Message) {
  if (!FrameMouseMessage(Message, true, false)) TCustomControl::WMLButtonDown(Message);
}

void TCustomGrid::WMLButtonDblClk(TMessage& Message) {
  if (!FrameMouseMessage(Message, true, false)) TCustomControl::WMLButtonDblClk(Message);
}

void TCustomGrid::WMLButtonUp(TMessage& Message) {
  if (!FrameMouseMessage(Message, false, true)) TCustomControl::WMLButtonUp(Message);
}

void TCustomGrid::WMMouseMove(TMessage& Message) {
  if (!FrameMouseMessage(Message, false, false)) TCustomControl::WMMouseMove(Message);
}

void TCustomGrid::WMCancelMode(TMessage& Message) {
  if (FGridState == gsScrolling) ScrollBarRelease();
  SetGridState(gsNormal);
  FFramePress = false;
  TCustomControl::WMCancelMode(Message);
}

void TCustomGrid::WMKillFocus(TMessage& Message) {
  // A selection or sizing drag ends with the focus; the mouse belongs to
  // whoever took it.
  if (FGridState == gsSelecting || FGridState == gsColSizing || FGridState == gsRowSizing) SetGridState(gsNormal);
  TCustomControl::WMKillFocus(Message);
}

// --- The cells -------------------------------------------------------------------------

bool TCustomGrid::SizingZoneAt(int X, int Y, TGridState& State, int& Index) const {
  const int vl = VertLineWidth();
  const int hl = HorzLineWidth();
  int start = 0;
  if (FOptions.Contains(goColSizing) && Y >= 0 && Y < FRows.FixedExtent(hl)) {
    Index = BorderNear(FCols, GetLeftCol(), GetClientWidth(), vl, X, start);
    if (Index >= 0) {
      State = gsColSizing;
      return true;
    }
  }
  if (FOptions.Contains(goRowSizing) && X >= 0 && X < FCols.FixedExtent(vl)) {
    Index = BorderNear(FRows, GetTopRow(), GetClientHeight(), hl, Y, start);
    if (Index >= 0) {
      State = gsRowSizing;
      return true;
    }
  }
  return false;
}

void TCustomGrid::ShowSizingCursor(TGridState Zone) {
  if (Zone == gsColSizing || Zone == gsRowSizing) {
    SetCursor(Zone == gsColSizing ? crHSplit : crVSplit);
    FSizingCursor = true;
  } else if (FSizingCursor) {
    // Only a cursor this grid set is taken back; one the application set stays.
    SetCursor(crDefault);
    FSizingCursor = false;
  }
}

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TControlRef self(this);
  if (CanFocus()) {
    SetFocus();
    if (!self) return;
    // The focus may have been refused (an OnExit elsewhere took it away): then
    // the press does nothing, as in the original.
    if (!TWinControl::Focused()) {
      SetMouseCapture(false);
      return;
    }
  }
  if (Button == mbLeft && FGridState == gsNormal) {
    TGridState zone = gsNormal;
    int index = -1;
    if (SizingZoneAt(X, Y, zone, index)) {
      FSizingIndex = index;
      FSizingStart = zone == gsColSizing
                         ? FCols.CellStart(index, GetLeftCol(), GetClientWidth(), VertLineWidth())
                         : FRows.CellStart(index, GetTopRow(), GetClientHeight(), HorzLineWidth());
      SetGridState(zone);
    } else {
      const TGridCoord hit = MouseCoord(X, Y);
      if (hit.X >= GetFixedCols() && hit.Y >= GetFixedRows()) {
        if (Shift.Contains(ssShift)) MoveAnchor(hit);
        else MoveCurrent(hit.X, hit.Y, true, true);
        if (!self) return;
        // A press that SelectCell refused starts no selection drag.
        if (FCurrent == hit || FAnchor == hit) SetGridState(gsSelecting);
      }
    }
  }
  TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
  TControlRef self(this);
  switch (FGridState) {
    case gsSelecting: {
      const TGridCoord hit = MouseCoord(X, Y);
      if (hit.X >= GetFixedCols() && hit.Y >= GetFixedRows() && !(hit == FAnchor)) MoveAnchor(hit);
      break;
    }
    case gsColSizing: SetColWidths(FSizingIndex, X - FSizingStart); break;
    case gsRowSizing: SetRowHeights(FSizingIndex, Y - FSizingStart); break;
    case gsNormal: {
      TGridState zone = gsNormal;
      int index = -1;
      ShowSizingCursor(SizingZoneAt(X, Y, zone, index) ? zone : gsNormal);
      break;
    }
    default: break;
  }
  if (self) TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  TControlRef self(this);
  if (FGridState == gsColSizing) SetColWidths(FSizingIndex, X - FSizingStart);
  else if (FGridState == gsRowSizing) SetRowHeights(FSizingIndex, Y - FSizingStart);
  if (!self) return;
  if (FGridState != gsScrolling) SetGridState(gsNormal);
  TCustomControl::MouseUp(Button, Shift, X, Y);
}

}  // namespace dgse
