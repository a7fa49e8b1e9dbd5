#pragma once
// TComboList<T>: the ordered item list a cell keeps for its combo box
// (TComboWert or TComboPointer entries).
//
// A grid holds a cell per position, a million of them in a large table, and
// almost all have empty item lists. So the list is one pointer that stays null
// while the list is empty (8 bytes, no allocation) and points to a growable
// array once something is appended. Copies are deep, element by element in
// order; a moved-from list is empty.
//
// The interface follows the standard sequences (begin/end/size/empty/
// front/back/push_back/emplace_back/clear), so code written for a std::list
// of the items reads the same, and a std::list can be built from a range:
// std::list<TComboWert>(Cell.WertList.begin(), Cell.WertList.end()).
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace dgse {

template <class T>
class TComboList {
public:
  using value_type = T;
  using iterator = T*;
  using const_iterator = const T*;
  using size_type = std::size_t;

  TComboList() noexcept = default;
  TComboList(const TComboList& Other)
      : FItems(Other.empty() ? nullptr : std::make_unique<std::vector<T>>(*Other.FItems)) {}
  TComboList(TComboList&& Other) noexcept = default;
  // An empty source leaves this list empty and lean without making a
  // temporary: copying cells mostly copies empty lists.
  TComboList& operator=(const TComboList& Other) {
    if (Other.empty()) clear();
    else if (this != &Other) TComboList(Other).swap(*this);
    return *this;
  }
  TComboList& operator=(TComboList&& Other) noexcept = default;
  ~TComboList() = default;

  bool empty() const noexcept { return !FItems || FItems->empty(); }
  size_type size() const noexcept { return FItems ? FItems->size() : 0; }

  iterator begin() noexcept { return FItems ? FItems->data() : nullptr; }
  iterator end() noexcept { return FItems ? FItems->data() + FItems->size() : nullptr; }
  const_iterator begin() const noexcept { return FItems ? FItems->data() : nullptr; }
  const_iterator end() const noexcept { return FItems ? FItems->data() + FItems->size() : nullptr; }

  const_iterator cbegin() const noexcept { return begin(); }
  const_iterator cend() const noexcept { return end(); }

  // Element access; the list must not be empty (front, back) or the index
  // must be below size().
  T& operator[](size_type Index) { return (*FItems)[Index]; }
  const T& operator[](size_type Index) const { return (*FItems)[Index]; }
  T& front() { return FItems->front(); }
  const T& front() const { return FItems->front(); }
  T& back() { return FItems->back(); }
  const T& back() const { return FItems->back(); }

  // Appends at the end; the first append allocates the array.
  void push_back(const T& Item) {
    if (!FItems) FItems = std::make_unique<std::vector<T>>();
    FItems->push_back(Item);
  }
  template <class... TArgs>
  T& emplace_back(TArgs&&... Args) {
    if (!FItems) FItems = std::make_unique<std::vector<T>>();
    return FItems->emplace_back(std::forward<TArgs>(Args)...);
  }
  // Empties the list and returns its memory, back to the lean state.
  void clear() noexcept { FItems.reset(); }

  void swap(TComboList& Other) noexcept { FItems.swap(Other.FItems); }

private:
  std::unique_ptr<std::vector<T>> FItems;
};

}  // namespace dgse
