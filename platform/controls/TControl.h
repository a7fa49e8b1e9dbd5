#pragma once
// TControl: the root of every visual element: bounds in the parent's client
// coordinates, visibility, enabling, font and colour (optionally taken from
// the parent), hint, cursor, text, and the default handling of the mouse.
//
// Messages come in through Dispatch, which switches to one typed handler per
// message (WMLButtonDown, CMMouseEnter, ...); the rest go to DefaultHandler.
// A subclass that overrides Dispatch sees every message first and passes
// what it does not take to the inherited Dispatch:
//
//   void TMyEdit::Dispatch(void* Message) {
//     auto& m = *static_cast<TMessage*>(Message);
//     if (m.Msg == WM_GETDLGCODE) { m.Result = DLGC_WANTTAB; return; }
//     TEdit::Dispatch(Message);
//   }
//
// The mouse handlers turn WM_xBUTTONDOWN / WM_MOUSEMOVE / WM_xBUTTONUP into
// the virtual MouseDown / MouseMove / MouseUp (which fire OnMouseDown, ...),
// and a left press released inside the control into Click (OnClick).
#include <cstdint>

#include "drawgridse/platform/backends/Cursors.h"
#include "drawgridse/platform/controls/ControlMessages.h"
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/Set.h"
#include "drawgridse/platform/core/TComponent.h"
#include "drawgridse/platform/graphics/Colors.h"

namespace dgse {

class TFont;
class TForm;
class TWinControl;

enum TBorderStyle { bsNone = 0, bsSingle = 1 };
enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };
enum TBevelKind { bkNone, bkTile, bkSoft, bkFlat };

enum TControlStyleElement {
  csAcceptsControls,
  csCaptureMouse,
  csClickEvents,
  csFramed,
  csSetCaption,
  csOpaque,
  csDoubleClicks,
  csFixedWidth,
  csFixedHeight,
  csNoStdEvents
};
using TControlStyle = Set<TControlStyleElement, csAcceptsControls, csNoStdEvents>;

using TMouseWheelEvent =
    TClosure<void(TObject* Sender, TShiftState Shift, int WheelDelta, TPoint MousePos, bool& Handled)>;

class TControl : public TComponent {
public:
  explicit TControl(TComponent* AOwner);
  ~TControl() override;

  // --- Messages -----------------------------------------------------------
  void Dispatch(void* Message) override;
  // Sends a message straight to Dispatch and returns its Result. Exceptions
  // pass to the caller, as in the original (the application catches only
  // what comes through a window's message delivery).
  LRESULT Perform(UINT Msg, WPARAM WParam, LPARAM LParam);

  // --- Parent and geometry --------------------------------------------------
  virtual TWinControl* GetParent() const { return FParent; }
  virtual void SetParent(TWinControl* AParent);
  // The form this control lies on (itself for a form), or null.
  TForm* GetParentForm() const;

  int GetLeft() const { return FLeft; }
  int GetTop() const { return FTop; }
  int GetWidth() const { return FWidth; }
  int GetHeight() const { return FHeight; }
  void SetLeft(int Value);
  void SetTop(int Value);
  void SetWidth(int Value);
  void SetHeight(int Value);
  virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
  TRect GetBoundsRect() const { return TRect(FLeft, FTop, FLeft + FWidth, FTop + FHeight); }
  void SetBoundsRect(const TRect& R) { SetBounds(R.Left, R.Top, R.Width(), R.Height()); }

  // The client area: the whole control, less a windowed control's border.
  virtual TRect GetClientRect() const;
  int GetClientWidth() const { return GetClientRect().Width(); }
  int GetClientHeight() const { return GetClientRect().Height(); }
  void SetClientWidth(int Value);
  void SetClientHeight(int Value);
  // Screen position of the client area's top-left corner.
  virtual TPoint GetClientOrigin() const;
  TPoint ClientToScreen(const TPoint& Point) const;
  TPoint ScreenToClient(const TPoint& Point) const;
  // Where the control's own top-left lies inside its parent form's client
  // area (the form's surface), and its client origin there.
  TPoint GetFormOffset() const;
  TPoint GetClientFormOffset() const;

