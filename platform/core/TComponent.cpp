/*
 * Ties components together in two ways: an owner's list of what it owns, mirrored by FOwner in
 * each of them, and free-notification links, stored on both ends so that either end can cut them.
 * InsertComponent and RemoveComponent change the ownership pair and report it through
 * Notification. Destruction marks the whole owned subtree, tells the watchers, deletes the owned
 * components and leaves the owner last, so code run by the later stages already sees csDestroying.
 */
#include "drawgridse/platform/core/TComponent.h"

#include <algorithm>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/PropertyRegistry.h"

namespace dgse {

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // Tell everyone who watches us; each removes its link as it is told.
  while (!FFreeNotifies.empty()) {
    TComponent* watcher = FFreeNotifies.back();
    // Popping before the calls lets the loop end even if an override of Notification skips the
    // inherited one. FreeNotification refuses a component marked csDestroying, so a watcher cannot
    // link itself again.
    FFreeNotifies.pop_back();
    watcher->RemoveNotification(this);
    watcher->Notification(this, opRemove);
  }
  DestroyComponents();
  // FOwner is already null when the owner's DestroyComponents does the deleting; otherwise the
  // owner hears opRemove here.
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::BeforeDestruction() {
  if (!FComponentState.Contains(csDestroying)) Destroying();
}

void TComponent::Destroying() {
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState << csDestroying;
  for (TComponent* c : FComponents) c->Destroying();
}

TComponent* TComponent::GetComponents(int Index) const {
  if (Index < 0 || Index >= GetComponentCount())
    throw EListError("List index out of bounds (" + AnsiString(Index) + ")");
  return FComponents[static_cast<std::size_t>(Index)];
}

int TComponent::GetComponentIndex() const {
  if (!FOwner) return -1;
  const auto& list = FOwner->FComponents;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(const AnsiString& AName) const {
  // Unnamed components share the empty name, so a search for it finds none of them.
  if (AName.IsEmpty()) return nullptr;
  for (TComponent* c : FComponents)
    if (c->FName.UpperCase() == AName.UpperCase()) return c;
  return nullptr;
}

void TComponent::SetName(const AnsiString& NewName) {
  if (FOwner && !NewName.IsEmpty()) {
    TComponent* other = FOwner->FindComponent(NewName);
    // The search ignores case: beside a sibling "Grid1" the name "GRID1" is refused, but a
    // component may recase its own.
    if (other && other != this) throw EComponentError("A component named " + NewName + " already exists");
  }
  FName = NewName;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner == this) return;
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  Insert(AComponent);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  // The owner is told while the component is still in its list and FOwner still points here.
  Notification(AComponent, opRemove);
  Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
}

void TComponent::Remove(TComponent* AComponent) {
  auto it = std::find(FComponents.begin(), FComponents.end(), AComponent);
  if (it != FComponents.end()) FComponents.erase(it);
  AComponent->FOwner = nullptr;
}

void TComponent::DestroyComponents() {
  // Last owned first, as the original. One whose destruction is already
  // under way (a handler of its destroy event destroyed us) is only let go:
  // the delete that began it finishes it.
  while (!FComponents.empty()) {
    TComponent* c = FComponents.back();
    // Detaching first shortens the list even when c is not deleted, and keeps c's destructor from
    // calling back into RemoveComponent.
    Remove(c);
    if (!c->IsBeingFreed()) delete c;
  }
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  // A link to or from a component on its way out would outlive it.
  if (FComponentState.Contains(csDestroying) || AComponent->FComponentState.Contains(csDestroying)) return;
  // Each end checks its own list, so repeated calls add no duplicate; RemoveNotification erases
  // just one entry and would leave a second behind.
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end())
    FFreeNotifies.push_back(AComponent);
  if (std::find(AComponent->FFreeNotifies.begin(), AComponent->FFreeNotifies.end(), this) ==
      AComponent->FFreeNotifies.end())
    AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  RemoveNotification(AComponent);
  AComponent->RemoveNotification(this);
}

void TComponent::RemoveNotification(TComponent* AComponent) {
  auto it = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent);
  if (it != FFreeNotifies.end()) FFreeNotifies.erase(it);
}

DGSE_PUBLISHED_CLASS(TComponent, TPersistent);
DGSE_PUBLISHED(TComponent, "Name", "AnsiString", "none");
DGSE_PUBLISHED(TComponent, "Tag", "int", "0");

}  // namespace dgse
