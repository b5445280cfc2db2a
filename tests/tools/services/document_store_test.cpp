/*
 * Checks which keys pass as document names and how a store combines files on disk with overrides
 * held in memory. A key stands for the file of that name plus .json in the store's folder, and an
 * override under the same key hides that file until it is cleared. The tests fill a scratch
 * folder, build a store over it, then read one key with document() or the whole map with all().
 */
#include "engine/core/log.h"
#include "temp_folder.h"
#include "tools/services/document_key.h"
#include "tools/services/document_store.h"

#include <gtest/gtest.h>

namespace calmora::services {
namespace {

TEST(DocumentKey, OnlyPlainNamesPass) {
  struct Case {
    std::string key;
    bool valid;
  };
  // The two kMaxDocumentKeyLength rows pin the limit as inclusive. The row with the embedded NUL
  // passes its length, 5, because a plain literal would end at the NUL and arrive as the valid key
  // "nul".
  const Case cases[] = {
      {"ConfigAds", true},
      {"deviceid_test_adsmaxdebug", true},
      {"Game-ID_2", true},
      {std::string(kMaxDocumentKeyLength, 'k'), true},
      {std::string(kMaxDocumentKeyLength + 1, 'k'), false},
      {"", false},
      {"..", false},
      {".", false},
      {"a/b", false},
      {"a\\b", false},
      {"../etc/passwd", false},
      {"ConfigAds.json", false},
      {"has space", false},
      {"tab\t", false},
      {std::string("nul\0x", 5), false},
      {"caf\xc3\xa9", false},
      {"%2e%2e", false},
  };
  for (const auto& c : cases) EXPECT_EQ(isValidDocumentKey(c.key), c.valid) << '"' << c.key << '"';
}

class DocumentStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { eng::log::init(eng::log::Level::Critical); }
  testing::TempFolder folder;
};

TEST_F(DocumentStoreTest, ServesOnlyWellNamedFilesAndRereadsThem) {
  folder.write("ConfigAds.json", R"({"HomeCount":7})");
  folder.write("Relax.json", "");  // an empty document is still a document
  folder.write("bad name.json", "[1]");
  folder.write("notes.txt", "[2]");
  // Without its extension this name leaves an empty key, which the key rule refuses.
  folder.write(".json", "[3]");
  folder.write("Game_ID.json.bak", "[4]");
  // Taking off the last extension leaves "a.b", and a dot is not allowed in a key.
  folder.write("a.b.json", "[5]");
  std::filesystem::create_directories(folder.path() / "Dir.json");
  DocumentStore store(folder.path());

  auto all = store.all();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all.at("ConfigAds"), R"({"HomeCount":7})");
  EXPECT_EQ(all.at("Relax"), "");
  EXPECT_FALSE(store.document("Game_ID"));
  EXPECT_FALSE(store.document("Dir"));

  // Edited on disk while running: the next answer has the new text.
  folder.write("ConfigAds.json", R"({"HomeCount":8})");
  EXPECT_EQ(store.document("ConfigAds"), R"({"HomeCount":8})");
  std::filesystem::remove(folder.path() / "Relax.json");
  EXPECT_FALSE(store.all().contains("Relax"));
}

TEST_F(DocumentStoreTest, OverridesWinUntilCleared) {
  folder.write("ConfigAds.json", "file");
  DocumentStore store(folder.path());
  ASSERT_TRUE(store.setDocument("ConfigAds", "override"));
  ASSERT_TRUE(store.setDocument("Optimize", "only here"));
  EXPECT_EQ(store.document("ConfigAds"), "override");
  // ConfigAds has both a file and an override but counts once; Optimize is the second entry.
  EXPECT_EQ(store.all().size(), 2u);

  ASSERT_TRUE(store.clearOverride("ConfigAds"));
  EXPECT_EQ(store.document("ConfigAds"), "file");
  store.clearOverrides();
  EXPECT_FALSE(store.document("Optimize"));

  folder.write("source.txt", "[\"from a file\"]");
  ASSERT_TRUE(store.setDocumentFromFile("Game_ID", folder.path() / "source.txt"));
  EXPECT_EQ(store.document("Game_ID"), "[\"from a file\"]");
  // A source that cannot be read must leave no override behind, not even an empty one, since an
  // empty document would count as present.
  EXPECT_FALSE(store.setDocumentFromFile("Relax", folder.path() / "missing.txt"));
  EXPECT_FALSE(store.document("Relax"));

  // Without a folder only overrides exist.
  DocumentStore bare;
  EXPECT_TRUE(bare.all().empty());
  ASSERT_TRUE(bare.setDocument("K", "v"));
  EXPECT_EQ(bare.document("K"), "v");
}

TEST_F(DocumentStoreTest, UnsafeKeysNeverReachTheDisk) {
  // A file the traversal would find if the key were joined to the folder unchecked.
  std::filesystem::create_directories(folder.path() / "docs");
  folder.write("secret.json", "outside");
  DocumentStore store(folder.path() / "docs");
  for (const char* key : {"../secret", "..", "a/b", "", "x\\y"}) {
    EXPECT_FALSE(store.setDocument(key, "x")) << key;
    // The source file exists and is readable, so the refusal can come from the key alone.
    EXPECT_FALSE(store.setDocumentFromFile(key, folder.path() / "secret.json")) << key;
    EXPECT_FALSE(store.clearOverride(key)) << key;
    EXPECT_FALSE(store.document(key)) << key;
  }
  EXPECT_TRUE(store.all().empty());
}

}  // namespace
}  // namespace calmora::services
