#pragma once
// What an in-place editor holds, read the way the grid's write-back reads
// it: the edit's and the ellipsis edit's text, the combo box's text and
// item index, the spin edit's text and position (or decimal value), the
// check box's state.
#include <string>

#include "drawgridse/cell/TCellStyle.h"

namespace dgse {
class TControl;
}  // namespace dgse

class TEditorValue {
public:
  // The editing style whose editor Control is; stReadOnlyText for a
  // control that is none of the five.
  static TCellStyle StyleOf(TControl* Control);
  static TEditorValue Read(TControl* Editor);
  static const char* StyleName(TCellStyle Style);

  std::string Describe() const;

  TCellStyle Style = stReadOnlyText;
  std::string Text;
  int ItemIndex = -1;
  bool Checked = false;
  short Position = 0;
  double CommaPosition = 0.0;
  bool CommaShow = false;
};
