#pragma once
// TTextWidthCache: (face, text) -> pixel width, so that measuring the same
// texts again (button and check-box captions, hints, a host's own OnDrawCell
// measuring what it shows) is a look-up.
//
// Sized for the texts of a large view: a 3840 x 2160 view of 100 x 20-pixel
// cells shows some 4 100 texts, and the cache holds four times that. The
// entries lie in sets of kWays, a text's set chosen by its hash, so a look-up
// reads one set and allocates nothing.
//
// It cannot thrash. When a text comes to a full set, the entry that makes
// room is
//   1. the oldest one not looked up in the last kStaleAfter x capacity
//      look-ups (texts no longer in use leave first);
//   2. else the newest entry never found since it came (texts measured
//      once make room for one another, not for texts in steady use);
//   3. else the least recently found.
// So a burst of one-off texts passes without pushing out a view's texts, and
// texts cycled through in numbers beyond the capacity keep the share that
// settled in their sets, instead of each new one pushing out the oldest and
// no look-up ever hitting (as any least-recently-used scheme does then).
//
// Only texts of up to kMaxTextLength bytes are kept: a longer one is hashed
// no faster than it is measured, and keeping it would let one text take the
// room of thousands. Find answers -1 for it without hashing it, and Add
// leaves it out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dgse {

struct TFontFace;

class TTextWidthCache {
public:
  static constexpr std::size_t kMaxTextLength = 256;
  static constexpr std::size_t kDefaultCapacity = 16384;
  static constexpr std::size_t kWays = 16;
  static constexpr std::size_t kStaleAfter = 4;

  // Capacity is rounded down to whole sets (a power of two of them); a
  // capacity below kWays is one set of that many entries.
  explicit TTextWidthCache(std::size_t Capacity = kDefaultCapacity);

  // The cached width, or -1 when the pair has not been measured.
  int Find(const TFontFace* Face, std::string_view Text);
  void Add(const TFontFace* Face, std::string_view Text, int Width);
  // Drops every width of Face, for a face about to go.
  void Forget(const TFontFace* Face);
  void Clear();

  std::size_t GetCount() const { return FCount; }
  std::size_t GetCapacity() const { return FSets * FWays; }
  std::size_t GetHits() const { return FHits; }
  std::size_t GetMisses() const { return FMisses; }

private:
  struct TEntry {
    const TFontFace* Face = nullptr;
    std::uint64_t Stamp = 0;  // the look-up that last found it, or the one before it came
    int Width = 0;
    bool Found = false;  // found since it came
    std::string Text;    // its room is kept when the entry is replaced
  };

  static std::uint64_t HashOf(const TFontFace* Face, std::string_view Text);
  // The entry of the pair in its set, or -1; Set is the set's first index.
  std::ptrdiff_t Locate(std::size_t Set, std::uint64_t Hash, const TFontFace* Face, std::string_view Text) const;
  std::size_t SetOf(std::uint64_t Hash) const { return (Hash & (FSets - 1)) * FWays; }
  std::size_t Victim(std::size_t Set) const;

  std::size_t FSets;
  std::size_t FWays;
  // Both made on the first Add: a program that never measures twice pays
  // nothing. A hash of 0 marks a free entry.
  std::vector<std::uint64_t> FHashes;
  std::vector<TEntry> FEntries;
  std::uint64_t FClock = 0;  // counts the look-ups
  std::size_t FCount = 0;
  std::size_t FHits = 0;
  std::size_t FMisses = 0;
};

}  // namespace dgse
