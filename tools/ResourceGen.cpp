// dgse_resgen: build-time tool for the component library's resources.
//
//   dgse_resgen bitmaps SOURCE.txt OUTDIR
//       Reads the readable bitmap source (colour letters, then one block per
//       bitmap with one character per pixel) and writes OUTDIR/NAME.bmp for
//       each block: an uncompressed 4-bit BMP on the standard 16-colour
//       palette, rows bottom-up as the format stores them.
//   dgse_resgen embed OUT.cpp FILE...
//       Writes a C++ source holding the bytes of each FILE and defining
//       RegisterDrawGridSEResources (grid/DrawGridSEResources.h), which
//       registers them once as resources of the module under the file's
//       name without its extension (upper case). The grid's constructor
//       calls it; the source calls it at start-up too.
//
// Exit status 0 on success, 1 with a message on stderr otherwise.
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// The standard 16-colour palette, as (red, green, blue): the dark colours,
// silver at 7, grey at 8, then the bright ones, in the order Windows gives it.
constexpr std::array<std::array<std::uint8_t, 3>, 16> kPalette = {{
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

struct TSourceBitmap {
  std::string Name;
  int Width = 0;
  int Height = 0;
  std::vector<std::vector<int>> Rows;  // palette indices, top row first
};

[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) Fail("cannot write " + path);
}

std::vector<TSourceBitmap> ParseSource(const std::string& text) {
  std::map<char, int> colours;
  std::vector<TSourceBitmap> bitmaps;
  TSourceBitmap* open = nullptr;
  std::istringstream lines(text);
  std::string line;
  int lineNo = 0;
  auto where = [&] { return "line " + std::to_string(lineNo) + ": "; };
  while (std::getline(lines, line)) {
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (open) {
      if (line == "end") {
        if (static_cast<int>(open->Rows.size()) != open->Height) Fail(where() + open->Name + " has too few rows");
        open = nullptr;
        continue;
      }
      if (static_cast<int>(line.size()) != open->Width)
        Fail(where() + "row is not " + std::to_string(open->Width) + " wide");
      if (static_cast<int>(open->Rows.size()) == open->Height) Fail(where() + open->Name + " has too many rows");
      std::vector<int> row;
      for (char c : line) {
        auto it = colours.find(c);
        if (it == colours.end()) Fail(where() + "unknown colour letter '" + std::string(1, c) + "'");
        row.push_back(it->second);
      }
      open->Rows.push_back(row);
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (keyword == "colour") {
      std::string letter;
      int index = -1;
      words >> letter >> index;
      if (letter.size() != 1 || index < 0 || index > 15)
        Fail(where() + "colour needs a letter and an index 0..15");
      colours[letter[0]] = index;
    } else if (keyword == "bitmap") {
      TSourceBitmap b;
      words >> b.Name >> b.Width >> b.Height;
      if (b.Name.empty() || b.Width <= 0 || b.Height <= 0)
        Fail(where() + "bitmap needs a name, a width and a height");
      bitmaps.push_back(b);
      open = &bitmaps.back();
    } else {
      Fail(where() + "unknown keyword '" + keyword + "'");
    }
  }
  if (open) Fail(open->Name + " has no end");
  return bitmaps;
}

void Put16(std::string& s, unsigned v) {
  s += static_cast<char>(v & 0xFF);
  s += static_cast<char>((v >> 8) & 0xFF);
}

void Put32(std::string& s, std::uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

std::string EncodeBmp4(const TSourceBitmap& b) {
  const std::uint32_t rowBytes = ((static_cast<std::uint32_t>(b.Width) * 4 + 31) / 32) * 4;
  const std::uint32_t imageSize = rowBytes * static_cast<std::uint32_t>(b.Height);
  const std::uint32_t offset = 14 + 40 + 16 * 4;
  std::string s;
  s += "BM";  // BITMAPFILEHEADER
  Put32(s, offset + imageSize);
  Put32(s, 0);
  Put32(s, offset);
  Put32(s, 40);  // BITMAPINFOHEADER
  Put32(s, static_cast<std::uint32_t>(b.Width));
  Put32(s, static_cast<std::uint32_t>(b.Height));  // positive: bottom-up
  Put16(s, 1);                                     // planes
  Put16(s, 4);                                     // bits per pixel
  Put32(s, 0);                                     // BI_RGB
  Put32(s, imageSize);
  Put32(s, 0);  // pixels per metre, x and y: unspecified
  Put32(s, 0);
  Put32(s, 16);  // colours used
  Put32(s, 0);   // all important
  for (const auto& c : kPalette) {
    s += static_cast<char>(c[2]);
    s += static_cast<char>(c[1]);
    s += static_cast<char>(c[0]);
    s += '\0';
  }
  for (int y = b.Height - 1; y >= 0; --y) {
    std::string row(rowBytes, '\0');
    for (int x = 0; x < b.Width; ++x) {
      const int index = b.Rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      auto& byte = row[static_cast<std::size_t>(x / 2)];
      byte = static_cast<char>(static_cast<unsigned char>(byte) | (x % 2 == 0 ? index << 4 : index));
    }
    s += row;
  }
  return s;
}

std::string BaseName(const std::string& path) {
  const auto slash = path.find_last_of("/\\");
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  if (dot != std::string::npos) name.erase(dot);
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::string EmbedSource(const std::vector<std::string>& files) {
  std::ostringstream out;
  out << "// Generated by dgse_resgen from the files in resources/; do not edit.\n"
      << "#include \"drawgridse/grid/DrawGridSEResources.h\"\n"
      << "#include \"drawgridse/platform/graphics/Resources.h\"\n\nnamespace dgse {\nnamespace {\n\n";
  std::vector<std::string> names;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const std::string bytes = ReadFile(files[i]);
    names.push_back(BaseName(files[i]));
    out << "// " << names.back() << "\nconst unsigned char kResource" << i << "[] = {";
    for (std::size_t k = 0; k < bytes.size(); ++k) {
      if (k % 16 == 0) out << "\n   ";
      char hex[8];
      std::snprintf(hex, sizeof hex, " 0x%02X,", static_cast<unsigned char>(bytes[k]));
      out << hex;
    }
    out << "\n};\n\n";
  }
  out << "}  // namespace\n\nvoid RegisterDrawGridSEResources() {\n"
      << "  static const bool registered = [] {\n";
  for (std::size_t i = 0; i < names.size(); ++i)
    out << "    RegisterResource(HInstance, \"" << names[i] << "\", kResource" << i << ", sizeof kResource" << i
        << ");\n";
  out << "    return true;\n  }();\n  (void)registered;\n}\n\n"
      << "namespace {\n\n"
      << "// The module's resources exist from start-up. What keeps this file in\n"
      << "// the program is the grid constructor's call, not this initialiser.\n"
      << "const bool kRegisteredAtStartUp = (RegisterDrawGridSEResources(), true);\n\n"
      << "}  // namespace\n}  // namespace dgse\n";
  return out.str();
}

int Run(const std::vector<std::string>& args) {
  if (args.size() == 3 && args[0] == "bitmaps") {
    for (const TSourceBitmap& b : ParseSource(ReadFile(args[1])))
      WriteFile(args[2] + "/" + b.Name + ".bmp", EncodeBmp4(b));
    return 0;
  }
  if (args.size() >= 2 && args[0] == "embed") {
    WriteFile(args[1], EmbedSource(std::vector<std::string>(args.begin() + 2, args.end())));
    return 0;
  }
  std::cerr << "usage: dgse_resgen bitmaps SOURCE.txt OUTDIR | embed OUT.cpp FILE...\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run(std::vector<std::string>(argv + 1, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "dgse_resgen: " << e.what() << "\n";
    return 1;
  }
}
