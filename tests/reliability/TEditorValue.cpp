/*
 * Turns an open in-place editor into a plain value that can be compared and printed. The control's
 * dynamic type picks a style, the style picks which getters are called, and the same style later
 * picks what is printed. Members that do not belong to the style keep their defaults, so an item
 * index of -1 from an edit says nothing about the grid.
 */
#include "reliability/TEditorValue.h"

#include <sstream>

#include "drawgridse/editors/TDrawGridSECheckBox.h"
#include "drawgridse/editors/TDrawGridSEComboBox.h"
#include "drawgridse/editors/TDrawGridSEEdit.h"
#include "drawgridse/editors/TEditBtn.h"
#include "drawgridse/editors/TRaSpinEdit.h"

// A null Control fails each cast and comes out as stReadOnlyText, so callers may pass the result
// of a lookup that found no editor.
TCellStyle TEditorValue::StyleOf(TControl* Control) {
  if (dynamic_cast<TDrawGridSEEdit*>(Control)) return stEdit;
  if (dynamic_cast<TDrawGridSEComboBox*>(Control)) return stComboBox;
  if (dynamic_cast<TEditBtn*>(Control)) return stEllipseEdit;
  if (dynamic_cast<TRaSpinEdit*>(Control)) return stSpinEdit;
  if (dynamic_cast<TDrawGridSECheckBox*>(Control)) return stCheckBox;
  return stReadOnlyText;
}

const char* TEditorValue::StyleName(TCellStyle Style) {
  switch (Style) {
    case stReadOnlyText: return "read-only";
    case stEdit: return "edit";
    case stComboBox: return "combo";
    case stEllipseEdit: return "ellipsis";
    case stSpinEdit: return "spin";
    case stCheckBox: return "check box";
    case stText: return "text";
    case stGroupTitle: return "group title";
  }
  return "?";
}

TEditorValue TEditorValue::Read(TControl* Editor) {
  TEditorValue V;
  // The style comes from a dynamic_cast that succeeded, which is what allows the static_casts
  // below. For stReadOnlyText nothing is read from Editor, so null is not dereferenced.
  V.Style = StyleOf(Editor);
  switch (V.Style) {
    case stEdit: V.Text = Editor->GetText().ToStdString(); break;
    case stComboBox: {
      auto* Combo = static_cast<TDrawGridSEComboBox*>(Editor);
      V.Text = Combo->GetText().ToStdString();
      V.ItemIndex = Combo->GetItemIndex();
      break;
    }
    case stEllipseEdit: V.Text = static_cast<TEditBtn*>(Editor)->GetText().ToStdString(); break;
    case stSpinEdit: {
      auto* Spin = static_cast<TRaSpinEdit*>(Editor);
      V.Text = Spin->GetText().ToStdString();
      V.Position = Spin->GetPosition();
      V.CommaPosition = Spin->CommaPosition;
      V.CommaShow = Spin->GetCommaShow();
      break;
    }
    case stCheckBox: V.Checked = static_cast<TDrawGridSECheckBox*>(Editor)->GetChecked(); break;
    default: break;
  }
  return V;
}

std::string TEditorValue::Describe() const {
  std::ostringstream Out;
  switch (Style) {
    case stComboBox: Out << "text \"" << Text << "\", item " << ItemIndex; break;
    case stSpinEdit:
      // CommaShow decides which of the two numbers counts: with it set the decimal value is
      // printed and Position is left out, otherwise the reverse.
      if (CommaShow) Out << "decimal " << CommaPosition << ", text \"" << Text << "\"";
      else Out << "position " << Position << ", text \"" << Text << "\"";
      break;
    case stCheckBox: Out << (Checked ? "checked" : "unchecked"); break;
    default: Out << "text \"" << Text << "\""; break;
  }
  return Out.str();
}
