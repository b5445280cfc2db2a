// The in-house store file and the campaign's creative downloads, against the emulator.
#include "game/ads/nrbf_string_record.h"
#include "inhouse_fixture.h"

namespace calmora {
namespace {

using testing::InHouseFixture;

// Follows a campaign from the server's answer through its creative downloads to the saved store,
// and checks what reaches the disk. The store tests build the expected file bytes by hand and run
// the controller without a login, so nothing but their own calls changes the store. The download
// tests set the campaign answer before the login that fetches it, wait until requests and
// downloads are done, and then look at the data folder, the store and the server's counters.
constexpr const char* kEmptySlot = R"({"id":"","type":0,"fileName":"","urlRedirect":""})";

std::string storeFile() { return ZRKAdsController::kFileName; }

// The framing written out by hand: header record, string record with its 7-bit length, end.
std::string framed(const std::string& text) {
  // The length 22 must be given: the text begins with a zero byte, so without it the string would
  // come out empty. 17 bytes are the header record and 5 begin the string record.
  std::string out("\x00\x01\x00\x00\x00\xff\xff\xff\xff\x01\x00\x00\x00\x00\x00\x00\x00\x06\x01\x00\x00\x00", 22);
  size_t n = text.size();
  // Two length bytes of 7 bits each reach up to 16383; a longer text would need a third, which
  // this helper does not write.
  EXPECT_LT(n, 1u << 14);
  if (n < 0x80) {
    out.push_back(static_cast<char>(n));
  } else {
    // The low 7 bits go first, with the top bit set to say that more follows. A text of 300 bytes
    // gives 300 & 127 = 44, so AC, then 300 >> 7 = 2, so 02.
    out.push_back(static_cast<char>((n & 0x7F) | 0x80));
    out.push_back(static_cast<char>(n >> 7));
  }
  return out + text + "\x0B";
}

TEST_F(InHouseFixture, StoreFileRoundTripsByteForByte) {
  start(false);
  controller->adsStore.icon = ZRKAdsData("camp-1", 1, "icon.png", "https://calmora.app/x");
  // The quotes must be escaped in the JSON, and the accented letter takes two bytes, so a length
  // counted in characters instead of bytes would break the framing.
  controller->adsStore.videoLandscape = ZRKAdsData("camp-\"2\"", 7, "vid\xC3\xA9o.png", "market://details?id=a");
  // A longer old file: its tail stays after the end record and is never read.
  ASSERT_TRUE(eng::files::writeAtomic(dir / storeFile(), std::string(2000, 'z')));
  controller->SaveZRKAdsData();

  // Spelled out as text because the order of the keys is part of what is checked, and slots
  // without an ad are written as empty objects rather than left out.
  const std::string json =
      std::string(R"({"icon":{"id":"camp-1","type":1,"fileName":"icon.png","urlRedirect":"https://calmora.app/x"},)") +
      R"("banner":)" + kEmptySlot + R"(,"square":)" + kEmptySlot + R"(,"adFullPortrait":)" + kEmptySlot +
      R"(,"adFullLandscape":)" + kEmptySlot + R"(,"videoPortrait":)" + kEmptySlot +
      R"(,"videoLandscape":{"id":"camp-\"2\"","type":7,"fileName":"vid)" + "\xC3\xA9" +
      R"(o.png","urlRedirect":"market://details?id=a"}})";
  const std::string expected = framed(json);
  const std::string written = fileText(storeFile());
  // Saving writes over the start of the old file without shortening it, so the size stays at 2000
  // and only the front is compared.
  ASSERT_EQ(written.size(), 2000u);
  EXPECT_EQ(written.substr(0, expected.size()), expected);

  // The next run reads it back to the same store, and writes the same bytes again.
  start(false);
  controller->LoadZRKAdsData();
  ASSERT_TRUE(controller->adsStore.icon);
  EXPECT_EQ(controller->adsStore.icon->urlRedirect, "https://calmora.app/x");
  ASSERT_TRUE(controller->adsStore.videoLandscape);
  EXPECT_EQ(controller->adsStore.videoLandscape->fileName, "vid\xC3\xA9o.png");
  EXPECT_FALSE(controller->adsStore.banner);  // an empty slot holds no ad
  // With the old file gone there is no tail left, so the second save can be compared as a whole.
  ASSERT_TRUE(eng::files::remove(dir / storeFile()));
  controller->SaveZRKAdsData();
  EXPECT_EQ(fileText(storeFile()), expected);
}