  // --- State -------------------------------------------------------------
  bool GetVisible() const { return FVisible; }
  virtual void SetVisible(bool Value);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and every parent visible up to the form (the form's own
  // visibility is not asked: headless forms paint and take input unshown).
  bool IsVisibleOnForm() const;
  virtual bool GetEnabled() const { return FEnabled; }
  virtual void SetEnabled(bool Value);
  // Enabled, and every parent enabled.
  bool IsEnabledOnForm() const;

  TControlStyle GetControlStyle() const { return FControlStyle; }
  void SetControlStyle(TControlStyle Value) { FControlStyle = Value; }

  // --- Appearance ------------------------------------------------------------
  TFont* GetFont() const { return FFont; }
  void SetFont(TFont* Value);  // copies Value's attributes (Assign)
  bool GetParentFont() const { return FParentFont; }
  void SetParentFont(bool Value);
  TColor GetColor() const { return FColor; }
  void SetColor(TColor Value);
  bool GetParentColor() const { return FParentColor; }
  void SetParentColor(bool Value);
  TCursor GetCursor() const { return FCursor; }
  void SetCursor(TCursor Value);

  // --- Hint --------------------------------------------------------------
  AnsiString GetHint() const { return FHint; }
  void SetHint(const AnsiString& Value);
  bool GetShowHint() const { return FShowHint; }
  void SetShowHint(bool Value);  // also clears ParentShowHint, as in the original
  bool GetParentShowHint() const { return FParentShowHint; }
  void SetParentShowHint(bool Value);

  // --- Text --------------------------------------------------------------
  AnsiString GetText() const { return GetTextBuf(); }
  void SetText(const AnsiString& Value);
  AnsiString GetCaption() const { return GetText(); }
  void SetCaption(const AnsiString& Value) { SetText(Value); }

  // --- Painting ----------------------------------------------------------
  // Marks the control's area for the next paint pass of its form (where it
  // lies when that begins, while none of its pixels show yet).
  virtual void Invalidate();
  // Marks a part of it: Rect in client coordinates (a windowed control's
  // frame lies left of and above 0 and past the client size), as far as it
  // lies inside the control and its parents show it.
  virtual void InvalidateRect(const TRect& Rect);
  // Moves what the form shows of Rect (client coordinates) by DX, DY
  // pixels, as the desktop's ScrollWindow does, and marks for painting what
  // no moved pixel of the control fills: the strip the move uncovers, and
  // where pixels of controls above it or of its children (or of the hint
  // window) were moved, or pixels still waiting for their paint. A move
  // while the form is painting marks the whole of Rect instead.
  void ScrollPixels(const TRect& Rect, int DX, int DY);
  // Notes that the form shows pixels of the control wherever it is visible,
  // or is about to (the paint pass calls it for the controls in its damage
  // before anything below them paints, an on-demand canvas as it binds), so
  // that a move, a hide or a removal marks that place to be painted again.
  void NotePainted();
  // Whether the paint pass must paint the control even where controls above
  // it cover all of its damage, because its paint does more than draw
  // pixels (opens an editor, say). The pass then paints all of its damage.
  virtual bool PaintsWhenHidden() { return false; }
  // Paints the form's pending areas now (Update), after invalidating this
  // control (Repaint, Refresh).
  void Update();
  void Repaint();
  void Refresh() { Repaint(); }

  // --- Z-order and mouse -------------------------------------------------
  void BringToFront();
  void SendToBack();
  bool GetMouseCapture() const;
  void SetMouseCapture(bool Value);

  // Events.
  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TMouseEvent OnMouseDown;
  TMouseMoveEvent OnMouseMove;
  TMouseEvent OnMouseUp;
  TMouseWheelEvent OnMouseWheel;
  TNotifyEvent OnMouseEnter;
  TNotifyEvent OnMouseLeave;
  TNotifyEvent OnResize;

  virtual bool IsWindowed() const { return false; }
  // Serial number for weak references (TControlRef); never reused.
  std::uint64_t GetSerial() const { return FSerial; }

protected:
  // The virtual steps behind the events.
  virtual void Click();
  virtual void DblClick();
  virtual void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual void MouseMove(TShiftState Shift, int X, int Y);
  virtual void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y);
  virtual bool DoMouseWheel(TShiftState Shift, int WheelDelta, TPoint MousePos);
  virtual bool DoMouseWheelDown(TShiftState Shift, TPoint MousePos);
  virtual bool DoMouseWheelUp(TShiftState Shift, TPoint MousePos);
  virtual void Resize();

