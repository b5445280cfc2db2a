// A popup opened from a popup comes up on top of it: with no video to show, the no-video
// notice covers the popup whose watch button asked, its OK button takes the press, and the
// buttons of the popup beneath take none while it is up.
#include "engine/input/scripted_input.h"
#include "engine/input/click_targets.h"
#include "engine/scene/world.h"
#include "game/app/fortune/fortune_cookie_offer.h"
#include "game/app/offers/model_offer_control.h"
#include "game/services/data_controller.h"
#include "game_fixture.h"


namespace calmora {
namespace {

class PopupStackTest;

struct AskingPopup {
  const char* name;
  const char* popup;  // the asking popup's object
  const char* watch;  // its button that asks for a video
  const char* other;  // another of its buttons, covered while the notice is up
  void (*open)(PopupStackTest&);
};

class PopupStackTest : public testing::GameFixture, public ::testing::WithParamInterface<AskingPopup> {
 public:
  static void openFortuneCookie(PopupStackTest& f);
  static void openContinue(PopupStackTest& f);
  static void openModelOffer(PopupStackTest& f);

 protected:
  void toMenu() {
    boot(quickAds(0));
    ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 900));
  }
  bool shown(const char* name) {
    auto* o = app->world().find(name);
    return o && o->activeInHierarchy();
  }
  // Where the button's centre is while nothing covers it.
  eng::Vec2 pixelOf(const char* button) {
    auto* resolver = app->context().system<eng::ClickTargets>().resolver();
    eng::Vec2 px{};
    std::string why;
    EXPECT_TRUE(resolver && resolver->locate(button, px, why)) << button << ": " << why;
    return px;
  }
};

void PopupStackTest::openFortuneCookie(PopupStackTest& f) {
  f.toMenu();
  f.rc()->configAds.fortuneCookiesOn = true;
  f.rc()->configAds.TimeCheckforNextFortune = 0;
  eng::service<DataController>()->gameData.fortuneCookiesDayReward = 0;
  eng::service<FortuneCookieOffer>()->CheckFortuneCookies();
  f.app->runFor(0.5);
}

void PopupStackTest::openContinue(PopupStackTest& f) {
  f.toMenu();
  f.rc()->popupContinueDatas = {{"POPIT", 1, 1}};
  f.script("open POPIT\nframes 2");
  f.hub()->CheckContinuePopupBuyCount();
  f.app->runFor(0.5);
}

void PopupStackTest::openModelOffer(PopupStackTest& f) {
  f.toMenu();
  for (auto& e : f.rc()->modelOfferDatas)
    if (e.ID_Game == "POPIT") e = {"POPIT", 1, 0};
  f.script("open POPIT\nframes 2");
  // A toy's offer, as a toy with a design picker builds it.
  auto& toy = f.app->world().createObject("ToyPOPIT");
  auto* offer = &ModelOfferControl::Build(toy.transform());
  auto& lock = f.app->world().createObject("Lock", &toy.transform());
  ModelOfferControl::Locks locks{eng::Ref<eng::GameObject>(&lock)};
  offer->iconModels = {std::make_shared<eng::Sprite>()};
  offer->iconModelsType2 = {std::make_shared<eng::Sprite>()};
  f.app->step();
  offer->CheckModelOfferBuyCount(locks, [] {}, [](int) {});
  f.app->runFor(0.8);
}

const AskingPopup kAsking[] = {
    {"FortuneCookie", "PopUpFortuneCookies", "BtnWatchCookie", "BtnCloseCookie", &PopupStackTest::openFortuneCookie},
    {"Continue", "PopUpContinueToyVideo", "BtnContinue", "BtnContinueBack", &PopupStackTest::openContinue},
    {"ModelOffer", "PopupModelOffer", "BtnWatchOffer", "BtnCloseOffer", &PopupStackTest::openModelOffer},
};

TEST_P(PopupStackTest, TheNoVideoNoticeComesUpOnTopAndTheAskingPopupTakesNoTouch) {
  const AskingPopup& p = GetParam();
  p.open(*this);
  ASSERT_TRUE(shown(p.popup)) << p.popup;
  const eng::Vec2 other = pixelOf(p.other);

  script(std::string("click ") + p.watch + "\nframes 3");
  ASSERT_TRUE(shown("PopupNoAds"));
  // The asking popup's buttons are covered: a press where one shows lands on the notice.
  auto r = app->runScript(std::string("click ") + p.other);
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.message.find("covers it"), std::string::npos) << r.message;
  app->input().tap(other, 0, 1);
  app->step(4);
  EXPECT_TRUE(shown(p.popup)) << "the press went through the notice";
  EXPECT_TRUE(shown("PopupNoAds"));

  script("click BtnCloseNoAds\nframes 3");
  EXPECT_FALSE(shown("PopupNoAds"));
}

INSTANTIATE_TEST_SUITE_P(AskingPopups, PopupStackTest, ::testing::ValuesIn(kAsking),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace calmora