TEST_F(InHouseFixture, UnreadableStoreFilesLeaveTheStoreAsItWas) {
  struct Case {
    const char* what;
    std::string bytes;
    bool errorLogged;
  };
  // An empty text is the one case that passes quietly; the others log an error. The cut record
  // keeps 20 of its 26 bytes and so ends inside the string record, before the length.
  const Case cases[] = {
      {"not a string record", "{\"icon\":{}}", true},
      {"a cut record", framed("{}").substr(0, 20), true},
      {"an empty text", framed(""), false},
      {"broken JSON", framed("{\"icon\":"), true},
      {"a slot that is not an object", framed(R"({"icon":3})"), true},
      {"a type that is not a number", framed(R"({"icon":{"type":"1"}})"), true},
  };
  start(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::log::capture().clear();
    controller->adsStore = {};
    // A marker that is in none of the files: if it survives, the load neither cleared nor replaced
    // the store.
    controller->adsStore.square = ZRKAdsData("before", 3, "sq.png", "https://calmora.app");
    ASSERT_TRUE(eng::files::writeAtomic(dir / storeFile(), c.bytes));
    controller->LoadZRKAdsData();
    ASSERT_TRUE(controller->adsStore.square);
    EXPECT_EQ(controller->adsStore.square->id, "before");
    EXPECT_FALSE(controller->adsStore.icon);
    EXPECT_EQ(!eng::log::capture().linesAtLeast(eng::log::Level::Error).empty(), c.errorLogged);
  }
}

TEST_F(InHouseFixture, TheLoginBringsTheCampaignAndItsCreativesIntoTheDataFolder) {
  start();
  filled();
  for (int type = 1; type <= 7; ++type) {
    auto entry = controller->GetAdsData(type);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->id, services::AdsCampaignFeature::kCampaignId);
    EXPECT_EQ(entry->urlRedirect, services::AdsCampaignFeature::kTargetUrl);
    EXPECT_EQ(entry->type, type);
    EXPECT_EQ(creativeText(entry->fileName), ads->creative(entry->fileName).value_or("?")) << entry->fileName;
  }
  EXPECT_EQ(ads->creativeDownloads(), 7u);
  EXPECT_EQ(controller->StoreWrites(), 1u) << "one write for the whole campaign, not one per creative";
  EXPECT_EQ(listed("/sdk/actions").size(), 0u);  // nothing shown yet

  // The saved store is the one in memory.
  ZRKAdsStore saved = controller->adsStore;
  start(false);
  controller->LoadZRKAdsData();
  EXPECT_EQ(controller->adsStore.GetVideoAd(eng::Orientation::Portrait)->fileName,
            saved.GetVideoAd(eng::Orientation::Portrait)->fileName);

  // With every creative on disk the next login downloads nothing and writes no store file.
  ASSERT_TRUE(eng::files::remove(dir / storeFile()));
  std::size_t asked = ads->campaignRequests();
  start();
  filled();
  EXPECT_EQ(ads->campaignRequests(), asked + 1);
  EXPECT_EQ(ads->creativeDownloads(), 7u);
  EXPECT_FALSE(eng::files::exists(dir / storeFile()));
}

