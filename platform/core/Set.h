/*
 * Holds a set of enumeration values as a bit mask, with each value at bit (value - MinEl). Adding,
 * removing and testing check InRange before using Mask, so a value outside the range is ignored or
 * reported absent. The operators +, * and - are union, intersection and difference, done on whole
 * masks of the same Set type.
 */
#pragma once
// Set<T, Min, Max>: the class library's set type over a small enumeration,
// written `Set << ssShift << ssCtrl` and queried with Contains. Stored in the
// smallest unsigned integer that holds the range (a font's style is one byte).
#include <cstdint>
#include <initializer_list>
#include <type_traits>

namespace dgse {

template <class T, int MinEl, int MaxEl>
class Set {
  static_assert(MaxEl >= MinEl && MaxEl - MinEl < 64, "set range must fit 64 elements");
  static constexpr int kCount = MaxEl - MinEl + 1;
  using Bits =
      std::conditional_t<kCount <= 8, std::uint8_t,
                         std::conditional_t<kCount <= 16, std::uint16_t,
                                            std::conditional_t<kCount <= 32, std::uint32_t, std::uint64_t>>>;

public:
  Set() = default;
  Set(std::initializer_list<T> items) {
    for (T t : items) *this << t;
  }

  Set& operator<<(T el) {
    if (InRange(el)) FBits |= Mask(el);
    return *this;
  }
  Set& operator>>(T el) {
    // The ~ widens a one- or two-byte mask to int, so the cast cuts it back: mask 0x04 in a byte
    // gives 0xFB.
    if (InRange(el)) FBits &= static_cast<Bits>(~Mask(el));
    return *this;
  }
  bool Contains(T el) const { return InRange(el) && (FBits & Mask(el)) != 0; }
  Set& Clear() {
    FBits = 0;
    return *this;
  }
  bool Empty() const { return FBits == 0; }

  Set operator+(const Set& rhs) const {
    Set r(*this);
    r.FBits |= rhs.FBits;
    return r;
  }
  Set operator*(const Set& rhs) const {
    Set r(*this);
    r.FBits &= rhs.FBits;
    return r;
  }
  Set operator-(const Set& rhs) const {
    Set r(*this);
    r.FBits &= static_cast<Bits>(~rhs.FBits);
    return r;
  }
  Set& operator+=(const Set& rhs) {
    FBits |= rhs.FBits;
    return *this;
  }
  Set& operator*=(const Set& rhs) {
    FBits &= rhs.FBits;
    return *this;
  }
  Set& operator-=(const Set& rhs) {
    FBits &= static_cast<Bits>(~rhs.FBits);
    return *this;
  }
  bool operator==(const Set& rhs) const { return FBits == rhs.FBits; }
  bool operator!=(const Set& rhs) const { return FBits != rhs.FBits; }

  // Bit 0 stands for MinEl, not for value 0: with MinEl 2, a set holding only 5 gives 8.
  std::uint64_t ToInt() const { return FBits; }

private:
  static bool InRange(T el) {
    const int v = static_cast<int>(el);
    return v >= MinEl && v <= MaxEl;
  }
  // Needs InRange(el) first, since a shift by a negative or too large count is undefined. Bits{1}
  // makes the shift 64 bits wide for the largest sets.
  static Bits Mask(T el) { return static_cast<Bits>(Bits{1} << (static_cast<int>(el) - MinEl)); }
  Bits FBits = 0;
};

}  // namespace dgse
