#pragma once
// The class library's own control messages (CM_*), with the original's
// numbers. They travel through Dispatch like window messages.
#include "drawgridse/platform/core/Messages.h"

namespace dgse {

constexpr UINT CM_BASE = 0xB000;
constexpr UINT CM_ACTIVATE = CM_BASE + 0, CM_DEACTIVATE = CM_BASE + 1, CM_DIALOGKEY = CM_BASE + 5,
               CM_DIALOGCHAR = CM_BASE + 6, CM_FOCUSCHANGED = CM_BASE + 7, CM_PARENTFONTCHANGED = CM_BASE + 8,
               CM_PARENTCOLORCHANGED = CM_BASE + 9, CM_VISIBLECHANGED = CM_BASE + 11,
               CM_ENABLEDCHANGED = CM_BASE + 12, CM_COLORCHANGED = CM_BASE + 13, CM_FONTCHANGED = CM_BASE + 14,
               CM_CURSORCHANGED = CM_BASE + 15, CM_TEXTCHANGED = CM_BASE + 18, CM_MOUSEENTER = CM_BASE + 19,
               CM_MOUSELEAVE = CM_BASE + 20, CM_ENTER = CM_BASE + 26, CM_EXIT = CM_BASE + 27,
               CM_WANTSPECIALKEY = CM_BASE + 30, CM_RELEASE = CM_BASE + 33, CM_SHOWHINTCHANGED = CM_BASE + 34,
               CM_PARENTSHOWHINTCHANGED = CM_BASE + 35, CM_TABSTOPCHANGED = CM_BASE + 40,
               CM_CHILDKEY = CM_BASE + 46, CM_HINTSHOW = CM_BASE + 48;

// The toolkit's own control messages, above the class library's numbers.
// CM_BUDDYKEY: a key-down its target left unconsumed, offered to the
// target's key buddy (WParam the virtual key, LParam the key data); a
// non-zero Result consumes it.
constexpr UINT CM_BUDDYKEY = CM_BASE + 0x200;

// Window messages the runtime core does not list.
constexpr UINT WM_CANCELMODE = 0x001F;

// Mouse-wheel distance of one notch.
constexpr int WHEEL_DELTA = 120;

}  // namespace dgse
