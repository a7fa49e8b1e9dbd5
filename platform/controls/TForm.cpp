// TForm: focus bookkeeping, dialog keys, window and surface, paint passes.
#include "drawgridse/platform/controls/TForm.h"

#include <algorithm>

#include "drawgridse/platform/controls/TApplication.h"
#include "drawgridse/platform/controls/TControlCanvas.h"
#include "drawgridse/platform/controls/TControlRef.h"
#include "drawgridse/platform/controls/TPaintBinding.h"
#include "drawgridse/platform/controls/TPaintPass.h"

namespace dgse {

namespace {

bool IsInside(const TControl* Inner, const TControl* Outer) {
  for (const TControl* c = Inner; c; c = c->GetParent())
    if (c == Outer) return true;
  return false;
}

// Paint passes in a row before the rest is left for the next turn of the
// loop: a paint that always invalidates itself must not hang the program.
constexpr int kMaxPassesPerPaint = 8;

// Damage scattered over more rectangles than this is painted as their
// extent: each rectangle costs every fill of the pass a loop step.
constexpr int kMaxDamageRects = 32;

}  // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner), FCanvas(new TControlCanvas(this)) {
  SetVisible(false);
  SetColor(clBtnFace);
  SetBounds(0, 0, 640, 480);
  if (Application) Application->FormCreated(this);
}

TForm::~TForm() {
  if (Application) Application->FormDestroyed(this);
  TControlCanvas::ReleaseOnDemandBindings();
  DestroyWindow();
  delete FCanvas;
  FCanvas = nullptr;
}

void TForm::Dispatch(void* Message) {
  TMessage& m = *static_cast<TMessage*>(Message);
  if (m.Msg == CM_RELEASE) {
    delete this;
    return;
  }
  if (m.Msg == CM_TEXTCHANGED && FWindow && Application)
    Application->GetBackend()->SetWindowCaption(FWindow.get(), GetText());
  if (m.Msg == CM_COLORCHANGED && FWindow && Application)
    Application->GetBackend()->SetWindowColor(FWindow.get(), ColorToRGB(GetColor()));
  TWinControl::Dispatch(Message);
}

void TForm::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  const bool resized = AWidth != GetWidth() || AHeight != GetHeight();
  TWinControl::SetBounds(ALeft, ATop, AWidth, AHeight);
  if (resized) Invalidate();
  if (FWindow && Application)
    Application->GetBackend()->SetWindowBounds(FWindow.get(), GetLeft(), GetTop(), GetWidth(), GetHeight());
}

TPoint TForm::GetClientOrigin() const { return TPoint(GetLeft(), GetTop()); }

// --- Focus ---------------------------------------------------------------------

TWinControl* TForm::GetActiveControl() const { return FActiveControl.As<TWinControl>(); }

void TForm::SetActiveControl(TWinControl* Control) {
  if (Control && Control->GetParentForm() != this)
    throw EInvalidOperation("Invalid active control: it lies on another form");
  FActiveControl = Control;
  if (Control && Control->CanFocus()) Control->SetFocus();
}

bool TForm::GetActive() const { return Application && Application->GetActiveForm() == this; }

