// The combo item classes and the lean list a cell keeps them in.
#include <gtest/gtest.h>

#include <iterator>
#include <list>

#include "drawgridse/cell/TComboList.h"
#include "drawgridse/cell/TComboPointer.h"
#include "drawgridse/cell/TComboWert.h"

namespace {

// Pins the comparison operators of the two item classes, their copies, and the container calls of
// TComboList. For both kinds of item, a comparison with an AnsiString looks at the text, while a
// comparison with an int or a pointer looks at the value behind it. The list tests then store such
// items and check that a copy is independent, that a move empties its source, and that the
// iterators can feed a std::list.
TEST(TComboWert, ComparesValueByEqualityAndTextExactly) {
  const TComboWert w("a", 1);
  EXPECT_TRUE(w != AnsiString("A"));
  EXPECT_FALSE(w != AnsiString("a"));
  EXPECT_TRUE(w != AnsiString("a "));
  EXPECT_TRUE(w != AnsiString(""));
  EXPECT_TRUE(w == 1);
  EXPECT_FALSE(w == 2);
}

TEST(TComboWert, TextComparisonCountsEveryByte) {
  // Same prefix up to an embedded zero byte, different length.
  const TComboWert w(AnsiString("a\0b", 3), 0);
  // The explicit length 3 keeps the bytes a, zero, b. A comparison that stopped at the zero would
  // see "a" on both sides and call them equal.
  EXPECT_TRUE(w != AnsiString("a"));
  EXPECT_FALSE(w != AnsiString("a\0b", 3));
  EXPECT_TRUE(TComboWert("\xE4", 0) != AnsiString("\xC4"));
}

TEST(TComboPointer, ComparesPointerIdentityAndTextExactly) {
  int a = 1, b = 1;
  const TComboPointer p("x", &a);
  EXPECT_TRUE(p == &a);
  EXPECT_FALSE(p == &b);
  EXPECT_FALSE(p == nullptr);
  EXPECT_TRUE(TComboPointer("n", nullptr) == nullptr);
  EXPECT_TRUE(p != AnsiString("X"));
  EXPECT_FALSE(p != AnsiString("x"));
}

TEST(TComboItems, CopiesCarryTextAndValue) {
  int a = 0;
  const TComboWert w("w", 4);
  TComboWert w2(w);
  const TComboPointer p("p", &a);
  TComboPointer p2(p);
  EXPECT_EQ(w2.Text, "w");
  EXPECT_EQ(w2.Wert, 4);
  EXPECT_EQ(p2.Text, "p");
  EXPECT_EQ(p2.Pointer, &a);
}

TEST(TComboList, EmptyListIsOnePointerAndIterablyEmpty) {
  // Checked at compile time: adding a second member to the list would stop the build here.
  static_assert(sizeof(TComboList<TComboWert>) == sizeof(void*));
  TComboList<TComboWert> l;
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(l.size(), 0u);
  EXPECT_EQ(l.begin(), l.end());
}

TEST(TComboList, KeepsOrderCopiesDeeplyAndMovesOut) {
  TComboList<TComboWert> l;
  l.push_back(TComboWert("a", 1));
  l.push_back(TComboWert("b", 2));
  TComboList<TComboWert> copy(l);
  // If the two lists shared storage, this write would show up in l[0].
  copy[0].Text = "changed";
  copy.push_back(TComboWert("c", 3));
  EXPECT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].Text, "a");

  TComboList<TComboWert> assigned;
  assigned.push_back(TComboWert("old", 0));
  // The target already holds "old", so a size of 2 instead of 3 shows that assignment replaces the
  // entries.
  assigned = l;
  ASSERT_EQ(assigned.size(), 2u);
  EXPECT_EQ(assigned[1].Wert, 2);
  assigned = TComboList<TComboWert>();
  EXPECT_TRUE(assigned.empty());

  TComboList<TComboWert> moved(std::move(copy));
  EXPECT_EQ(moved.size(), 3u);
  EXPECT_TRUE(copy.empty());  // NOLINT: a moved-from list is empty by contract

  const std::list<TComboWert> asList(l.begin(), l.end());
  ASSERT_EQ(asList.size(), 2u);
  EXPECT_EQ(asList.back().Text, "b");

  l.clear();
  EXPECT_TRUE(l.empty());
  EXPECT_EQ(l.begin(), l.end());
}

// The calls a host writes for a std::list of items work on the lean list.
TEST(TComboList, OffersTheSequenceCallsOfAList) {
  TComboList<TComboWert> l;
  l.emplace_back("first", 1);
  l.push_back(TComboWert("second", 2));
  // emplace_back returns a reference to the new entry, so its Wert goes from 3 to 30 in place.
  l.emplace_back("third", 3).Wert = 30;
  EXPECT_EQ(l.front().Text, "first");
  EXPECT_EQ(l.back().Wert, 30);
  EXPECT_EQ(std::next(l.cbegin())->Text, "second");
  EXPECT_EQ(l.cend() - l.cbegin(), 3);
  l.front().Wert = 10;
  const TComboList<TComboWert>& view = l;
  EXPECT_EQ(view.front().Wert, 10);
  EXPECT_EQ(view.back().Text, "third");
}

}  // namespace
