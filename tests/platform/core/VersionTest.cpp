// The library's version: what it reports is the project's one version
// number, as CMakeLists.txt declares it, and as the README names it.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "drawgridse/platform/core/DrawGridSEVersion.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The VERSION of project(DrawGridSE ...) in CMakeLists.txt.
std::string DeclaredVersion() {
  const std::string cmake = ReadFile(std::string(DGSE_SOURCE_DIR) + "/CMakeLists.txt");
  std::smatch m;
  if (!std::regex_search(cmake, m, std::regex(R"(project\(DrawGridSE\s+VERSION\s+([0-9]+\.[0-9]+\.[0-9]+))")))
    return {};
  return m[1];
}

TEST(VersionTest, TheLibraryReportsTheDeclaredVersion) {
  const std::string declared = DeclaredVersion();
  ASSERT_FALSE(declared.empty()) << "no project(DrawGridSE VERSION x.y.z) in CMakeLists.txt";
  EXPECT_EQ(std::string(DrawGridSEVersion()), declared);
  EXPECT_EQ(std::string(DGSE_VERSION), declared);
  EXPECT_EQ(std::to_string(DGSE_VERSION_MAJOR) + "." + std::to_string(DGSE_VERSION_MINOR) + "." +
                std::to_string(DGSE_VERSION_PATCH),
            declared);
}

TEST(VersionTest, TheReadmeNamesTheVersion) {
  const std::string readme = ReadFile(std::string(DGSE_SOURCE_DIR) + "/README.md");
  EXPECT_NE(readme.find("Version " + DeclaredVersion() + "."), std::string::npos)
      << "README.md should say \"Version " << DeclaredVersion() << ".\"";
}

}  // namespace
