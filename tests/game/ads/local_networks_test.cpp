/*
 * Checks the local test networks piece by piece: reading the option text, the player that holds
 * one full-screen ad, the fill decisions and delayed results, and the PNG encoder. The player
 * tests need no services context. They pass times to tick() by hand and compare the log a Recorder
 * kept of the callbacks, which checks their order as well as their number. LocalNetworksTest does
 * use the fixture, since delayed results are delivered as frames run.
 */
#include "game/ads/ads_report.h"
#include "game/ads/local/full_screen_ad.h"
#include "game/ads/local/local_ads_config.h"
#include "game/ads/local/test_pictures.h"
#include "ads_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

using ::testing::ElementsAre;

TEST(LocalAdsOptions, ParsesTheCommandLineForm) {
  auto c = parseAdsOptions("fill=0.9,latency=0.5");
  ASSERT_TRUE(c);
  EXPECT_DOUBLE_EQ(c->fill, 0.9);
  EXPECT_DOUBLE_EQ(c->latency, 0.5);
  // A key that is not named keeps its default.
  EXPECT_DOUBLE_EQ(c->countdown, LocalAdsConfig{}.countdown);
  // Spaces around keys and values and a trailing comma are accepted.
  c = parseAdsOptions(" fill = 0 , rewarded=2, seed=7,");
  ASSERT_TRUE(c);
  EXPECT_EQ(c->fill, 0);
  EXPECT_EQ(c->rewarded, 2);
  EXPECT_EQ(c->seed, 7u);
  EXPECT_TRUE(parseAdsOptions(""));
  EXPECT_FALSE(parseAdsOptions("")->close);
  EXPECT_EQ(parseAdsOptions("close=1")->close, 1.0);
  // The later of two equal keys wins, and "off" clears the optional: close=2 is set first, then
  // removed.
  EXPECT_FALSE(parseAdsOptions("close=2,close=off")->close);
  // One text for each way to be refused: out of range, no value, not a number, unknown key,
  // trailing characters, a fraction for the whole-number seed, nan. "close" takes "off" but not
  // "on".
  for (const char* bad : {"fill=1.5", "fill=-0.1", "fill", "fill=abc", "latency=-1", "colour=3", "fill=0.5x",
                          "seed=1.5", "init=nan", "close=-1", "close=on"}) {
    std::string error;
    EXPECT_FALSE(parseAdsOptions(bad, &error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

// Logs the player's callbacks by name in the order they run. The callbacks capture this, so a
// Recorder must stay alive and in place for as long as the player may call them. They are given by
// position: opened, paid, closed.
struct Recorder {
  std::vector<std::string> log;
  FullScreenAdPlayer::Callbacks callbacks() {
    return {[this] { log.push_back("opened"); }, [this] { log.push_back("paid"); }, [this] { log.push_back("closed"); }};
  }
};

TEST(FullScreenAdPlayer, InterstitialsCloseOnlyAfterTheirCountdownAndOneAdShowsAtATime) {
  FullScreenAdPlayer player;
  Recorder r;
  AdOnScreen ad;
  ad.kind = AdKind::Interstitial;
  ad.length = 5;
  ASSERT_TRUE(player.show(ad, r.callbacks()));
  // Refused while the first ad is up; the log below shows that ad was not disturbed.
  EXPECT_FALSE(player.show(ad, {}));
  // The countdown starts from the first tick, whatever its time. From 10, a tick at 14 leaves 5 -
  // 4 = 1 second, and 15 brings the close button.
  player.tick(10);
  player.tick(14);
  EXPECT_DOUBLE_EQ(player.onScreen()->remaining(), 1);
  EXPECT_FALSE(player.close());  // no close button yet
  player.tick(15);
  EXPECT_TRUE(player.onScreen()->closable);
  EXPECT_TRUE(player.close());
  EXPECT_FALSE(player.onScreen());
  EXPECT_THAT(r.log, ElementsAre("opened", "closed"));
}

TEST(FullScreenAdPlayer, RewardedPaysOnlyWhenWatchedToTheEnd) {
  struct Case {
    const char* name;
    double closeAt;  // seconds into the video; < 0: watch to the end
    std::vector<std::string> expected;
  };
  for (const Case& c : {Case{"closed early", 2, {"opened", "closed"}},
                        Case{"closed after the end", 20, {"opened", "paid", "closed"}},
                        Case{"watched to the end", -1, {"opened", "paid", "closed"}}}) {
    FullScreenAdPlayer player;
    Recorder r;
    AdOnScreen ad;
    ad.kind = AdKind::Rewarded;
    ad.length = 15;
    player.show(ad, r.callbacks());
    player.tick(0);
    if (c.closeAt < 0) {
      // This only marks the video to be watched through; the ticks still have to reach its length.
      // At 14.9 of 15 s it is on screen, at 15 it pays and closes without a call to close().
      EXPECT_TRUE(player.watchToEnd());
      player.tick(14.9);
      EXPECT_TRUE(player.onScreen()) << c.name;
      player.tick(15);
    } else {
      // One jump past the end is enough: the tick to 20 pays first, then close() ends the ad. At 2
      // s a rewarded ad can be closed too, but nothing is paid.
      player.tick(c.closeAt);
      EXPECT_TRUE(player.close()) << c.name;
    }
    EXPECT_FALSE(player.onScreen()) << c.name;
    EXPECT_EQ(r.log, c.expected) << c.name;
  }
}

// Unwatched runs: an ad closes itself a while after its countdown, a rewarded one only after it
// paid; without the setting it waits for the player.
TEST(FullScreenAdPlayer, AutoCloseWaitsForTheCountdownAndThePay) {
  struct Case {
    AdKind kind;
    std::optional<double> autoClose;
    double stillOnAt, goneBy;  // seconds after the show; goneBy < 0: never closes
    std::vector<std::string> expected;
  };
  // The delay counts from the end of the ad's own length: 5 + 1 = 6 s for the app-open ad, 15 + 1
  // = 16 s for the rewarded one.
  for (const Case& c : {Case{AdKind::AppOpen, 1.0, 5.9, 6.0, {"opened", "closed"}},
                        Case{AdKind::Rewarded, 1.0, 15.9, 16.0, {"opened", "paid", "closed"}},
                        Case{AdKind::Interstitial, std::nullopt, 100, -1, {"opened"}}}) {
    FullScreenAdPlayer player;
    player.setAutoClose(c.autoClose);
    Recorder r;
    AdOnScreen ad;
    ad.kind = c.kind;
    ad.length = c.kind == AdKind::Rewarded ? 15 : 5;
    player.show(ad, r.callbacks());
    // Ticks in tenths of a second, as frames would, up to the last moment the ad must still be
    // there: 5.9 gives 59 steps after the one at 0. Dividing i each time keeps rounding errors
    // from adding up.
    for (int i = 0; i <= static_cast<int>(c.stillOnAt * 10 + 0.5); ++i) player.tick(i / 10.0);
    EXPECT_TRUE(player.onScreen()) << static_cast<int>(c.kind);
    if (c.goneBy >= 0) {
      player.tick(c.goneBy);
      EXPECT_FALSE(player.onScreen()) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(r.log, c.expected) << static_cast<int>(c.kind);
  }
}

class LocalNetworksTest : public testing::AdsFixture {};

TEST_F(LocalNetworksTest, FillRateAndFailNextDecideLoads) {
  EXPECT_TRUE(net().decideFill(AdKind::Native));
  // Failures add up per kind: two calls here make the next two native decisions fail, and the
  // third fills again.
  ASSERT_TRUE(failNextAdLoad("native"));
  ASSERT_TRUE(failNextAdLoad("native"));
  EXPECT_TRUE(net().decideFill(AdKind::Banner));  // other kinds unaffected
  EXPECT_FALSE(net().decideFill(AdKind::Native));
  EXPECT_FALSE(net().decideFill(AdKind::Native));
  EXPECT_TRUE(net().decideFill(AdKind::Native));
  EXPECT_FALSE(failNextAdLoad("video"));
  EXPECT_FALSE(setAdsFillRate(1.2));
  ASSERT_TRUE(setAdsFillRate(0.5));
  int filled = 0;
  for (int i = 0; i < 2000; ++i) filled += net().decideFill(AdKind::Interstitial) ? 1 : 0;
  // 2000 draws at one half average 1000 with a standard deviation of about 22, so a margin of 120
  // is over five deviations wide.
  EXPECT_NEAR(filled, 1000, 120);
  ASSERT_TRUE(setAdsFillRate(0));
  EXPECT_FALSE(net().decideFill(AdKind::Interstitial));
}

TEST_F(LocalNetworksTest, ResultsArriveInALaterFrameAfterTheLatency) {
  net().config().latency = 0.5;
  std::vector<double> at;
  net().after(0.5, [&] { at.push_back(ctx->time().realtimeSinceStartup); });
  // Queued second but due first, so it must run before the half-second one. -1 is a marker that
  // cannot be mistaken for a clock reading.
  net().after(0, [&] { at.push_back(-1); });
  EXPECT_TRUE(at.empty());  // never during the call
  frame();
  EXPECT_THAT(at, ElementsAre(-1));
  seconds(0.5);
  ASSERT_EQ(at.size(), 2u);
  // Results are delivered on frame boundaries, so the time may be slightly off; 1/30 s allows two
  // frames.
  EXPECT_NEAR(at[1], 0.5, 1.0 / 30);
}

TEST(TestPictures, PngHasTheSignatureAndTheImageSize) {
  AdImage img = testpictures::makePicture(7, 3, 42);
  ASSERT_EQ(img.rgba.size(), 7u * 3u * 4u);
  auto png = testpictures::encodePng(img);
  // 33 bytes are the 8-byte signature and the 25-byte IHDR chunk: length 4, type 4, data 13,
  // checksum 4. Stopping here if the result is shorter keeps the indexing below within bounds.
  ASSERT_GT(png.size(), 33u);
  EXPECT_EQ(std::vector<uint8_t>(png.begin(), png.begin() + 8),
            (std::vector<uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
  // The IHDR data starts at byte 8 + 4 + 4 = 16, so the width fills bytes 16 to 19 and the height
  // 20 to 23. Sizes below 256 show in the last byte of each.
  EXPECT_EQ(png[19], 7);   // IHDR width, big-endian
  EXPECT_EQ(png[23], 3);   // height
  EXPECT_EQ(png[24], 8);   // bit depth
  EXPECT_EQ(png[25], 6);   // RGBA
  EXPECT_TRUE(testpictures::encodePng(AdImage{}).empty());
}

}  // namespace
}  // namespace calmora
