// TStringList: plain and sorted lists, objects riding with their strings,
// Assign, Text, change notification and the index errors.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "drawgridse/platform/core/Exception.h"
#include "drawgridse/platform/core/TStringList.h"

namespace {

// Reads the list through Get alone, so a comparison covers strings and their order but not the
// objects attached to them.
std::vector<std::string> Lines(const TStrings& list) {
  std::vector<std::string> out;
  for (int i = 0; i < list.GetCount(); ++i) out.push_back(list.Get(i).ToStdString());
  return out;
}

using Strings = std::vector<std::string>;

// Catches EStringListError only. Another exception type passes through and fails the test, and a
// call that raises nothing yields a text that matches none of the expected messages.
std::string ErrorOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const EStringListError& e) {
    return e.what();
  }
  return "<no error>";
}

// Tokens to hang on items; the list never owns them.
TObject* Token(int n) { return reinterpret_cast<TObject*>(static_cast<std::uintptr_t>(0x1000 * n)); }

}  // namespace

TEST(StringListTest, AddInsertDeletePut) {
  TStringList list;
  EXPECT_EQ(list.Add("b"), 0);
  EXPECT_EQ(list.Add("d"), 1);
  list.Insert(0, "a");
  list.Insert(2, "c");
  // The list holds four strings here, so index 4 equals the count and the insert appends.
  list.Insert(4, "e");
  EXPECT_EQ(Lines(list), (Strings{"a", "b", "c", "d", "e"}));
  list.Delete(0);
  // After the first delete the list is b, c, d, e, so index 3 is "e".
  list.Delete(3);
  list.Put(1, "C");
  EXPECT_EQ(Lines(list), (Strings{"b", "C", "d"}));
  EXPECT_EQ(list.IndexOf("d"), 2);
  EXPECT_EQ(list.IndexOf("c"), -1) << "exact comparison by default";
  EXPECT_EQ(list[1], "C");
  list.Clear();
  EXPECT_EQ(list.GetCount(), 0);
}

TEST(StringListTest, BadIndexesRaiseListError) {
  TStringList list;
  list.Add("x");
  list.Add("y");
  // The lambdas hold the list by reference and run only inside ErrorOf. With two items, index 2 is
  // already out of range for Get and Delete, but Insert accepts it as the end, so its first
  // refused index is 3.
  const std::pair<std::function<void()>, const char*> cases[] = {
      {[&] { list.Get(2); }, "List index out of bounds (2)"},
      {[&] { list.Get(-1); }, "List index out of bounds (-1)"},
      {[&] { list.Put(5, "z"); }, "List index out of bounds (5)"},
      {[&] { list.Delete(2); }, "List index out of bounds (2)"},
      {[&] { list.Insert(3, "z"); }, "List index out of bounds (3)"},
      {[&] { list.Insert(-1, "z"); }, "List index out of bounds (-1)"},
      {[&] { list.GetObject(7); }, "List index out of bounds (7)"},
      {[&] { list.PutObject(-2, nullptr); }, "List index out of bounds (-2)"},
  };
  for (const auto& [fn, message] : cases) EXPECT_EQ(ErrorOf(fn), message);
  EXPECT_EQ(Lines(list), (Strings{"x", "y"})) << "a failed call changes nothing";
  TStringList empty;
  EXPECT_EQ(ErrorOf([&] { empty.Get(0); }), "List index out of bounds (0)");
  EXPECT_EQ(ErrorOf([&] { empty.Delete(0); }), "List index out of bounds (0)");
}

TEST(StringListTest, ObjectsTravelWithTheirStrings) {
  TStringList list;
  list.AddObject("one", Token(1));
  list.Add("two");
  // Inserting in front shifts "one" to index 1 and "two" to 2, so the PutObject that follows gives
  // its token to "two", which had none.
  list.InsertObject(0, "zero", Token(9));
  list.PutObject(2, Token(2));
  EXPECT_EQ(list.GetObject(0), Token(9));
  EXPECT_EQ(list.GetObjects(1), Token(1));
  EXPECT_EQ(list.GetObject(2), Token(2));
  EXPECT_EQ(list.IndexOfObject(Token(1)), 1);
  list.Put(1, "uno");
  EXPECT_EQ(list.GetObject(1), Token(1)) << "rewriting the string keeps the object";
  // Move takes the item out and puts it back at the target index: zero, uno, two becomes uno, two,
  // zero. Exchange below swaps two items and leaves the rest in place.
  list.Move(0, 2);
  EXPECT_EQ(Lines(list), (Strings{"uno", "two", "zero"}));
  EXPECT_EQ(list.GetObject(2), Token(9));
  list.Exchange(0, 1);
  EXPECT_EQ(Lines(list), (Strings{"two", "uno", "zero"}));
  EXPECT_EQ(list.GetObject(0), Token(2));
  EXPECT_EQ(list.GetObject(1), Token(1));
}