TEST_F(InHouseFixture, CreativeNamesThatAreNotPlainFileNamesAreRefused) {
  std::string url = emulator.baseUrl() + services::AdsCampaignFeature::kCreativesPrefix + "calmora_icon.png";
  nlohmann::json items = nlohmann::json::array();
  // All six items share one working address, so the name alone decides which is taken.
  for (const char* name : {"../x", "/etc/x", "a/b", "", "..", "ok.png"}) items.push_back({{"type", 1}, {"url", url}, {"name", name}});
  ads->setCampaignAnswer(nlohmann::json{{"id", "c-names"}, {"ads", items}, {"targetUrl", "https://t.test"}}.dump());
  // Gives "a/b" a real folder to land in; without it a write that failed for lack of a folder
  // would look like a refusal.
  std::filesystem::create_directories(dir / "a");
  start();
  ASSERT_TRUE(pumpUntil([&] { return controller->GetAdsData(1).has_value(); }));
  settle();

  EXPECT_EQ(eng::files::listFiles(dir), std::vector<std::string>{storeFile()});
  EXPECT_EQ(eng::files::listFiles(dir / kAdsFolderName), std::vector<std::string>{"ok.png"});
  EXPECT_EQ(eng::files::listFiles(dir / "a"), std::vector<std::string>{});
  // Seen from the data folder "../x" would land in root, which the listings above do not cover.
  EXPECT_FALSE(std::filesystem::exists(root / "x"));
  EXPECT_EQ(ads->creativeDownloads(), 1u);
  EXPECT_EQ(controller->GetAdsData(1)->fileName, "ok.png");
  int refused = 0;
  for (const auto& line : eng::log::capture().lines())
    refused += line.text.find("refused the creative name") != std::string::npos;
  EXPECT_EQ(refused, 5);
}

// Plain names are safe as paths but may still be the game's own files; creatives cannot reach them.
TEST_F(InHouseFixture, CreativesNamedLikeTheGamesOwnFilesLeaveThoseFilesAlone) {
  std::string url = emulator.baseUrl() + services::AdsCampaignFeature::kCreativesPrefix + "calmora_icon.png";
  const std::vector<std::string> names{"analytics.jsonl", "zrk_time_play.dat", storeFile(), "data.dat",
                                       ".data.dat.tmp-AAAAAA", "settings.json"};
  nlohmann::json items = nlohmann::json::array();
  for (const auto& name : names) {
    ASSERT_TRUE(eng::files::writeAtomic(dir / name, "mine"));
    items.push_back({{"type", 1}, {"url", url}, {"name", name}});
  }
  ads->setCampaignAnswer(nlohmann::json{{"id", "c-own"}, {"ads", items}, {"targetUrl", "https://t.test"}}.dump());
  start();
  // Waits for the download count, not for the store entry: all six are type 1, so the entry is
  // there after the first of them.
  ASSERT_TRUE(pumpUntil([&] { return ads->creativeDownloads() == names.size(); }));
  settle();
  const std::string icon = ads->creative("calmora_icon.png").value_or("?");
  for (const auto& name : names) {
    EXPECT_EQ(creativeText(name), icon) << name;
    if (name != storeFile()) {
      EXPECT_EQ(fileText(name), "mine") << name;
    }
  }
  // The store file was written by the game after each download, not by the server.
  controller->LoadZRKAdsData();
  ASSERT_TRUE(controller->GetAdsData(1));
  EXPECT_EQ(controller->GetAdsData(1)->id, "c-own");
}

TEST_F(InHouseFixture, AFailedDownloadKeepsTheOldEntryAndIsTriedAgain) {
  std::string base = emulator.baseUrl() + services::AdsCampaignFeature::kCreativesPrefix;
  auto campaign = [&](const std::string& id, const std::string& creative) {
    // The file name follows the campaign id, so the second campaign asks for a file that is not on
    // disk yet and has to download it.
    nlohmann::json items = nlohmann::json::array({{{"type", 3}, {"url", base + creative}, {"name", id + ".png"}}});
    ads->setCampaignAnswer(nlohmann::json{{"id", id}, {"ads", items}, {"targetUrl", "https://t.test"}}.dump());
  };
  campaign("first", "calmora_square.png");
  start();
  ASSERT_TRUE(pumpUntil([&] { return controller->GetAdsData(3).has_value(); }));
  campaign("second", "missing.png");  // answered 404
  controller->RequestAds();
  settle();
  // The entry changes only once its creative has arrived, so a 404 leaves the earlier ad in place,
  // ready to show.
  EXPECT_EQ(controller->GetAdsData(3)->id, "first");
  EXPECT_FALSE(eng::files::exists(dir / kAdsFolderName / "second.png"));
  campaign("second", "calmora_square.png");
  // The same campaign id again, now with a working address: the earlier failure must not keep it
  // from being fetched.
  controller->RequestAds();
  ASSERT_TRUE(pumpUntil([&] { return controller->GetAdsData(3)->id == "second"; }));
}

}  // namespace
}  // namespace calmora
