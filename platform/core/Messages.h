#pragma once
// Window messages, window handles, the posted-message queue and the keyboard
// state, with the Windows names and values the components are written against.
//
// A window handle identifies a message target (a windowed control). Posting
// queues a message for later; sending delivers it at once. Delivery goes
// through one hook that the controls layer installs (so that every message,
// queued or sent, reaches a control the same way); without a hook the target's
// Dispatch is called.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "drawgridse/platform/core/Types.h"

namespace dgse {

class TObject;

struct TMessage {
  UINT Msg = 0;
  WPARAM WParam = 0;
  LPARAM LParam = 0;
  LRESULT Result = 0;
};

// One queued message, as the original's MSG.
struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
};

// Window messages.
constexpr UINT WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
               WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A,
               WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D, WM_PAINT = 0x000F, WM_CLOSE = 0x0010, WM_QUIT = 0x0012,
               WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018, WM_SETCURSOR = 0x0020, WM_MOUSEACTIVATE = 0x0021,
               WM_GETDLGCODE = 0x0087, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
               WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106, WM_IME_COMPOSITION = 0x010F,
               WM_COMMAND = 0x0111, WM_TIMER = 0x0113, WM_HSCROLL = 0x0114, WM_VSCROLL = 0x0115,
               WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201, WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203,
               WM_RBUTTONDOWN = 0x0204, WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207,
               WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209, WM_MOUSEWHEEL = 0x020A,
               WM_CAPTURECHANGED = 0x0215, WM_MOUSELEAVE = 0x02A3, WM_CUT = 0x0300, WM_COPY = 0x0301,
               WM_PASTE = 0x0302, WM_CLEAR = 0x0303, WM_UNDO = 0x0304, WM_USER = 0x0400;

// WM_IME_COMPOSITION: LParam says what the input method has (its composing
// text with its caret, or the text it committed); WParam names the text for
// TApplication::GetImeText. A control that does not take the message gets
// the committed text as WM_CHAR, byte by byte, as an ANSI window gets it.
constexpr LPARAM GCS_COMPSTR = 0x0008, GCS_CURSORPOS = 0x0080, GCS_RESULTSTR = 0x0800;

// Virtual-key codes. Letters and digits are their upper-case ASCII codes.
constexpr Word VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_MBUTTON = 0x04, VK_BACK = 0x08, VK_TAB = 0x09,
               VK_CLEAR = 0x0C, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12,
               VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
               VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
               VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_F1 = 0x70, VK_F2 = 0x71, VK_F3 = 0x72,
               VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75, VK_F7 = 0x76, VK_F8 = 0x77, VK_F9 = 0x78, VK_F10 = 0x79,
               VK_F11 = 0x7A, VK_F12 = 0x7B, VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2,
               VK_RCONTROL = 0xA3, VK_LMENU = 0xA4, VK_RMENU = 0xA5;

// Answers to WM_GETDLGCODE.
constexpr LRESULT DLGC_WANTARROWS = 0x0001, DLGC_WANTTAB = 0x0002, DLGC_WANTALLKEYS = 0x0004,
                  DLGC_WANTMESSAGE = 0x0004, DLGC_HASSETSEL = 0x0008, DLGC_DEFPUSHBUTTON = 0x0010,
                  DLGC_UNDEFPUSHBUTTON = 0x0020, DLGC_RADIOBUTTON = 0x0040, DLGC_WANTCHARS = 0x0080,
                  DLGC_STATIC = 0x0100, DLGC_BUTTON = 0x2000;

// Scroll codes (WParam of WM_VSCROLL / WM_HSCROLL) and bars.
constexpr WPARAM SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2,
                 SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
                 SB_TOP = 6, SB_LEFT = 6, SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8;
constexpr int SB_HORZ = 0, SB_VERT = 1, SB_BOTH = 3;

// MessageBeep types.
constexpr UINT MB_OK = 0x00, MB_ICONHAND = 0x10, MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20,
               MB_ICONEXCLAMATION = 0x30, MB_ICONWARNING = 0x30, MB_ICONASTERISK = 0x40,
               MB_ICONINFORMATION = 0x40;

// Mouse-message key flags (WParam of the mouse messages).
constexpr WPARAM MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008,
                 MK_MBUTTON = 0x0010;

constexpr Word LOWORD(std::uintptr_t v) { return static_cast<Word>(v & 0xFFFF); }
constexpr Word HIWORD(std::uintptr_t v) { return static_cast<Word>((v >> 16) & 0xFFFF); }
constexpr LPARAM MAKELPARAM(int lo, int hi) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(lo) & 0xFFFF) |
                             ((static_cast<std::uint32_t>(hi) & 0xFFFF) << 16));
}
// Signed client coordinates packed in a mouse message's LParam.
constexpr int GET_X_LPARAM(LPARAM lp) { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lp))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lp))); }

// --- Window handles -------------------------------------------------------
HWND AllocateWindowHandle(TObject* Target);
void ReleaseWindowHandle(HWND Handle);  // queued messages for it are dropped
TObject* FindWindowTarget(HWND Handle);
bool IsWindow(HWND Handle);

// --- Delivery ------------------------------------------------------------
using TMessageDeliveryHook = std::function<void(TObject* Target, TMessage& Message)>;
void SetMessageDeliveryHook(TMessageDeliveryHook Hook);
// Delivers at once and returns the message's Result (0 for an unknown handle).
LRESULT SendMessage(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
LRESULT SendMessageA(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
// Queues the message; false (and nothing queued) for an unknown handle.
BOOL PostMessageA(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
BOOL PostMessage(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam);
// The queue, first in first out. The application's loop takes one message at
// a time and delivers it with DispatchPostedMessage.
bool PeekPostedMessage(MSG& Out, bool Remove);
std::size_t PostedMessageCount();
LRESULT DispatchPostedMessage(const MSG& M);
void ClearPostedMessages();

// --- Keyboard state ------------------------------------------------------
// Fed by the input path (backends and the test input API) as keys go down and
// up. GetAsyncKeyState answers bit 15 while the key is held and bit 0 when it
// went down since the previous query of that key. VK_SHIFT, VK_CONTROL and
// VK_MENU follow their left and right keys.
void SetAsyncKeyState(int VKey, bool Down);
void ResetAsyncKeyStates();
short GetAsyncKeyState(int VKey);
short GetKeyState(int VKey);
TShiftState GetShiftStateFromKeyboard();

// --- Beep ----------------------------------------------------------------
// Every beep is recorded (tests read the log); the backend's sound hook, when
// installed, makes it audible.
BOOL MessageBeep(UINT Type);
const std::vector<UINT>& MessageBeepLog();
void ClearMessageBeepLog();
void SetMessageBeepHook(std::function<void(UINT)> Hook);

}  // namespace dgse
