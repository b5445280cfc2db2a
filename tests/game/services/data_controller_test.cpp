/*
 * Tests how the player's save is written, read back and replaced, and the rule for a new day. The
 * controller loads its save, or creates one, while it is being added to the world, so boot() is
 * all a test needs to act out a launch. The save is scrambled on disk, and plainFile() undoes that
 * for checks on the text. Tests share data between launches only through data.dat in the temporary
 * folder.
 */
#include "engine/core/log.h"
#include "engine/core/utf.h"
#include "engine/storage/files.h"
#include "game/services/data_controller.h"
#include "game/services/game_data.h"
#include "game/services/utils.h"
#include "services_fixture.h"

#include <limits>

namespace calmora {
namespace {

class DataControllerTest : public testing::ServicesFixture {
 protected:
  // Destroys the previous world first, so a controller reference from an earlier boot() must not
  // be used afterwards.
  DataController& boot() {
    newContext();
    return ctx->world().createObject("Data").addComponent<DataController>();
  }
  std::string plainFile() {
    auto bytes = eng::files::readAll(dir / "data.dat");
    // XOR with the same key both scrambles and restores. A missing file reads as empty text.
    return eng::utf16ToUtf8(Utils::XOROperator(eng::utf8ToUtf16(bytes.value_or("")), DataController::scrambleKey()));
  }
};

TEST_F(DataControllerTest, FirstLaunchWritesAFreshScrambledSave) {
  auto& dc = boot();
  EXPECT_EQ(eng::service<DataController>(), &dc);
  ASSERT_TRUE(eng::files::exists(dir / "data.dat"));
  std::string json = plainFile();
  // Searching backwards from position 0 can match only at the start, so this is a prefix test. It
  // stops before the time stamp's value, which is not fixed here.
  EXPECT_EQ(json.rfind("{\"timeRewardDaily\":0.0,\"isFirstOpen\":false,\"TimeStamp\":", 0), 0u) << json;
  EXPECT_NE(json.find("\"favouriteDatas\":[],\"countAds\":0}"), std::string::npos) << json;
  EXPECT_GT(dc.gameData.TimeStamp, 1.7e9);
  EXPECT_NE(*eng::files::readAll(dir / "data.dat"), json);  // scrambled on disk
}

TEST_F(DataControllerTest, SavedStateSurvivesARestart) {
  auto& dc = boot();
  dc.gameData.favouriteDatas.emplace_back("POPIT");
  dc.gameData.favouriteDatas.emplace_back("FIDCUBE");
  dc.gameData.countAds = 3;
  dc.gameData.AdsFullTimeStamp = 1234.5678;
  ASSERT_TRUE(dc.SaveData());
  auto& again = boot();
  ASSERT_EQ(again.gameData.favouriteDatas.size(), 2u);
  EXPECT_EQ(again.gameData.favouriteDatas[1].idF, "FIDCUBE");
  EXPECT_EQ(again.gameData.countAds, 3);
  EXPECT_DOUBLE_EQ(again.gameData.AdsFullTimeStamp, 1234.5678);
}

TEST_F(DataControllerTest, UnreadableFilesAreReplacedByANewSave) {
  // The first entry is valid JSON but not scrambled, so unscrambling ruins it and its 5 must not
  // reach countAds.
  const char* bad[] = {"{\"countAds\": 5}", "", "\xff\xfe garbage"};
  for (const char* content : bad) {
    ASSERT_TRUE(eng::files::writeAtomic(dir / "data.dat", content));
    auto& dc = boot();
    EXPECT_EQ(dc.gameData.countAds, 0) << content;
    EXPECT_NE(plainFile().find("\"countAds\":0"), std::string::npos);
  }
}

// Values of the wrong type keep the default; numbers past an int's range keep the nearest int.
TEST_F(DataControllerTest, StoredNumbersTakeOnlyTheirTypesAndRanges) {
  eng::log::capture().clear();
  auto d = GameData::fromJson(R"({"countAds":1e300,"AdsFullUnlockCount":-1e300,)"
                              R"("isFirstOpen":"yes","TimeStamp":"now","favouriteDatas":{"idF":"x"}})");
  ASSERT_TRUE(d);
  // Converting an out-of-range double to int is undefined in C++, so the value has to be clamped
  // before the cast.
  EXPECT_EQ(d->countAds, std::numeric_limits<int>::max());
  EXPECT_EQ(d->AdsFullUnlockCount, std::numeric_limits<int>::min());
  GameData fresh;
  EXPECT_EQ(d->isFirstOpen, fresh.isFirstOpen);
  EXPECT_EQ(d->TimeStamp, fresh.TimeStamp);
  EXPECT_TRUE(d->favouriteDatas.empty());
  EXPECT_EQ(eng::log::capture().linesAtLeast(eng::log::Level::Warning).size(), 2u);
  // Deeper nesting than any save has is refused whole.
  std::string error;
  EXPECT_FALSE(GameData::fromJson(R"({"favouriteDatas":)" + std::string(100000, '[') + "}", &error));
  EXPECT_EQ(error, "the save is nested too deep");
}

TEST_F(DataControllerTest, NewDayRule) {
  auto& dc = boot();
  double now = Utils::ConvertToUnixTime(DateTime::localNow());
  EXPECT_FALSE(dc.IsNewDay(now));
  // The argument acts as a deadline: a new day has begun once the clock is strictly past it, so an
  // equal time does not count.
  EXPECT_TRUE(dc.IsNewDay(now - 1));
  EXPECT_TRUE(dc.IsNewDay(dc.gameData.timeRewardDaily));  // a new save always resets once
  // Moves the stored deadline to the end of the current day; the steps below place it between
  // 23:59:59 and 00:00:01.
  dc.SetNewDayReward();
  EXPECT_FALSE(dc.IsNewDay(dc.gameData.timeRewardDaily));
  wall.advance(14 * 3600 - 1);  // 23:59:59 the same day
  EXPECT_FALSE(dc.IsNewDay(dc.gameData.timeRewardDaily));
  wall.advance(2);
  EXPECT_TRUE(dc.IsNewDay(dc.gameData.timeRewardDaily));
  wall.advance(-86400 * 3);  // clock put back
  // With the clock three days back, the deadline lies ahead again, so no second reward is due.
  EXPECT_FALSE(dc.IsNewDay(dc.gameData.timeRewardDaily));
}

TEST_F(DataControllerTest, FailedWriteKeepsTheOldSave) {
  auto& dc = boot();
  dc.gameData.countAds = 7;
  ASSERT_TRUE(dc.SaveData());
  std::string before = *eng::files::readAll(dir / "data.dat");
  // The failure hits the step that would put the new file in place of the old one, so the old
  // bytes must still be there.
  eng::files::failNextAtomicWriteAt(eng::files::WriteStep::Rename);
  dc.gameData.countAds = 8;
  EXPECT_FALSE(dc.SaveData());
  EXPECT_EQ(*eng::files::readAll(dir / "data.dat"), before);
}

}  // namespace
}  // namespace calmora
