/*
 * Tests the typed key-value store and its JSON file. Setters change memory and mark the store
 * dirty; a flush, a forced save or destruction then writes the file. Loading tolerates damage: an
 * unusable file is set aside and malformed entries are dropped with a log message. The last test
 * swaps the process-wide store through nested scopes, each restoring the previous one.
 */
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/settings.h"

#include <gtest/gtest.h>

#include <random>

namespace fs = std::filesystem;
using eng::Settings;

namespace {

// Gives each test its own temporary folder and an empty log capture, so neither files nor messages
// leak between tests.
class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::log::init(eng::log::Level::Critical);
    eng::log::capture().clear();
    dir_ = fs::temp_directory_path() / ("eng_settings_" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
  }
  // Stores local to a test body are destroyed before this runs, so their final flush still finds
  // the folder.
  void TearDown() override { fs::remove_all(dir_); }
  // Must match the path that Settings::forDataFolder picks for the same folder, as the scoped test
  // compares the two.
  fs::path file() const { return dir_ / Settings::kFileName; }
  fs::path dir_;
};

TEST_F(SettingsTest, TypedValuesDefaultsAndDeletes) {
  Settings s(file());
  EXPECT_EQ(s.getInt("volume", 7), 7);
  s.setInt("volume", 1);
  s.setFloat("gain", 0.25f);
  s.setString("doc", "{\"a\":1}");
  EXPECT_EQ(s.getInt("volume", 7), 1);
  EXPECT_FLOAT_EQ(s.getFloat("gain"), 0.25f);
  EXPECT_EQ(s.getString("doc"), "{\"a\":1}");
  // Reading with another type than stored gives the caller's default.
  EXPECT_EQ(s.getInt("gain", -1), -1);
  EXPECT_EQ(s.getString("volume", "d"), "d");
  EXPECT_FLOAT_EQ(s.getFloat("doc", 9.f), 9.f);
  // A key holds one type at a time, so storing a string drops the earlier integer.
  s.setString("volume", "now a string");
  EXPECT_EQ(s.getInt("volume", 3), 3);
  EXPECT_TRUE(s.hasKey("gain"));
  s.deleteKey("gain");
  EXPECT_FALSE(s.hasKey("gain"));
  s.deleteAll();
  EXPECT_EQ(s.size(), 0u);
}

TEST_F(SettingsTest, WritesOnlyOnFlushAndPersistsAcrossInstances) {
  {
    Settings s(file());
    EXPECT_FALSE(s.isDirty());
    s.setInt("ScoreCanTossGame", 42);
    s.setFloat("vibCf", 0.1f);
    s.setString("long", std::string(100000, 'q'));
    s.setString("bytes", std::string("\xff\xfe", 2));  // not UTF-8: must not break the save
    EXPECT_TRUE(s.isDirty());
    EXPECT_FALSE(fs::exists(file()));
    ASSERT_TRUE(s.flushIfDirty());
    EXPECT_FALSE(s.isDirty());
    EXPECT_TRUE(fs::exists(file()));
    s.setInt("vibrazione", 1);
  }  // destruction flushes the pending key
  Settings s(file());
  EXPECT_EQ(s.getInt("ScoreCanTossGame"), 42);
  // Compared exactly, so the file must hold enough digits to restore the same float.
  EXPECT_EQ(s.getFloat("vibCf"), 0.1f);  // exact round trip
  EXPECT_EQ(s.getString("long").size(), 100000u);
  EXPECT_TRUE(s.hasKey("bytes"));
  EXPECT_EQ(s.getInt("vibrazione"), 1);
  EXPECT_EQ(s.getInt("vibCf", -5), -5);  // type survives the file
  s.setInt("ScoreCanTossGame", 42);      // same value: nothing to write
  EXPECT_FALSE(s.isDirty());
}

