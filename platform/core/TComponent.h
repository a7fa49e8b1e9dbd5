#pragma once
// TComponent: ownership and free notification.
//
// An owner destroys the components it owns when it is destroyed (last owned
// first). A component that watches another (FreeNotification) gets
// Notification(that, opRemove) when it goes; an owner always gets it for the
// components it owns, so it can forget a pointer to one that someone else
// destroyed.
#include <vector>

#include "drawgridse/platform/core/Set.h"
#include "drawgridse/platform/core/TPersistent.h"

namespace dgse {

enum TOperation { opInsert, opRemove };
enum TComponentStateElement { csLoading, csReading, csWriting, csDestroying, csDesigning };
using TComponentState = Set<TComponentStateElement, csLoading, csDesigning>;

class TComponent : public TPersistent {
public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  void BeforeDestruction() override;

  TComponent* GetOwner() const { return FOwner; }
  int GetComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* GetComponents(int Index) const;
  int GetComponentIndex() const;
  TComponent* FindComponent(const AnsiString& AName) const;

  AnsiString GetName() const { return FName; }
  virtual void SetName(const AnsiString& NewName);
  int GetTag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }
  TComponentState GetComponentState() const { return FComponentState; }

  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  void DestroyComponents();
  // Sets csDestroying here and in every owned component.
  void Destroying();

  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

protected:
  virtual void Notification(TComponent* AComponent, TOperation Operation);

private:
  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  void RemoveNotification(TComponent* AComponent);

  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  std::vector<TComponent*> FFreeNotifies;
  AnsiString FName;
  int FTag = 0;
  TComponentState FComponentState;
};

}  // namespace dgse
