// The README's host program is the example that HostExampleTest compiles and
// runs; this keeps the two copies from drifting apart.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The lines between the markers of the test source, as they stand in the
// README's main(): both are indented by two blanks.
std::string ExampleBlock(const std::string& source) {
  const std::string begin = "// README-EXAMPLE-BEGIN\n";
  const std::string end = "// README-EXAMPLE-END";
  const auto from = source.find(begin);
  const auto to = source.find(end);
  if (from == std::string::npos || to == std::string::npos || to < from) return {};
  std::string block = source.substr(from + begin.size(), to - from - begin.size());
  return block.substr(0, block.find_last_not_of(' ') + 1);
}

}  // namespace

TEST(ReadmeSync, HostProgramMatchesTheCompiledExample) {
  const std::string readme = ReadFile(std::string(DGSE_SOURCE_DIR) + "/README.md");
  const std::string source = ReadFile(std::string(DGSE_SOURCE_DIR) + "/tests/host/HostExampleTest.cpp");
  const std::string block = ExampleBlock(source);
  ASSERT_FALSE(block.empty()) << "markers missing in HostExampleTest.cpp";
  EXPECT_NE(readme.find(block), std::string::npos)
      << "README.md's host program differs from tests/host/HostExampleTest.cpp; copy the block again";
}
