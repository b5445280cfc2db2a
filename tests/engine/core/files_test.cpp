/*
 * Exercises the file helpers on a real file system, with a fresh temporary folder for each fixture
 * test. The write tests check both what a reader gets back and what is left in the folder, so a
 * forgotten temp file shows up in the listing. The later tests cover the rules for names and paths
 * and the order in which PersistentPath picks a data folder, with the environment replaced by a
 * map.
 */
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/persistent_path.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <map>
#include <random>
#include <sys/resource.h>

namespace fs = std::filesystem;
using namespace eng;

namespace {

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // Critical keeps the console quiet, yet the capture still records lower levels. It is shared
    // by the whole process, so it is emptied before each test.
    log::init(log::Level::Critical);
    log::capture().clear();
    // The random number keeps test programs running at the same time out of each other's folders.
    dir_ = fs::temp_directory_path() / ("eng_files_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

using Files = TempDir;

TEST_F(Files, AtomicWriteReplacesAndReadsBack) {
  auto p = dir_ / "data.dat";
  EXPECT_FALSE(files::readAll(p).has_value());
  // The explicit length matters: built from the literal alone, the string would end at the zero
  // byte after one character instead of holding four.
  std::string bytes("a\0b\xff", 4);
  ASSERT_TRUE(files::writeAtomic(p, bytes));
  EXPECT_EQ(files::readAll(p), bytes);
  ASSERT_TRUE(files::writeAtomic(p, "x"));
  EXPECT_EQ(files::readAll(p), "x");
  EXPECT_EQ(files::listFiles(dir_), std::vector<std::string>{"data.dat"});
}

TEST_F(Files, FailedAtomicWriteKeepsOldFileAndLeavesNoTemp) {
  auto p = dir_ / "data.dat";
  ASSERT_TRUE(files::writeAtomic(p, "old content"));
  for (auto step : {files::WriteStep::CreateTemp, files::WriteStep::WriteTemp, files::WriteStep::SyncTemp,
                    files::WriteStep::Rename}) {
    // Without this, the message from the first step would satisfy the log check of the later ones.
    log::capture().clear();
    // Arms a fault for the next writeAtomic only, so it has to be set again on each pass.
    files::failNextAtomicWriteAt(step);
    EXPECT_FALSE(files::writeAtomic(p, "new content that must not appear")) << static_cast<int>(step);
    EXPECT_EQ(files::readAll(p), "old content") << static_cast<int>(step);
    EXPECT_EQ(files::listFiles(dir_), std::vector<std::string>{"data.dat"}) << static_cast<int>(step);
    EXPECT_TRUE(log::capture().contains("Cannot write")) << static_cast<int>(step);
  }
  // The fault is consumed by one call.
  EXPECT_TRUE(files::writeAtomic(p, "next"));
  EXPECT_EQ(files::readAll(p), "next");
}

TEST_F(Files, AtomicWriteDetectsARealShortWrite) {
  // A file size limit makes the kernel refuse the temp write part-way, as a full disk would.
  auto p = dir_ / "data.dat";
  ASSERT_TRUE(files::writeAtomic(p, "old"));
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // The default action of SIGXFSZ ends the process; with the signal ignored, a write past the
  // limit returns an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard limit stays as it was, so the old value can be
  // restored without special rights.
  small.rlim_cur = 1000;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked later, because the limit covers the whole process and would
  // also hit a test report written to a file. Of the 5000 bytes, no more than 1000 fit.
  bool ok = files::writeAtomic(p, std::string(5000, 'z'));
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_FALSE(ok);
  EXPECT_EQ(files::readAll(p), "old");
  EXPECT_EQ(files::listFiles(dir_).size(), 1u);
}

// writeAtomic does not create missing parent folders; callers do that first with
// createDirectories.
TEST_F(Files, AtomicWriteIntoMissingFolderFails) {
  EXPECT_FALSE(files::writeAtomic(dir_ / "nope" / "f.txt", "x"));
  EXPECT_FALSE(files::exists(dir_ / "nope"));
}

// Writing starts at the front and never shortens the file: 3 bytes over 10 leave the last 7 in
// place, while 12 bytes cover all 10 and make the file longer.
TEST_F(Files, WriteNoTruncateKeepsLongerTail) {
  auto p = dir_ / "ads_data.dat";
  ASSERT_TRUE(files::writeNoTruncate(p, "0123456789"));  // creates
  ASSERT_TRUE(files::writeNoTruncate(p, "abc"));
  EXPECT_EQ(files::readAll(p), "abc3456789");
  ASSERT_TRUE(files::writeNoTruncate(p, "ABCDEFGHIJKL"));
  EXPECT_EQ(files::readAll(p), "ABCDEFGHIJKL");
}

TEST_F(Files, ExistsRemoveDirectoriesAndListing) {
  ASSERT_TRUE(files::createDirectories(dir_ / "a" / "b"));
  EXPECT_TRUE(files::createDirectories(dir_ / "a" / "b"));  // already there
  ASSERT_TRUE(files::writeAtomic(dir_ / "a" / "z.txt", "1"));
  ASSERT_TRUE(files::writeAtomic(dir_ / "a" / "m.txt", "2"));
  // The names come back sorted, although z.txt was written first, and the folder b is left out.
  EXPECT_EQ(files::listFiles(dir_ / "a"), (std::vector<std::string>{"m.txt", "z.txt"}));  // no folders
  EXPECT_TRUE(files::exists(dir_ / "a" / "z.txt"));
  EXPECT_TRUE(files::remove(dir_ / "a" / "z.txt"));
  EXPECT_FALSE(files::exists(dir_ / "a" / "z.txt"));
  EXPECT_TRUE(files::remove(dir_ / "a" / "z.txt"));  // already gone is fine
  EXPECT_TRUE(files::listFiles(dir_ / "missing").empty());
  ASSERT_TRUE(files::writeAtomic(dir_ / "plain", "x"));
  // The name is taken by a regular file, so this is a failure and not the "already there" success
  // above.
  EXPECT_FALSE(files::createDirectories(dir_ / "plain"));
}

TEST_F(Files, BoundedReadsStopAtTheirLimit) {
  ASSERT_TRUE(files::writeAtomic(dir_ / "f", std::string(100, 'a')));
  // The limit is inclusive: 100 bytes pass a limit of 100. With 99 the result is no value at all,
  // not the first 99 bytes.
  EXPECT_EQ(files::readAll(dir_ / "f", 100)->size(), 100u);
  EXPECT_FALSE(files::readAll(dir_ / "f", 99));
  // A device has no size to check first: the read itself must stop.
  EXPECT_FALSE(files::readAll("/dev/zero", 1u << 20));
  // An empty file gives an empty string, which stays distinct from the missing value of a failed
  // read.
  EXPECT_EQ(files::readAll("/dev/null", 10), std::string());
}

TEST_F(Files, TemporaryFilesOfInterruptedSavesAreRemoved) {
  const char* stale[] = {".data.dat.tmp-A1b2C3", ".settings.json.tmp-zzzzzz"};
  // Each hidden or temp-like name here breaks one part of the pattern: no .tmp- part, five
  // characters after it instead of six, no leading dot, or more text after the six characters.
  const char* kept[] = {"data.dat", ".hidden", ".x.tmp-short", "a.tmp-ABCDEF", ".x.tmp-ABCDEF.bak"};
  for (const char* n : stale) ASSERT_TRUE(files::writeAtomic(dir_ / n, "half"));
  for (const char* n : kept) ASSERT_TRUE(files::writeAtomic(dir_ / n, "keep"));
  EXPECT_EQ(files::removeStaleTemps(dir_), 2u);
  std::vector<std::string> left(std::begin(kept), std::end(kept));
  // listFiles returns sorted names, so the expected list has to be in the same order.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(files::listFiles(dir_), left);
}

TEST(FileNames, SafeNamesTable) {
  // Two dots in a row are refused anywhere, even in x..y, and so are both kinds of slash, control
  // characters and zero bytes. The longest name allowed is 255 bytes.
  const std::vector<std::pair<std::string, bool>> cases = {
      {"creative_01.png", true},  {"zrk_ads_inhouse.dat", true}, {".hidden", true},
      {"", false},                {".", false},                  {"..", false},
      {"../etc", false},          {"a/b", false},                {"a\\b", false},
      {"/abs", false},            {std::string("a\0b", 3), false}, {"tab\there", false},
      {"x..y", false},            {std::string(255, 'a'), true}, {std::string(256, 'a'), false},
  };
  for (const auto& [name, safe] : cases) EXPECT_EQ(files::isSafeFileName(name), safe) << '"' << name << '"';
}

TEST_F(Files, JoinInsideRefusesEscapes) {
  EXPECT_EQ(files::joinInside(dir_, "creatives/a.png"), dir_ / "creatives" / "a.png");
  EXPECT_EQ(files::joinInside(dir_.string() + "/", "a.png"), fs::path(dir_.string() + "/") / "a.png");
  // Empty parts are refused as well as climbing ones, which rules out the double slash, the
  // trailing slash and the empty path.
  for (std::string bad : {"../x", "a/../../x", "/etc/passwd", "a//b", "", "a/"})
    EXPECT_FALSE(files::joinInside(dir_, bad).has_value()) << bad;
  // A symlink already inside the folder must not lead out of it.
  auto outside = dir_.parent_path() / (dir_.filename().string() + "_out");
  fs::create_directories(outside);
  fs::create_symlink(outside, dir_ / "link");
  EXPECT_FALSE(files::joinInside(dir_, "link/x").has_value());
  // This folder lies beside dir_, not in it, so TearDown would leave it behind.
  fs::remove_all(outside);
}

// Each step adds a stronger source while the weaker ones stay set, so every answer also shows
// which one wins. From weakest to strongest: HOME, XDG_DATA_HOME if absolute, overrideDir, the
// variable named by envVar, explicitDir. Only the first two get appName appended.
TEST_F(Files, DataFolderResolutionOrder) {
  std::map<std::string, std::string> env;
  DataFolderOptions o;
  o.appName = "calm";
  o.envVar = "APP_DATA";
  // Holds env by reference, so changes made between the calls to resolve are seen.
  o.getEnv = [&](const std::string& k) -> std::optional<std::string> {
    auto it = env.find(k);
    if (it == env.end()) return std::nullopt;
    return it->second;
  };
  env["HOME"] = (dir_ / "home").string();
  EXPECT_EQ(PersistentPath::resolve(o), dir_ / "home" / ".local" / "share" / "calm");
  EXPECT_TRUE(fs::is_directory(dir_ / "home" / ".local" / "share" / "calm"));  // created on first use
  env["XDG_DATA_HOME"] = "relative/ignored";
  EXPECT_EQ(PersistentPath::resolve(o), dir_ / "home" / ".local" / "share" / "calm");
  env["XDG_DATA_HOME"] = (dir_ / "xdg").string();
  EXPECT_EQ(PersistentPath::resolve(o), dir_ / "xdg" / "calm");
  o.overrideDir = dir_ / "configured";
  EXPECT_EQ(PersistentPath::resolve(o), dir_ / "configured");
  env["APP_DATA"] = (dir_ / "fromenv").string();
  EXPECT_EQ(PersistentPath::resolve(o), dir_ / "fromenv");
  o.explicitDir = dir_ / "cmdline";
  EXPECT_EQ(PersistentPath::resolve(o), dir_ / "cmdline");

  DataFolderOptions bad;
  bad.appName = "../evil";
  // The map still offers HOME and an absolute XDG_DATA_HOME, so a base folder is available and the
  // name is what gets refused, with an empty path.
  bad.getEnv = o.getEnv;
  EXPECT_TRUE(PersistentPath::resolve(bad).empty());
}

}  // namespace