void TForm::SetFocus() {
  if (GetActive()) return;
  if (!GetVisible() || !GetEnabled()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  if (Application) Application->SetActiveForm(this);
}

void TForm::SetFocusedControl(TWinControl* Control) {
  if (!Control) return;
  TControlRef target(Control);
  FActiveControl = Control == this ? TControlRef() : TControlRef(Control);
  auto focusStays = [&] { return target && Application && Application->GetFocusedControl() == Control; };

  // Leave: from the innermost entered control outwards, up to the container
  // that also holds Control. Each step is recorded before its handler runs,
  // so a handler that moves the focus again starts from the right place.
  for (;;) {
    TWinControl* last = FLastFocus.As<TWinControl>();
    if (!last || last == this || last->ContainsControl(Control)) break;
    if (last->GetParentForm() != this) {
      FLastFocus.Reset();
      break;
    }
    FLastFocus = last->GetParent();
    last->Perform(CM_EXIT, 0, 0);
    if (!focusStays()) return;
  }
  // Enter: from below the last entered container inwards, down to Control.
  for (;;) {
    TWinControl* last = FLastFocus.As<TWinControl>();
    if (!last) last = this;
    if (last == Control || !last->ContainsControl(Control)) break;
    TControl* step = Control;
    while (step->GetParent() != last) step = step->GetParent();
    FLastFocus = step;
    step->Perform(CM_ENTER, 0, 0);
    if (!focusStays()) return;
  }
}

void TForm::DefocusControl(TWinControl* Control, bool Removing) {
  if (!Control) return;
  if (Removing && IsInside(FLastFocus.Get(), Control)) FLastFocus = Control->GetParent();
  if (IsInside(FActiveControl.Get(), Control)) FActiveControl.Reset();
  if (!Application) return;
  TWinControl* focused = Application->GetFocusedControl();
  if (focused && IsInside(focused, Control) && Control != this) Application->FocusControl(this);
}

// --- Dialog keys -------------------------------------------------------------------

void TForm::CMDialogKey(TMessage& Message) {
  if (GetKeyState(VK_MENU) >= 0) {
    const Word key = static_cast<Word>(Message.WParam);
    TWinControl* active = GetActiveControl();
    if (key == VK_TAB && GetKeyState(VK_CONTROL) >= 0) {
      SelectNext(active, GetKeyState(VK_SHIFT) >= 0, true);
      Message.Result = 1;
      return;
    }
    if (key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN) {
      // The arrows move among the siblings of the focused control, TabStop
      // or not, as in the original.
      if (active && active->GetParent()) {
        active->GetParent()->SelectNext(active, key == VK_RIGHT || key == VK_DOWN, false);
        Message.Result = 1;
      }
      return;
    }
  }
  TWinControl::CMDialogKey(Message);
}

void TForm::KeyDown(Word& Key, TShiftState Shift) { TWinControl::KeyDown(Key, Shift); }

void TForm::WMSetFocus(TMessage& Message) { TWinControl::WMSetFocus(Message); }

// --- Window ------------------------------------------------------------------------

void TForm::SetVisible(bool Value) {
  if (Value == GetVisible()) return;
  TWinControl::SetVisible(Value);
  if (Value) {
    UpdateWindow();
    DoShow();
    if (Application) Application->SetActiveForm(this);
  } else {
    const bool hadWindow = FWindow != nullptr;
    DestroyWindow();
    if (hadWindow) DoHide();
  }
}

void TForm::Show() { SetVisible(true); }
void TForm::Hide() { SetVisible(false); }

void TForm::Close() {
  TCloseAction action = caHide;
  TControlRef self(this);
  OnClose(this, action);
  if (!self || action == caNone) return;
  if (Application && Application->GetMainForm() == this) Application->Terminate();
  Hide();
  if (self && action == caFree) Release();
}

void TForm::Release() { PostMessageA(GetHandle(), CM_RELEASE, 0, 0); }

void TForm::DoShow() { OnShow(this); }
void TForm::DoHide() { OnHide(this); }

void TForm::UpdateWindow() {
  if (!Application) return;
  TBackend* backend = Application->GetBackend();
  if (!FWindow) {
    FWindow = backend->CreateWindow(this, GetLeft(), GetTop(), GetWidth(), GetHeight(), GetText());
    // What the desktop shows of a grown window until its next paint.
    backend->SetWindowColor(FWindow.get(), ColorToRGB(GetColor()));
  }
  InvalidateRect(TRect(0, 0, GetWidth(), GetHeight()));
}

void TForm::DestroyWindow() { FWindow.reset(); }

TCanvas* TForm::GetCanvas() const {
  FCanvas->BindOnDemand();
  return FCanvas;
}

// --- Painting --------------------------------------------------------------------

void TForm::InvalidateRect(const TRect& Rect) {
  TRect r;
  if (!IntersectRect(r, Rect, TRect(0, 0, GetWidth(), GetHeight()))) return;
  FInvalid.Union(r);
  if (FInvalid.GetRectCount() > kMaxDamageRects) FInvalid = TRegion(FInvalid.GetExtents());
}

void TForm::ScrollArea(const TRect& Area, int DX, int DY, const TRegion& Foreign) {
  MarkPlacedLater();
  TRect area;
  if (!IntersectRect(area, Area, TRect(0, 0, GetWidth(), GetHeight()))) return;
  TRect dest = area;
  OffsetRect(dest, DX, DY);
  if (FPainting || !FSurface.HandleAllocated() || !IntersectRect(dest, dest, area)) {
    InvalidateRect(area);
    return;
  }
  TRect source = dest;
  OffsetRect(source, -DX, -DY);
  // What came from pixels that were stale, or were not the mover's own
  // (the hint window lies over everything), is stale where it lands; and
  // those others are painted again where they are.
  TRegion others = Foreign;
  if (Application && Application->IsHintShowing()) others.Union(Application->GetHintWindowRect());
  others.Intersect(area);
  TRegion stale = FInvalid;
  stale.Union(others);
  stale.Intersect(source);
  stale.Offset(DX, DY);
  FSurface.MovePixels(dest, DX, DY);
  TRegion damage(area);
  damage.Subtract(dest);
  damage.Union(stale);
  damage.Union(others);
  for (int i = 0; i < damage.GetRectCount(); ++i) InvalidateRect(damage.GetRect(i));
  FPresentPending.Union(dest);
}

void TForm::Invalidate() { InvalidateRect(TRect(0, 0, GetWidth(), GetHeight())); }

// A control destroyed before the paint came has nothing left to mark: the
// list holds only live controls, however many come and go on a form that
// does not paint meanwhile.
void TForm::InvalidateControlLater(TControl* Control) {
  std::erase_if(FPlacedLater, [](const TControlRef& ref) { return !ref.Get(); });
  for (const TControlRef& ref : FPlacedLater)
    if (ref.Get() == Control) return;
  FPlacedLater.emplace_back(Control);
}

// A control that went meanwhile, or now lies hidden or on another form,
// has marked whatever it left already.
void TForm::MarkPlacedLater() {
  std::vector<TControlRef> placed;
  placed.swap(FPlacedLater);
  for (const TControlRef& ref : placed) {
    TControl* c = ref.Get();
    if (c && c->GetParentForm() == this) InvalidateRect(VisibleFormRect(c, true));
  }
}

void TForm::EnsureSurface() {
  const int w = std::max(GetWidth(), 1);
  const int h = std::max(GetHeight(), 1);
  if (FSurface.HandleAllocated() && FSurface.GetWidth() == w && FSurface.GetHeight() == h) return;
  TControlCanvas::ReleaseOnDemandBindings();
  FSurface.SetSize(w, h);
  FInvalid = TRegion(TRect(0, 0, GetWidth(), GetHeight()));
  FPresentPending.Clear();
}

cairo_surface_t* TForm::GetSurface() {
  EnsureSurface();
  return FSurface.GetHandle();
}

void TForm::ProcessPaint() {
  if (FPainting) return;  // the running pass's loop picks up what was marked
  TControlRef self(this);
  EnsureSurface();
  TControlCanvas::ReleaseOnDemandBindings();
  TRegion painted = std::move(FPresentPending);
  FPresentPending.Clear();
  {
    TFlagGuard painting(this, FPainting);
    for (int pass = 0; pass < kMaxPassesPerPaint && self && NeedsPaint(); ++pass) {
      MarkPlacedLater();
      const TRegion area = std::move(FInvalid);
      FInvalid.Clear();
      TPaintPass(this, area).Run();
      TControlCanvas::ReleaseOnDemandBindings();
      painted.Union(area);
    }
  }
  if (self && !painted.IsEmpty()) PresentRegion(painted);
}

// The backend gets the painted rectangles themselves; scattered ones are
// shown as their extent, as the damage is painted.
void TForm::PresentRegion(const TRegion& Painted) {
  if (!FWindow || !FSurface.HandleAllocated() || !Application || Painted.IsEmpty()) return;
  FSurface.Flush();
  TBackend* backend = Application->GetBackend();
  if (Painted.GetRectCount() > kMaxDamageRects) {
    backend->Present(FWindow.get(), FSurface.GetHandle(), Painted.GetExtents());
  } else {
    backend->PresentRects(FWindow.get(), FSurface.GetHandle(), Painted.GetRects());
  }
}

void TForm::PaintNow() {
  Invalidate();
  ProcessPaint();
}

void TForm::PresentNow(const TRect& Rect) {
  if (!FWindow || !FSurface.HandleAllocated() || !Application || Rect.IsEmpty()) return;
  FSurface.Flush();
  Application->GetBackend()->Present(FWindow.get(), FSurface.GetHandle(), Rect);
}

TColor TForm::GetPixel(int X, int Y) {
  ProcessPaint();
  TCanvas reader(GetSurface());
  return reader.GetPixels(X, Y);
}

void TForm::SavePng(const AnsiString& FileName) {
  ProcessPaint();
  EnsureSurface();
  FSurface.SaveToPng(FileName);
}

void TForm::Paint() { OnPaint(this); }

void TForm::PaintWindow(TCanvas* ACanvas) {
  TPaintBinding binding(*FCanvas, *ACanvas);
  Paint();
}

}  // namespace dgse
