#pragma once
// TTextWidthCache: (face, text) -> pixel width, so that measuring the same
// texts again (column fitting measures every cell on every paint) is a
// look-up.
//
// Bounded with two generations: new entries go into the young map; when it
// is full the old map is dropped and the young one becomes old. A hit in the
// old map is copied into the young one, so texts in steady use survive every
// turnover and memory never exceeds two generations.
//
// Only texts of up to kMaxTextLength bytes are kept: a longer one is hashed
// no faster than it is measured, and keeping it would let one text take the
// room of thousands. Find answers -1 for it without hashing it, and Add
// leaves it out.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace dgse {

struct TFontFace;

class TTextWidthCache {
public:
  static constexpr std::size_t kMaxTextLength = 256;

  explicit TTextWidthCache(std::size_t GenerationSize = 8192) : FGenerationSize(GenerationSize) {}

  // The cached width, or -1 when the pair has not been measured.
  int Find(const TFontFace* Face, std::string_view Text);
  void Add(const TFontFace* Face, std::string_view Text, int Width);
  // Drops every width of Face, for a face about to go.
  void Forget(const TFontFace* Face);
  void Clear();

  std::size_t GetCount() const { return FYoung.size() + FOld.size(); }
  std::size_t GetGenerationSize() const { return FGenerationSize; }
  std::size_t GetHits() const { return FHits; }
  std::size_t GetMisses() const { return FMisses; }

private:
  struct TKey {
    const TFontFace* Face;
    std::string Text;
  };
  struct TKeyView {
    const TFontFace* Face;
    std::string_view Text;
  };
  struct THash {
    using is_transparent = void;
    std::size_t operator()(const TKeyView& k) const noexcept {
      return std::hash<std::string_view>()(k.Text) * 31u + std::hash<const void*>()(k.Face);
    }
    std::size_t operator()(const TKey& k) const noexcept { return (*this)(TKeyView{k.Face, k.Text}); }
  };
  struct TEqual {
    using is_transparent = void;
    static TKeyView View(const TKey& k) { return {k.Face, k.Text}; }
    static TKeyView View(const TKeyView& k) { return k; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const noexcept {
      return View(a).Face == View(b).Face && View(a).Text == View(b).Text;
    }
  };
  using TMap = std::unordered_map<TKey, int, THash, TEqual>;

  void Insert(const TFontFace* Face, std::string_view Text, int Width);

  std::size_t FGenerationSize;
  TMap FYoung;
  TMap FOld;
  std::size_t FHits = 0;
  std::size_t FMisses = 0;
};

}  // namespace dgse