  // Text storage; a control that keeps its text elsewhere overrides both.
  virtual AnsiString GetTextBuf() const { return FText; }
  virtual void SetTextBuf(const AnsiString& Value);

  // Typed message handlers, reached from Dispatch.
  virtual void WMMouseMove(TMessage& Message);
  virtual void WMLButtonDown(TMessage& Message);
  virtual void WMLButtonUp(TMessage& Message);
  virtual void WMLButtonDblClk(TMessage& Message);
  virtual void WMRButtonDown(TMessage& Message);
  virtual void WMRButtonUp(TMessage& Message);
  virtual void WMRButtonDblClk(TMessage& Message);
  virtual void WMMButtonDown(TMessage& Message);
  virtual void WMMButtonUp(TMessage& Message);
  virtual void WMMButtonDblClk(TMessage& Message);
  virtual void WMMouseWheel(TMessage& Message);
  virtual void WMCancelMode(TMessage& Message);
  virtual void CMMouseEnter(TMessage& Message);
  virtual void CMMouseLeave(TMessage& Message);
  virtual void CMEnabledChanged(TMessage& Message);
  virtual void CMVisibleChanged(TMessage& Message);
  virtual void CMTextChanged(TMessage& Message);
  virtual void CMFontChanged(TMessage& Message);
  virtual void CMColorChanged(TMessage& Message);
  virtual void CMParentFontChanged(TMessage& Message);
  virtual void CMParentColorChanged(TMessage& Message);
  virtual void CMParentShowHintChanged(TMessage& Message);
  virtual void CMCursorChanged(TMessage& Message);
  virtual void CMHintShow(TMessage& Message);

  // Invalidates the parent's area under the control (after it moved or was
  // hidden, so what lay under it is painted again).
  void InvalidateParentArea(const TRect& BoundsInParent);

  // Takes the font, colour and hint flag from the parent where the Parent*
  // flags ask for it.
  void TakeParentAttributes();

private:
  friend class TWinControl;
  void DoMouseDownMessage(TMessage& Message, TMouseButton Button, bool Double);
  void DoMouseUpMessage(TMessage& Message, TMouseButton Button);
  void FontChanged(TObject* Sender);

  TWinControl* FParent = nullptr;
  int FLeft = 0;
  int FTop = 0;
  int FWidth = 0;
  int FHeight = 0;
  bool FVisible = true;
  bool FEnabled = true;
  bool FParentFont = true;
  bool FParentColor = true;  // a control that paints its own colour clears it through SetColor
  bool FShowHint = false;
  bool FParentShowHint = true;
  bool FClicked = false;
  bool FTakingParentFont = false;
  TControlStyle FControlStyle;
  TFont* FFont = nullptr;
  TColor FColor;
  TCursor FCursor = crDefault;
  AnsiString FHint;
  AnsiString FText;
  std::uint64_t FSerial;
  TRect FPaintedRect;  // form coordinates: where its pixels show, empty after a move
};

// Shift state of a mouse message's WParam (MK_ flags) and the Alt key.
TShiftState KeysToShiftState(WPARAM Keys);
// The MK_ flags for a shift state.
WPARAM ShiftStateToKeys(TShiftState Shift);
// The form a control lies on, or null.
TForm* GetParentForm(const TControl* Control);

}  // namespace dgse
