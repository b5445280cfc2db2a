/*
 * Checks when the fortune cookie popup is offered and what cracking a cookie shows. The fixture
 * starts the hub, and openMenu() calls configure(), which puts a 300 s pause and three messages
 * into the configuration once it has been read. The tests then move the wall clock for the pause
 * and the daily limit, and run game time for the reveal. A crack goes through the popup's button
 * and a watched video.
 */
#include "engine/ui/text.h"
#include "game/ads/native_ads_controller.h"
#include "game/app/fortune/fortune_cookie_offer.h"
#include "game/app/fortune/pop_up_crack_enjoy.h"
#include "game/audio/audio_controller.h"
#include "hub_fixture.h"

namespace calmora {
namespace {

class FortuneTest : public testing::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    boot();
  }
  void configure() override {
    rc()->configAds.fortuneCookiesOn = true;
    rc()->configAds.TimeCheckforNextFortune = 300;
    rc()->fortuneCookiesDatas = messages;
  }
  // Handed to the configuration during openMenu(), so a test that wants another list has to change
  // it before that call.
  std::vector<FortuneCookiesData> messages = {{1, "first"}, {2, "second"}, {3, "third"}};
  FortuneCookieOffer* offer() { return eng::service<FortuneCookieOffer>(); }
  bool offered() { return offer()->PopUpFortuneCookies->activeSelf(); }
  // A later check, as on a return to the menu (which takes the native ad the offer showed away).
  bool offerAgain() {
    if (auto* m = eng::service<MediationController>()) m->HideNativeAd();
    app->step(2);
    offer()->CheckFortuneCookies();
    return offered();
  }
  // Closes the popup directly and not by its button, so a successful check starts no dismissal
  // pause and the next offer can follow at once.
  bool check() {
    bool shown = offerAgain();
    if (shown) offer()->PopUpFortuneCookies->setActive(false);
    return shown;
  }
  // A failed ASSERT leaves only this helper; the test that called it goes on.
  void crack() {
    ASSERT_TRUE(press("BtnWatchCookie"));
    ASSERT_TRUE(watchVideo());
  }
};

TEST_F(FortuneTest, OfferedWhenTheMenuOpensThenPausedAfterADismissalAndDailyAfterACrack) {
  openMenu();
  EXPECT_TRUE(offered());  // nothing cracked or dismissed yet
  ASSERT_TRUE(press("BtnCloseCookie"));
  EXPECT_FALSE(offered());
  EXPECT_FALSE(check());
  app->advanceWall(299);
  EXPECT_FALSE(check());  // not even on a later return cycle
  app->advanceWall(1);
  EXPECT_TRUE(check());

  ASSERT_TRUE(offerAgain());
  crack();
  EXPECT_FALSE(offered());
  EXPECT_TRUE(popupShown("PopUpCrackEnjoy"));
  EXPECT_DOUBLE_EQ(data()->gameData.fortuneCookiesDayReward, DataController::NextLocalMidnight());
  app->advanceWall(600);
  EXPECT_FALSE(check());  // once per calendar day, whatever the pause
  // The clock stood at about 10:15 after the 900 s above, so this lands on the next morning, past
  // the stored midnight.
  app->advanceWall(24 * 3600);
  EXPECT_TRUE(check());
}

TEST_F(FortuneTest, NoOfferWhenSwitchedOffAwayFromTheMenuOrUnderANativeAd) {
  openMenu();
  offer()->PopUpFortuneCookies->setActive(false);
  rc()->configAds.fortuneCookiesOn = false;
  EXPECT_FALSE(check());
  rc()->configAds.fortuneCookiesOn = true;
  hub()->nameToySelect = "POPIT";
  EXPECT_FALSE(check());
  hub()->nameToySelect = "MENU";
  auto* native = eng::service<NativeAdsController>();
  if (!native) native = &hub()->gameObject().addComponent<NativeAdsController>();
  native->isShowAd = true;
  // Asked directly because check() hides the native ad first, which is the very state under test.
  offer()->CheckFortuneCookies();
  EXPECT_FALSE(offered());
  native->isShowAd = false;
  offer()->CheckFortuneCookies();
  EXPECT_TRUE(offered());
}

TEST_F(FortuneTest, CrackedCookieRevealsItsButtonsAfterTheOpeningAndCracksAtPointSix) {
  openMenu();
  crack();
  auto* popup = offer()->PopUpCrackEnjoy.get();
  ASSERT_TRUE(popup);
  std::string message = offer()->txtContentFortuneCookies->text();
  EXPECT_TRUE(message == "first" || message == "second" || message == "third") << message;

  // Each showing runs the reveal again, timed from the moment it shows.
  popup->gameObject().setActive(false);
  auto* audio = eng::service<AudioController>();
  int played = audio->effectsPlayed;
  popup->gameObject().setActive(true);
  EXPECT_FALSE(popup->btnEnjoy->gameObject().activeSelf());
  EXPECT_FALSE(popup->btnClose->gameObject().activeSelf());
  // The crack sounds 0.6 s after the showing: not yet at 0.55 s, once by 0.65 s.
  app->runFor(0.55);
  EXPECT_EQ(audio->effectsPlayed, played);
  app->runFor(0.1);
  EXPECT_EQ(audio->effectsPlayed, played + 1);  // the crack
  ASSERT_GT(popup->openCookiesClip->length(), 0.7f);
  // With 0.65 s already run, this stops 0.05 s before the clip ends, and the 0.1 s after the next
  // check goes 0.05 s past it.
  app->runFor(popup->openCookiesClip->length() - 0.7);
  EXPECT_FALSE(popup->btnEnjoy->gameObject().activeSelf());
  app->runFor(0.1);
  ASSERT_TRUE(popup->btnEnjoy->gameObject().activeSelf());
  EXPECT_TRUE(popup->btnClose->gameObject().activeSelf());
  EXPECT_LT(popup->btnEnjoy->transform().localScale().x, 0.9f);  // growing in
  app->runFor(0.25);
  EXPECT_FLOAT_EQ(popup->btnEnjoy->transform().localScale().x, 1);
  ASSERT_TRUE(press("BtnEnjoy"));
  EXPECT_FALSE(popupShown("PopUpCrackEnjoy"));
}

TEST_F(FortuneTest, AnEmptyMessageListStillGivesAMessage) {
  messages.clear();
  openMenu();
  crack();
  EXPECT_EQ(offer()->txtContentFortuneCookies->text(), FortuneCookieOffer::kEmptyMessage);
}

}  // namespace
}  // namespace calmora
