#include "engine/storage/install_dir.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace eng {
namespace {

namespace fs = std::filesystem;

class InstallDir : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("calmora_install_dir_" + std::to_string(::getpid()));
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path file(const std::string& relative) {
    fs::path p = root_ / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
    return p;
  }
  fs::path root_;
};

TEST_F(InstallDir, FindsTheShareFolderAsAnInstallOrABuildTreeLaysItOut) {
  struct Case {
    const char* marker;       // created under root
    const char* executable;   // relative to root
    const char* expected;     // relative to root; empty when nothing should be found
  };
  const Case cases[] = {
      {"usr/share/calmora/docs/a.json", "usr/bin/calmora", "usr/share/calmora"},
      {"build/share/calmora/docs/a.json", "build/desktop/calmora", "build/share/calmora"},
      {"build/share/calmora/docs/a.json", "build/tests/engine/test_x", "build/share/calmora"},
      // Another program's folder, or one without the marker, is not ours.
      {"usr/share/other/docs/a.json", "usr/bin/calmora", ""},
      {"usr/share/calmora/else/a.json", "usr/bin/calmora", ""},
      // Too far above the program to be its own.
      {"share/calmora/docs/a.json", "a/b/c/d/e/calmora", ""},
  };
  for (const auto& c : cases) {
    fs::remove_all(root_);
    file(c.marker);
    fs::path exe = file(c.executable);
    fs::path want = *c.expected ? root_ / c.expected : fs::path();
    EXPECT_EQ(findShareDir(exe, "calmora", "docs"), want) << c.marker << " from " << c.executable;
  }
  // The installed layout wins over a build tree further up.
  fs::remove_all(root_);
  file("build/share/calmora/docs/a.json");
  file("build/out/share/calmora/docs/a.json");
  EXPECT_EQ(findShareDir(file("build/out/bin/calmora"), "calmora", "docs"), root_ / "build/out/share/calmora");
}

TEST_F(InstallDir, NothingFromNoExecutableOrTheRoot) {
  EXPECT_TRUE(findShareDir({}, "calmora", "docs").empty());
  EXPECT_TRUE(findShareDir("/calmora", "calmora", "no-such-marker-here").empty());
  EXPECT_FALSE(executablePath().empty());
  EXPECT_TRUE(fs::exists(executablePath()));
}

}  // namespace
}  // namespace eng
