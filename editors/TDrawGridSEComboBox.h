#pragma once
// TDrawGridSEComboBox: a combo box whose items stand for int values
// (TComboWert) or pointers (TComboPointer), and which reports Tab to its
// owner, hands Return on to its parent and announces its own destruction.
// The grid's combo-box cells use it.
//
// Object lists: SetObjectList keeps a private copy of the given entries and
// shows their texts as the items, in the same order; the link between an item
// and its entry is the text alone, so ItemValue looks the item's text up in
// the stored entries (the first entry with that text wins). A fill from one
// entry type empties the other's list.
//
// Keys (WM_KEYDOWN, in Dispatch):
//   Tab     reported through OnTabDown when assigned; swallowed either way.
//           Ctrl counts when it went down since the previous query of its
//           state, not while merely held.
//   Return  the parent (if any) takes the focus; swallowed either way
//   others  the base combo box's
// WM_GETDLGCODE answers DLGC_WANTTAB | DLGC_WANTARROWS, replacing the base's.
//
// OnCellKey and NavigationKeys, for an owner that moves between cells by
// the keys, as in TDrawGridSEEdit: every key-down but Tab offered first,
// and Return and Escape claimed from the form's navigation too. With
// NavigationKeys on, the open list keeps its own keys (the arrows, the
// pages, Home, End and Escape go to it unoffered), and Return first picks
// the marked item and closes the list, then is offered.
//
// Destruction: Deleting() turns true first, then OnDestroy fires, then the
// base's BeforeDestruction (see TAnnouncingControl).
#include <list>

#include "drawgridse/cell/TComboList.h"
#include "drawgridse/cell/TComboPointer.h"
#include "drawgridse/cell/TComboWert.h"
#include "drawgridse/editors/TKeyForwardingControl.h"
#include "drawgridse/platform/stdctrls/TComboBox.h"

namespace dgse {

class TDrawGridSEComboBox : public TKeyForwardingControl<TComboBox> {
public:
  explicit TDrawGridSEComboBox(TComponent* AOwner);
  ~TDrawGridSEComboBox() override;

  // --- Object lists --------------------------------------------------------
  // List is only read; the control keeps its own copy.
  void SetObjectList(const TComboList<TComboWert>& List);
  void SetObjectList(const TComboList<TComboPointer>& List);
  // Replaces List's content with the stored entries of that type (empty
  // after a fill from the other type).
  void GetObjectList(TComboList<TComboWert>& List) const;
  void GetObjectList(TComboList<TComboPointer>& List) const;
  // The same for entries kept in a std::list.
  void SetObjectList(const std::list<TComboWert>& List);
  void SetObjectList(const std::list<TComboPointer>& List);
  void GetObjectList(std::list<TComboWert>& List) const;
  void GetObjectList(std::list<TComboPointer>& List) const;
  // The value or pointer of the selected item (ItemIndex -1 looks up the
  // empty text); false, Value untouched, when there is none.
  bool ItemValue(int& Value);
  bool ItemValue(void*& Value);
  // The value or pointer of the first stored entry whose text is Text,
  // shown or not; false, Value untouched, when there is none.
  bool ItemValue(AnsiString Text, int& Value) const;
  bool ItemValue(AnsiString Text, void*& Value) const;

protected:
  bool ForwardedKeyDown(TMessage& Message) override;

private:
  // NavigationKeys with the list open: the list's keys; true when taken.
  bool OpenListKey(TMessage& Message);
  // The text of the selected item: empty with no selection, and (the only
  // "no" answer) false when ItemIndex lies at or past the item count.
  bool SelectedText(AnsiString& Text);
  void ShowEntryTexts();

  TComboList<TComboWert> FComboWertList;
  TComboList<TComboPointer> FComboPointerList;
};

}  // namespace dgse