TEST(StringListTest, SortedListKeepsOrderOnAdd) {
  TStringList list;
  // From here Add returns the place the order demands, not the end: "c" goes in front of "m" at 0,
  // "x" lands at 2, and "d" at 1 between "c" and "m".
  list.SetSorted(true);
  EXPECT_EQ(list.Add("m"), 0);
  EXPECT_EQ(list.Add("c"), 0);
  EXPECT_EQ(list.AddObject("x", Token(3)), 2);
  EXPECT_EQ(list.Add("d"), 1);
  EXPECT_EQ(list.Add("B"), 0) << "byte order: upper case first";
  EXPECT_EQ(Lines(list), (Strings{"B", "c", "d", "m", "x"}));
  EXPECT_EQ(list.GetObject(4), Token(3));

  EXPECT_EQ(list.Add("d"), 2) << "dupIgnore answers the existing index";
  EXPECT_EQ(list.GetCount(), 5);
  int at = -1;
  EXPECT_TRUE(list.Find("m", at));
  EXPECT_EQ(at, 3);
  // A failed Find still reports an index: "e" belongs after "d" at 2 and before "m", so it answers
  // 3.
  EXPECT_FALSE(list.Find("e", at));
  EXPECT_EQ(at, 3) << "where it would go";
  EXPECT_EQ(list.IndexOf("x"), 4);
  EXPECT_EQ(list.IndexOf("y"), -1);

  EXPECT_EQ(ErrorOf([&] { list.Insert(0, "a"); }), "Operation not allowed on sorted list");
  EXPECT_EQ(ErrorOf([&] { list.Put(0, "a"); }), "Operation not allowed on sorted list");
  list.SetDuplicates(dupError);
  EXPECT_EQ(ErrorOf([&] { list.Add("c"); }), "String list does not allow duplicates");
  // With duplicates accepted, the second "c" is stored next to the first. The refused Add before
  // it left no trace.
  list.SetDuplicates(dupAccept);
  list.Add("c");
  EXPECT_EQ(Lines(list), (Strings{"B", "c", "c", "d", "m", "x"}));
}

TEST(StringListTest, SortingAnExistingListCarriesObjects) {
  TStringList list;
  list.AddObject("pear", Token(1));
  list.AddObject("apple", Token(2));
  list.AddObject("fig", Token(3));
  // Switching sorting on orders the strings already present at once. "apple" came second with
  // Token(2) and must bring it along to index 0.
  list.SetSorted(true);
  EXPECT_EQ(Lines(list), (Strings{"apple", "fig", "pear"}));
  EXPECT_EQ(list.GetObject(0), Token(2));
  EXPECT_EQ(list.GetObject(2), Token(1));
}

TEST(StringListTest, CaseInsensitiveWhenAsked) {
  TStringList list;
  list.Add("Beta");
  list.Add("alpha");
  list.SetCaseSensitive(false);
  EXPECT_EQ(list.IndexOf("BETA"), 0);
  // The sort ignores case as well: byte order would put "Beta" before "alpha". "ALPHA" then counts
  // as a duplicate of "alpha", so Add answers 0 and the count stays 2.
  list.SetSorted(true);
  EXPECT_EQ(Lines(list), (Strings{"alpha", "Beta"}));
  EXPECT_EQ(list.Add("ALPHA"), 0);
  EXPECT_EQ(list.GetCount(), 2);
}

