/*
 * Candidates go through the caller's predicate and replace the list only when it answers true, so
 * the result is a list seen to fail or the input, which is not itself replayed.
 */
#include "reliability/TActionShrinker.h"

#include <algorithm>

bool TActionShrinker::Fails(const TActionList& Steps) {
  // A spent budget counts as no failure, so an untested candidate is not taken.
  if (FReplays >= FBudget) return false;
  ++FReplays;
  return FFails(Steps);
}

TActionList TActionShrinker::Without(const TActionList& Steps, std::size_t Begin, std::size_t End) {
  TActionList Out(Steps.begin(), Steps.begin() + static_cast<std::ptrdiff_t>(Begin));
  Out.insert(Out.end(), Steps.begin() + static_cast<std::ptrdiff_t>(End), Steps.end());
  return Out;
}

// Zeller's ddmin: try each of n chunks alone, then each complement; on
// success go on from the smaller list, else split finer, until the chunks
// are single steps.
TActionList TActionShrinker::Shrink(TActionList Steps) {
  std::size_t Chunks = 2;
  while (Steps.size() >= 2 && FReplays < FBudget) {
    const std::size_t Size = Steps.size();
    Chunks = std::min(Chunks, Size);
    bool Reduced = false;
    for (std::size_t i = 0; i < Chunks && !Reduced; ++i) {
      // Chunks is at most Size, so none is empty: 5 steps in 2 chunks give [0, 2) and [2, 5).
      const std::size_t Begin = i * Size / Chunks;
      const std::size_t End = (i + 1) * Size / Chunks;
      TActionList Part(Steps.begin() + static_cast<std::ptrdiff_t>(Begin),
                       Steps.begin() + static_cast<std::ptrdiff_t>(End));
      // Of two chunks, each is the other's complement, which the next loop tries anyway.
      if (Chunks > 2 && Fails(Part)) {
        Steps = Part;
        Chunks = 2;
        Reduced = true;
      }
    }
    for (std::size_t i = 0; i < Chunks && !Reduced; ++i) {
      const std::size_t Begin = i * Size / Chunks;
      const std::size_t End = (i + 1) * Size / Chunks;
      TActionList Rest = Without(Steps, Begin, End);
      if (Fails(Rest)) {
        Steps = Rest;
        // One chunk fewer keeps the chunk size about the same.
        Chunks = std::max<std::size_t>(Chunks - 1, 2);
        Reduced = true;
      }
    }
    if (Reduced) continue;
    if (Chunks >= Size) break;
    Chunks = std::min(Chunks * 2, Size);
  }
  return Steps;
}
