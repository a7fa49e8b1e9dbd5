/*
 * Keeps text widths in a set-associative table of two parallel arrays, hashes and entries. Find
 * and Add hash the pair, take a set from the hash's low bits and let Locate search that set's
 * slots. Only Find advances FClock, so an entry added after a miss carries that miss's stamp, and
 * Victim weighs ages in look-ups.
 */
#include "drawgridse/platform/graphics/TTextWidthCache.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace dgse {

// SetOf masks with FSets - 1, so the set count must be a power of two: a capacity of 100 gives 100
// / 16 = 6, rounded down to 4 sets, or 64 entries.
TTextWidthCache::TTextWidthCache(std::size_t Capacity)
    : FSets(std::bit_floor(std::max<std::size_t>(1, Capacity / kWays))),
      FWays(std::clamp<std::size_t>(Capacity, 1, kWays)) {}

// The text's own hash, told apart by face and mixed so that the low bits,
// which pick the set, depend on all of it.
std::uint64_t TTextWidthCache::HashOf(const TFontFace* Face, std::string_view Text) {
  std::uint64_t h = std::hash<std::string_view>()(Text);
  h ^= static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(Face)) * 0x9E3779B97F4A7C15ull;
  h ^= h >> 31;
  h *= 0xBF58476D1CE4E5B9ull;
  h ^= h >> 29;
  return h ? h : 1;
}

std::ptrdiff_t TTextWidthCache::Locate(std::size_t Set, std::uint64_t Hash, const TFontFace* Face,
                                       std::string_view Text) const {
  // Forget and Clear leave the face and text in a freed entry; the hash test keeps those from
  // matching, as HashOf never returns 0.
  for (std::size_t i = Set; i < Set + FWays; ++i)
    if (FHashes[i] == Hash && FEntries[i].Face == Face && FEntries[i].Text == Text)
      return static_cast<std::ptrdiff_t>(i);
  return -1;
}

int TTextWidthCache::Find(const TFontFace* Face, std::string_view Text) {
  ++FClock;
  if (Text.size() > kMaxTextLength || FHashes.empty()) {
    ++FMisses;
    return -1;
  }
  const std::uint64_t hash = HashOf(Face, Text);
  const std::ptrdiff_t at = Locate(SetOf(hash), hash, Face, Text);
  if (at < 0) {
    ++FMisses;
    return -1;
  }
  ++FHits;
  TEntry& e = FEntries[static_cast<std::size_t>(at)];
  e.Stamp = FClock;
  e.Found = true;
  return e.Width;
}

// The entry of a full set that makes room (see the header).
std::size_t TTextWidthCache::Victim(std::size_t Set) const {
  const std::uint64_t horizon = kStaleAfter * GetCapacity();
  // Until the clock passes the horizon (4 x 16384 = 65536 look-ups by default) nothing is stale; a
  // plain subtraction would wrap and make every entry so.
  const std::uint64_t staleBefore = FClock > horizon ? FClock - horizon : 0;
  // Set + FWays, one past the set, stands for "none found".
  std::size_t stale = Set + FWays, fresh = Set + FWays, oldest = Set;
  for (std::size_t i = Set; i < Set + FWays; ++i) {
    const TEntry& e = FEntries[i];
    if (e.Stamp < staleBefore && (stale == Set + FWays || e.Stamp < FEntries[stale].Stamp)) stale = i;
    if (!e.Found && (fresh == Set + FWays || e.Stamp > FEntries[fresh].Stamp)) fresh = i;
    if (e.Stamp < FEntries[oldest].Stamp) oldest = i;
  }
  if (stale < Set + FWays) return stale;
  if (fresh < Set + FWays) return fresh;
  return oldest;
}

void TTextWidthCache::Add(const TFontFace* Face, std::string_view Text, int Width) {
  if (Text.size() > kMaxTextLength) return;
  if (FHashes.empty()) {
    FHashes.assign(GetCapacity(), 0);
    FEntries.resize(GetCapacity());
  }
  const std::uint64_t hash = HashOf(Face, Text);
  const std::size_t set = SetOf(hash);
  if (const std::ptrdiff_t at = Locate(set, hash, Face, Text); at >= 0) {
    FEntries[static_cast<std::size_t>(at)].Width = Width;
    return;
  }
  const auto begin = FHashes.begin() + static_cast<std::ptrdiff_t>(set);
  const auto free = std::find(begin, begin + static_cast<std::ptrdiff_t>(FWays), 0u);
  std::size_t at = set + static_cast<std::size_t>(free - begin);
  // A replaced entry leaves the count as it is; only filling a free slot raises it.
  if (at == set + FWays) at = Victim(set);
  else ++FCount;
  FHashes[at] = hash;
  TEntry& e = FEntries[at];
  e.Face = Face;
  e.Stamp = FClock;
  e.Width = Width;
  e.Found = false;
  e.Text.assign(Text);
}

void TTextWidthCache::Forget(const TFontFace* Face) {
  for (std::size_t i = 0; i < FHashes.size(); ++i)
    if (FHashes[i] != 0 && FEntries[i].Face == Face) {
      FHashes[i] = 0;
      --FCount;
    }
}

void TTextWidthCache::Clear() {
  // FClock runs on and the arrays keep their room; the zeroed hashes alone free the entries.
  std::fill(FHashes.begin(), FHashes.end(), 0);
  FCount = 0;
  FHits = 0;
  FMisses = 0;
}

}  // namespace dgse