TEST(StringListTest, AssignCopiesStringsAndObjects) {
  TStringList src;
  src.AddObject("b", Token(1));
  src.AddObject("a", Token(2));
  TStringList dst;
  dst.Add("old");
  dst.Assign(&src);
  EXPECT_EQ(Lines(dst), (Strings{"b", "a"}));
  EXPECT_EQ(dst.GetObject(0), Token(1));
  EXPECT_EQ(dst.GetObject(1), Token(2));
  EXPECT_TRUE(dst.Equals(&src));

  dst.Put(0, "changed");
  EXPECT_EQ(src.Get(0), "b") << "the copies are independent";

  TStringList sorted;
  sorted.SetSorted(true);
  // The target keeps its own sorting: b, a arrives as a, b, and Token(2) follows its string "a" to
  // index 0.
  sorted.Assign(&src);
  EXPECT_EQ(Lines(sorted), (Strings{"a", "b"}));
  EXPECT_EQ(sorted.GetObject(0), Token(2));

  // Clearing the target before copying would empty the source here, as both are the same list.
  src.Assign(&src);
  EXPECT_EQ(Lines(src), (Strings{"b", "a"})) << "assigning a list to itself keeps it";
  EXPECT_THROW(src.Assign(nullptr), EConvertError);
}

TEST(StringListTest, TextJoinsAndSplitsLines) {
  TStringList list;
  // CR LF, LF and a lone CR each end one line. The break at the very end closes "five" and opens
  // no sixth line, while the doubled LF does give an empty one.
  list.SetText("one\r\ntwo\n\nfour\rfive\n");
  EXPECT_EQ(Lines(list), (Strings{"one", "two", "", "four", "five"}));
  EXPECT_EQ(list.GetText(), "one\ntwo\n\nfour\nfive\n");
  list.SetText("");
  EXPECT_EQ(list.GetCount(), 0);
  list.SetText("no break");
  EXPECT_EQ(Lines(list), (Strings{"no break"}));
  list.SetText("\n");
  EXPECT_EQ(Lines(list), (Strings{""}));
  // Items with a comma, space or quote come out quoted with inner quotes doubled, an empty item
  // becomes a bare pair of quotes, and "plain" stays as it is.
  list.SetText("a, b\n\"q\"\n\nplain");
  EXPECT_EQ(list.GetCommaText(), "\"a, b\",\"\"\"q\"\"\",\"\",plain");
}

TEST(StringListTest, OnChangeFiresPerChangeOrOncePerUpdate) {
  TStringList list;
  int changes = 0;
  int countSeen = -1;
  // The cast relies on the event passing the list itself as its sender.
  list.OnChange = [&](TObject* sender) {
    ++changes;
    countSeen = static_cast<TStringList*>(sender)->GetCount();
  };
  list.Add("a");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(countSeen, 1) << "fired after the change";
  list.Insert(0, "b");
  list.Put(0, "c");
  list.PutObject(0, Token(1));
  list.Delete(1);
  EXPECT_EQ(changes, 5);

  list.BeginUpdate();
  list.BeginUpdate();
  // Updates nest: both adds are held back until the outer EndUpdate, which fires once. By then the
  // list holds c, x and y.
  list.Add("x");
  list.Add("y");
  list.EndUpdate();
  EXPECT_EQ(changes, 5) << "still inside the outer update";
  list.EndUpdate();
  EXPECT_EQ(changes, 6);
  EXPECT_EQ(countSeen, 3);

  list.BeginUpdate();
  list.EndUpdate();
  EXPECT_EQ(changes, 6) << "an update that changed nothing stays quiet";
  // If the count could fall below zero, the next BeginUpdate would only bring it back to zero and
  // hold nothing back.
  list.EndUpdate();
  EXPECT_EQ(list.GetUpdateCount(), 0) << "an unmatched EndUpdate is ignored";

  // Replacing the whole content counts as one change, however many lines come in. Assign below
  // does the same.
  list.SetText("1\n2\n3\n");
  EXPECT_EQ(changes, 7);
  list.Clear();
  list.Clear();
  EXPECT_EQ(changes, 8) << "clearing an empty list is no change";

  TStringList src;
  src.Add("p");
  src.Add("q");
  list.Assign(&src);
  EXPECT_EQ(changes, 9);
}

TEST(StringListTest, FailedChangeInsideUpdateStillEndsIt) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  list.SetSorted(true);
  list.Add("a");
  TStringList src;
  src.Add("a");
  list.SetDuplicates(dupError);
  // The duplicate "a" raises in the middle of AddStrings, after its update has begun. The update
  // must still be closed, or the later Add("b") would stay quiet and the total would be 1 instead
  // of 2.
  EXPECT_THROW(list.AddStrings(&src), EStringListError);
  EXPECT_EQ(list.GetUpdateCount(), 0);
  list.Add("b");
  EXPECT_EQ(changes, 2);
}
