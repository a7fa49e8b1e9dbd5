// Window handles, message delivery, the posted-message queue, the keyboard
// state and the beep log.
//
// Flow of a message:
//   PostMessageA(h, ...)  -> queued (FIFO) if h names a live target
//   loop: PeekPostedMessage(m, true) -> DispatchPostedMessage(m) -> Deliver
//   SendMessage(h, ...)   -> Deliver at once
//   Deliver               -> the installed delivery hook (the controls layer),
//                            or the target's Dispatch when none is installed
// Handles are never reused, so a handle kept past its control's end names
// nothing instead of naming a stranger.
#include "drawgridse/platform/core/Messages.h"

#include <array>
#include <deque>
#include <unordered_map>

#include "drawgridse/platform/core/TObject.h"

namespace dgse {

// --- Window handles -------------------------------------------------------

namespace {

struct THandleRegistry {
  std::unordered_map<std::uintptr_t, TObject*> Targets;
  std::uintptr_t NextHandle = 0x1000;
};

THandleRegistry& Handles() {
  static THandleRegistry registry;
  return registry;
}

std::uintptr_t Key(HWND h) { return reinterpret_cast<std::uintptr_t>(h); }

std::deque<MSG>& Queue() {
  static std::deque<MSG> queue;
  return queue;
}

TMessageDeliveryHook& DeliveryHook() {
  static TMessageDeliveryHook hook;
  return hook;
}

}  // namespace

HWND AllocateWindowHandle(TObject* Target) {
  if (!Target) return nullptr;
  THandleRegistry& reg = Handles();
  const std::uintptr_t h = reg.NextHandle;
  reg.NextHandle += 4;
  reg.Targets[h] = Target;
  return reinterpret_cast<HWND>(h);
}

void ReleaseWindowHandle(HWND Handle) {
  if (!Handle) return;
  Handles().Targets.erase(Key(Handle));
  auto& q = Queue();
  std::erase_if(q, [Handle](const MSG& m) { return m.hwnd == Handle; });
}

TObject* FindWindowTarget(HWND Handle) {
  if (!Handle) return nullptr;
  const auto& targets = Handles().Targets;
  const auto it = targets.find(Key(Handle));
  return it == targets.end() ? nullptr : it->second;
}

bool IsWindow(HWND Handle) { return FindWindowTarget(Handle) != nullptr; }

// --- Delivery ---------------------------------------------------------------

void SetMessageDeliveryHook(TMessageDeliveryHook Hook) { DeliveryHook() = std::move(Hook); }

namespace {

LRESULT Deliver(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
  TObject* target = FindWindowTarget(Handle);
  if (!target) return 0;
  TMessage m;
  m.Msg = Msg;
  m.WParam = WParam;
  m.LParam = LParam;
  // Copy the hook: a handler may install another one while this runs.
  const TMessageDeliveryHook hook = DeliveryHook();
  if (hook) hook(target, m);
  else target->Dispatch(&m);
  return m.Result;
}

}  // namespace

LRESULT SendMessage(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return Deliver(Handle, Msg, WParam, LParam);
}
LRESULT SendMessageA(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return Deliver(Handle, Msg, WParam, LParam);
}

BOOL PostMessageA(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
  if (!IsWindow(Handle)) return 0;
  MSG m;
  m.hwnd = Handle;
  m.message = Msg;
  m.wParam = WParam;
  m.lParam = LParam;
  Queue().push_back(m);
  return 1;
}
BOOL PostMessage(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam) {
  return PostMessageA(Handle, Msg, WParam, LParam);
}

bool PeekPostedMessage(MSG& Out, bool Remove) {
  auto& q = Queue();
  if (q.empty()) return false;
  Out = q.front();
  if (Remove) q.pop_front();
  return true;
}

std::size_t PostedMessageCount() { return Queue().size(); }

LRESULT DispatchPostedMessage(const MSG& M) { return Deliver(M.hwnd, M.message, M.wParam, M.lParam); }

void ClearPostedMessages() { Queue().clear(); }

// --- Keyboard state -----------------------------------------------------------

namespace {

struct TKeyState {
  bool Down = false;
  bool PressedSinceQuery = false;
  bool Toggled = false;
};

std::array<TKeyState, 256>& Keys() {
  static std::array<TKeyState, 256> keys;
  return keys;
}

bool ValidKey(int VKey) { return VKey >= 0 && VKey < 256; }

void SetOneKey(int VKey, bool Down) {
  TKeyState& k = Keys()[static_cast<std::size_t>(VKey)];
  if (Down) {
    if (!k.Down) k.Toggled = !k.Toggled;
    k.PressedSinceQuery = true;  // auto-repeat counts as a press, as on Windows
  }
  k.Down = Down;
}

// The generic modifier and its sided keys.
struct TModifierPair {
  int Generic, Left, Right;
};
constexpr TModifierPair kModifiers[] = {
    {VK_SHIFT, VK_LSHIFT, VK_RSHIFT}, {VK_CONTROL, VK_LCONTROL, VK_RCONTROL}, {VK_MENU, VK_LMENU, VK_RMENU}};

}  // namespace

void SetAsyncKeyState(int VKey, bool Down) {
  if (!ValidKey(VKey)) return;
  for (const TModifierPair& p : kModifiers) {
    // A backend that cannot tell the sides reports the generic key; it is
    // kept as the left one so that "generic = left or right" always holds.
    if (VKey == p.Generic) VKey = p.Left;
    if (VKey == p.Left || VKey == p.Right) {
      SetOneKey(VKey, Down);
      const auto& k = Keys();
      const bool any = k[static_cast<std::size_t>(p.Left)].Down || k[static_cast<std::size_t>(p.Right)].Down;
      // Releasing one side while the other is held leaves the generic key down
      // and must not count as a new press.
      if (Down || !any) SetOneKey(p.Generic, any);
      return;
    }
  }
  SetOneKey(VKey, Down);
}

void ResetAsyncKeyStates() { Keys().fill(TKeyState()); }

short GetAsyncKeyState(int VKey) {
  if (!ValidKey(VKey)) return 0;
  TKeyState& k = Keys()[static_cast<std::size_t>(VKey)];
  const unsigned bits = (k.Down ? 0x8000u : 0u) | (k.PressedSinceQuery ? 0x0001u : 0u);
  k.PressedSinceQuery = false;
  return static_cast<short>(static_cast<unsigned short>(bits));
}

short GetKeyState(int VKey) {
  if (!ValidKey(VKey)) return 0;
  const TKeyState& k = Keys()[static_cast<std::size_t>(VKey)];
  const unsigned bits = (k.Down ? 0x8000u : 0u) | (k.Toggled ? 0x0001u : 0u);
  return static_cast<short>(static_cast<unsigned short>(bits));
}

TShiftState GetShiftStateFromKeyboard() {
  const auto& k = Keys();
  TShiftState s;
  if (k[VK_SHIFT].Down) s << ssShift;
  if (k[VK_CONTROL].Down) s << ssCtrl;
  if (k[VK_MENU].Down) s << ssAlt;
  if (k[VK_LBUTTON].Down) s << ssLeft;
  if (k[VK_RBUTTON].Down) s << ssRight;
  if (k[VK_MBUTTON].Down) s << ssMiddle;
  return s;
}

// --- Beep -------------------------------------------------------------------

namespace {

std::vector<UINT>& BeepLog() {
  static std::vector<UINT> log;
  return log;
}

std::function<void(UINT)>& BeepHook() {
  static std::function<void(UINT)> hook;
  return hook;
}

}  // namespace

BOOL MessageBeep(UINT Type) {
  BeepLog().push_back(Type);
  if (const auto hook = BeepHook()) hook(Type);
  return 1;
}

const std::vector<UINT>& MessageBeepLog() { return BeepLog(); }
void ClearMessageBeepLog() { BeepLog().clear(); }
void SetMessageBeepHook(std::function<void(UINT)> Hook) { BeepHook() = std::move(Hook); }

}  // namespace dgse
