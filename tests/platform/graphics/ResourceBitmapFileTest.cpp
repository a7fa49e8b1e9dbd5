// The committed bitmap files of resources/ carry the standard 16-colour
// palette entry for entry, so that an index written by another tool (silver
// is 7, grey is 8) means the same colour in them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ResourceBitmapFiles, CarryTheStandardSixteenColourPalette) {
  // (red, green, blue) of each index.
  constexpr std::array<std::array<std::uint8_t, 3>, 16> kStandard = {{
      {0x00, 0x00, 0x00},
      {0x80, 0x00, 0x00},
      {0x00, 0x80, 0x00},
      {0x80, 0x80, 0x00},
      {0x00, 0x00, 0x80},
      {0x80, 0x00, 0x80},
      {0x00, 0x80, 0x80},
      {0xC0, 0xC0, 0xC0},
      {0x80, 0x80, 0x80},
      {0xFF, 0x00, 0x00},
      {0x00, 0xFF, 0x00},
      {0xFF, 0xFF, 0x00},
      {0x00, 0x00, 0xFF},
      {0xFF, 0x00, 0xFF},
      {0x00, 0xFF, 0xFF},
      {0xFF, 0xFF, 0xFF},
  }};
  const char* names[] = {"CHKBOXCHECK", "CHKBOXCHECKGRAY", "CHKBOXUNCHECK", "CHKBOXUNCHECKGRAY",
                         "PLUSKASTEN",  "PLUSKASTENGRAY",  "MINUSKASTEN",   "MINUSKASTENGRAY"};
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const auto bytes = ReadBytes(std::string(DGSE_SOURCE_DIR) + "/resources/" + name + ".bmp");
    ASSERT_GE(bytes.size(), 54u + 16u * 4u);
    ASSERT_EQ(bytes[14], 40) << "a BITMAPINFOHEADER, the palette right after it";
    ASSERT_EQ(bytes[28], 4) << "bits per pixel";
    for (int i = 0; i < 16; ++i) {
      const std::uint8_t* q = &bytes[54 + 4 * static_cast<std::size_t>(i)];  // blue, green, red, 0
      EXPECT_EQ((std::array<std::uint8_t, 4>{q[2], q[1], q[0], q[3]}),
                (std::array<std::uint8_t, 4>{kStandard[i][0], kStandard[i][1], kStandard[i][2], 0}))
          << "palette index " << i;
    }
  }
}

}  // namespace
