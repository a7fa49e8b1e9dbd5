/*
 * Records gather as CSV text in memory, and Write puts it all out at once, replacing the file's
 * old contents.
 */
#include "TCsvFile.h"

#include <fstream>

namespace {

std::string Quoted(const std::string& Field) {
  if (Field.find_first_of(",\"\r\n") == std::string::npos) return Field;
  std::string out = "\"";
  // For example, a"b comes out as "a""b".
  for (char c : Field) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

}  // namespace

void TCsvFile::AddRecord(const std::vector<std::string>& Fields) {
  for (std::size_t i = 0; i < Fields.size(); ++i) FText += (i ? "," : "") + Quoted(Fields[i]);
  FText += "\n";
}

bool TCsvFile::Write(const std::string& Path) const {
  // Binary mode keeps "\n" from becoming "\r\n" on Windows.
  std::ofstream out(Path, std::ios::binary | std::ios::trunc);
  return out && out.write(FText.data(), static_cast<std::streamsize>(FText.size()));
}
