#pragma once
// TAnnouncingControl<TBase>: a control that announces its own destruction.
// Every editor control is one, over its own toolkit base (TEdit, TButton,
// TCheckBox, TComboBox, and TWinControl for the composites), so that the
// owner wired to OnDestroy hears of the control going however it goes: by
// Free, by its owner or parent, or by a plain delete.
//
// BeforeDestruction: Deleting() turns true first, then OnDestroy fires (the
// control as Sender), then the base's BeforeDestruction runs. An owner whose
// handler finds Deleting() true must neither read nor free the control
// again.
#include "drawgridse/platform/core/Events.h"
#include "drawgridse/platform/core/TComponent.h"

namespace dgse {

template <class TBase>
class TAnnouncingControl : public TBase {
public:
  explicit TAnnouncingControl(TComponent* AOwner) : TBase(AOwner) {}

  void BeforeDestruction() override {
    FDeleting = true;
    if (OnDestroy) OnDestroy(this);
    TBase::BeforeDestruction();
  }

  bool Deleting() const { return FDeleting; }

  TNotifyEvent OnDestroy;

private:
  bool FDeleting = false;
};

}  // namespace dgse
