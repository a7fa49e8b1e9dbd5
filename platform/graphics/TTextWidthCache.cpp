#include "drawgridse/platform/graphics/TTextWidthCache.h"

namespace dgse {

int TTextWidthCache::Find(const TFontFace* Face, std::string_view Text) {
  if (Text.size() > kMaxTextLength) {
    ++FMisses;
    return -1;
  }
  const TKeyView key{Face, Text};
  if (auto it = FYoung.find(key); it != FYoung.end()) {
    ++FHits;
    return it->second;
  }
  if (auto it = FOld.find(key); it != FOld.end()) {
    ++FHits;
    const int width = it->second;
    Insert(Face, Text, width);
    return width;
  }
  ++FMisses;
  return -1;
}

void TTextWidthCache::Add(const TFontFace* Face, std::string_view Text, int Width) {
  if (Text.size() > kMaxTextLength) return;
  Insert(Face, Text, Width);
}

void TTextWidthCache::Insert(const TFontFace* Face, std::string_view Text, int Width) {
  if (FYoung.size() >= FGenerationSize) {
    FOld = std::move(FYoung);
    FYoung = TMap();
    FYoung.reserve(FGenerationSize);
  }
  FYoung.insert_or_assign(TKey{Face, std::string(Text)}, Width);
}

void TTextWidthCache::Forget(const TFontFace* Face) {
  auto ofFace = [Face](const TMap::value_type& Entry) { return Entry.first.Face == Face; };
  std::erase_if(FYoung, ofFace);
  std::erase_if(FOld, ofFace);
}

void TTextWidthCache::Clear() {
  FYoung.clear();
  FOld.clear();
  FHits = 0;
  FMisses = 0;
}

}  // namespace dgse
