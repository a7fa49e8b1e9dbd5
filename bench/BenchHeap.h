#pragma once
// The allocator's own count of the heap in use, for the memory figures:
// bytes handed out from the arenas plus the blocks it mapped on their own.
#include <malloc.h>

#include <cstddef>

namespace BenchHeap {

inline std::size_t HeapInUse() {
  const struct mallinfo2 Info = mallinfo2();
  return Info.uordblks + Info.hblkhd;
}

}  // namespace BenchHeap
