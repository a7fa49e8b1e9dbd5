#include "drawgridse/platform/graphics/Colors.h"

#include <array>

namespace dgse {

namespace {

// The one theme of the toolkit: the classic Windows 2000 scheme, indexed by
// COLOR_xxx. Everything that paints a system colour reads it from here.
constexpr std::array<TColor, 31> kTheme = {
    RGB(212, 208, 200),  //  0 clScrollBar
    RGB(58, 110, 165),   //  1 clBackground
    RGB(10, 36, 106),    //  2 clActiveCaption
    RGB(128, 128, 128),  //  3 clInactiveCaption
    RGB(212, 208, 200),  //  4 clMenu
    RGB(255, 255, 255),  //  5 clWindow
    RGB(0, 0, 0),        //  6 clWindowFrame
    RGB(0, 0, 0),        //  7 clMenuText
    RGB(0, 0, 0),        //  8 clWindowText
    RGB(255, 255, 255),  //  9 clCaptionText
    RGB(212, 208, 200),  // 10 clActiveBorder
    RGB(212, 208, 200),  // 11 clInactiveBorder
    RGB(128, 128, 128),  // 12 clAppWorkSpace
    RGB(10, 36, 106),    // 13 clHighlight
    RGB(255, 255, 255),  // 14 clHighlightText
    RGB(212, 208, 200),  // 15 clBtnFace
    RGB(128, 128, 128),  // 16 clBtnShadow
    RGB(128, 128, 128),  // 17 clGrayText
    RGB(0, 0, 0),        // 18 clBtnText
    RGB(212, 208, 200),  // 19 clInactiveCaptionText
    RGB(255, 255, 255),  // 20 clBtnHighlight
    RGB(64, 64, 64),     // 21 cl3DDkShadow
    RGB(212, 208, 200),  // 22 cl3DLight
    RGB(0, 0, 0),        // 23 clInfoText
    RGB(255, 255, 225),  // 24 clInfoBk
    RGB(181, 181, 181),  // 25 (unnamed)
    RGB(0, 0, 128),      // 26 clHotLight
    RGB(166, 202, 240),  // 27 clGradientActiveCaption
    RGB(192, 192, 192),  // 28 clGradientInactiveCaption
    RGB(49, 106, 197),   // 29 clMenuHighlight
    RGB(212, 208, 200),  // 30 clMenuBar
};

}  // namespace

TColor GetSysColor(int Index) {
  if (Index < 0 || Index >= static_cast<int>(kTheme.size())) return clBlack;
  return kTheme[static_cast<std::size_t>(Index)];
}

TColor ColorToRGB(TColor Color) {
  if (Color < 0) return GetSysColor(Color & 0xFF);
  return Color;
}

}  // namespace dgse