TEST_F(SettingsTest, ManyKeysInOneFrameAreOneWrite) {
  Settings s(file());
  for (int i = 0; i < 2000; ++i) s.setInt("unlock_" + std::to_string(i), i % 2);
  ASSERT_TRUE(s.flushIfDirty());
  auto stamp = fs::last_write_time(file());
  // Success means nothing is left to write, so a clean store returns true too.
  EXPECT_TRUE(s.flushIfDirty());  // clean: no write
  EXPECT_EQ(fs::last_write_time(file()), stamp);
  Settings again(file());
  EXPECT_EQ(again.size(), 2000u);
  EXPECT_EQ(again.getInt("unlock_1999", -1), 1);
}

TEST_F(SettingsTest, BrokenFileIsKeptAsideAndStoreStartsEmpty) {
  // Covers text that does not parse, a root that is not an object, and a section of the wrong
  // type.
  for (std::string bad : {"{not json", "[1,2,3]", "{\"ints\": 5}", ""}) {
    eng::log::capture().clear();
    // Removes the copy left by the previous round, so the check below sees this round's content.
    fs::remove(dir_ / "settings.json.broken");
    ASSERT_TRUE(eng::files::writeAtomic(file(), bad));
    Settings s(file());
    EXPECT_EQ(s.size(), 0u) << bad;
    EXPECT_EQ(eng::files::readAll(dir_ / "settings.json.broken"), bad) << bad;
    EXPECT_TRUE(eng::log::capture().contains("broken")) << bad;
    s.setInt("k", 1);
    // The store must stay usable after a bad load and write a valid file in its place.
    ASSERT_TRUE(s.save());
    EXPECT_EQ(Settings(file()).getInt("k"), 1) << bad;
  }
}

TEST_F(SettingsTest, MalformedEntriesAreSkippedOthersKept) {
  // Three entries are valid. The four skipped are big, which exceeds 32 bits, str, n and i, whose
  // types do not fit their sections.
  ASSERT_TRUE(eng::files::writeAtomic(
      file(), R"({"ints":{"ok":3,"big":99999999999,"str":"x"},"floats":{"f":1.5,"n":null},"strings":{"s":"v","i":2}})"));
  Settings s(file());
  EXPECT_EQ(s.getInt("ok"), 3);
  EXPECT_FLOAT_EQ(s.getFloat("f"), 1.5f);
  EXPECT_EQ(s.getString("s"), "v");
  EXPECT_EQ(s.size(), 3u);
  EXPECT_TRUE(eng::log::capture().contains("skipped 4"));
}

TEST_F(SettingsTest, FailedWriteStaysDirtyAndBacksOff) {
  Settings s(file());
  s.setInt("a", 1);
  // The injected failure hits the next write alone, which is why the forced save below succeeds.
  eng::files::failNextAtomicWriteAt(eng::files::WriteStep::Rename);
  EXPECT_FALSE(s.flushIfDirty());
  EXPECT_TRUE(s.isDirty());
  // The failure is no longer armed here, so false shows that the retry delay held the write back.
  EXPECT_FALSE(s.flushIfDirty());  // backing off, no write attempted
  EXPECT_FALSE(fs::exists(file()));
  // An explicit save ignores the retry delay.
  EXPECT_TRUE(s.save());  // forced
  EXPECT_FALSE(s.isDirty());
  EXPECT_EQ(Settings(file()).getInt("a"), 1);
}

TEST_F(SettingsTest, ScopedInstallReplacesAndRestoresProcessStore) {
  Settings::Scoped outer(std::make_unique<Settings>());
  Settings::instance().setInt("outer", 1);
  {
    // The scope owns the new store and hides the outer one until the block ends.
    Settings::Scoped inner(Settings::forDataFolder(dir_));
    EXPECT_FALSE(Settings::instance().hasKey("outer"));
    Settings::instance().setInt("inner", 2);
    EXPECT_EQ(Settings::instance().file(), file());
  }
  EXPECT_EQ(Settings::instance().getInt("outer"), 1);
  EXPECT_FALSE(Settings::instance().hasKey("inner"));
  // Read from disk through a fresh store, after the inner scope has closed.
  EXPECT_EQ(Settings(file()).getInt("inner"), 2);  // flushed when the scoped store went away
}

}  // namespace
