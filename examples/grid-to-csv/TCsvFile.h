#pragma once
// TCsvFile: records written as comma-separated values: a field with a
// comma, a quote or a line break is quoted, its quotes doubled (RFC 4180);
// one record a line.
#include <string>
#include <vector>

class TCsvFile {
public:
  void AddRecord(const std::vector<std::string>& Fields);
  // Writes the records; false when the file cannot be written.
  bool Write(const std::string& Path) const;

private:
  std::string FText;
};
