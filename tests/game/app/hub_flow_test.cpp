// The hub's own flows: the loading screen offline and its reconnect button, a network lost while
// playing (reconnecting lifts the loading screen off the toy), the nine-return offer cycle, and the settings toggles kept across a restart.
#include "engine/audio/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/audio_controller.h"
#include "game/audio/vibration_controller.h"
#include "hub_fixture.h"

#include <algorithm>
#include <array>

namespace calmora {
namespace {

class HubFlowTest : public testing::HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    eng::Templates::add("Scene/TOY", [](eng::GameObject&) {});
  }
  bool noConnectionShown() { return popupShown("PopupNoConnection"); }
  static size_t logged(std::string_view text) {
    size_t n = 0;
    for (const auto& l : eng::log::capture().lines()) n += l.text == text;
    return n;
  }
  // Runs to the menu, closing the app-open ad that comes up on the way as a player would.
  bool reachMenu() {
    for (int i = 0; i < 60 && !menuShown(); ++i) {
      closeAd();
      app->runFor(0.5);
    }
    return menuShown();
  }
};

TEST_F(HubFlowTest, OfflineStartStopsAtThePopupAndItsButtonStartsAgain) {
  setOnline(false);
  eng::log::capture().clear();
  boot();
  ASSERT_TRUE(app->runUntil([this] { return noConnectionShown(); }, 120));
  app->runFor(20);  // nothing else starts, however long it waits
  EXPECT_EQ(hub()->status, "Checking Connection");
  EXPECT_FALSE(hub()->isConnected);
  EXPECT_FALSE(hub()->isFirstOpen);
  EXPECT_TRUE(hub()->LoadingAnim->activeInHierarchy());
  EXPECT_TRUE(eng::log::capture().contains("Khong Internet"));
  EXPECT_FALSE(eng::log::capture().contains("Open Game Call"));
  EXPECT_FALSE(net().player().onScreen());
  // The card covers the loading bar and the status line under it, so neither peeks out.
  auto corners = [this](const char* parent, const char* child) {
    eng::GameObject* p = app->world().find(parent);
    eng::Transform* t = p ? p->transform().find(child) : nullptr;
    eng::GameObject* o = t ? &t->gameObject() : nullptr;
    EXPECT_TRUE(o) << child;
    float y0 = 1e9f, y1 = -1e9f, x0 = 1e9f, x1 = -1e9f;
    if (o)
      for (const eng::Vec3& c : eng::ui::rectOf(*o).worldCorners())
        x0 = std::min(x0, c.x), x1 = std::max(x1, c.x), y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
    return std::array<float, 4>{x0, y0, x1, y1};
  };
  const auto card = corners("PopupNoConnection", "Card");
  for (const char* under : {"Track", "Status"}) {
    const auto r = corners("LoadingAnim", under);
    EXPECT_TRUE(r[0] >= card[0] && r[1] >= card[1] && r[2] <= card[2] && r[3] <= card[3]) << under << " peeks out";
  }

  // Still offline: the button (on top of the loading screen, where a player can reach it)
  // checks again and the popup comes back.
  auto pressed = app->runScript("click BtnReConnect\n");
  ASSERT_EQ(pressed.exitCode, 0) << pressed.message;
  ASSERT_TRUE(app->runUntil([this] { return noConnectionShown() && !hub()->isReconnecting; }, 240));
  EXPECT_EQ(logged("LoadingFirstOpen"), 2u);

  // Online again: the same button runs the whole loading sequence to the menu.
  setOnline(true);
  ASSERT_TRUE(press("BtnReConnect"));
  ASSERT_TRUE(app->runUntil([] { return hub()->isConnected; }, 120));
  ASSERT_TRUE(reachMenu());
  EXPECT_TRUE(eng::log::capture().contains("Open Game Call"));
  EXPECT_EQ(hub()->status, "Open Game");
  EXPECT_FALSE(noConnectionShown());
  EXPECT_TRUE(hub()->panelGame->activeSelf());
}

TEST_F(HubFlowTest, TheNoConnectionPopupSaysWhatHappenedAndReconnectShowsItIsTrying) {
  setOnline(false);
  boot();
  ASSERT_TRUE(app->runUntil([this] { return noConnectionShown(); }, 120));
  auto body = [] { return hub()->txtNoConnection->text(); };
  auto button = [] { return hub()->txtReConnect->text(); };
  EXPECT_NE(body().find("to start"), std::string::npos) << body();
  EXPECT_EQ(button(), "Reconnect");

  ASSERT_TRUE(press("BtnReConnect"));
  app->step(2);
  // However quickly the check answers, the popup stays and says it is trying for a second.
  EXPECT_TRUE(noConnectionShown());
  EXPECT_EQ(button(), "Connecting...");
  EXPECT_FALSE(hub()->BtnReConnect->interactable());
  EXPECT_NE(body().find("Trying"), std::string::npos) << body();
  EXPECT_FALSE(press("BtnReConnect"));  // one try at a time
  ASSERT_TRUE(app->runUntil([] { return !hub()->isReconnecting; }, 240));
  EXPECT_TRUE(noConnectionShown());
  EXPECT_EQ(button(), "Reconnect");
  EXPECT_TRUE(hub()->BtnReConnect->interactable());
  EXPECT_NE(body().find("Still no connection"), std::string::npos) << body();

  // Online, then lost in the middle of play: the popup says so, not that the game needs it to start.
  setOnline(true);
  ASSERT_TRUE(press("BtnReConnect"));
  ASSERT_TRUE(reachMenu());
  rc()->configAds.StartToyCount = 1000;
  launcher()->CreaScena("TOY");
  app->step(2);
  setOnline(false);
  eng::service<AudioController>()->PlaySfx(nullptr, false, 0, false);
  ASSERT_TRUE(app->runUntil([this] { return noConnectionShown(); }, 120));
  EXPECT_NE(body().find("connection was lost"), std::string::npos) << body();
}

TEST_F(HubFlowTest, ANetworkLostInAToyShowsThePopupAndReconnectingReopensTheMenu) {
  boot();
  openMenu();
  rc()->configAds.StartToyCount = 1000;
  rc()->configAds.HomeCount = 1000;
  launcher()->CreaScena("TOY");
  hub()->OnClickSelectPanel("FAVOURITE");  // so that reopening the menu visibly reselects
  app->step(2);
  setOnline(false);
  eng::service<AudioController>()->PlaySfx(nullptr, false, 0, false);
  ASSERT_TRUE(app->runUntil([this] { return noConnectionShown(); }, 120));
  EXPECT_FALSE(hub()->isConnected);
  // Offline, effects start no more checks: only the reconnect button does.
  size_t sent = transport.requests().size();
  app->runFor(6);
  eng::service<AudioController>()->PlaySfx(nullptr, false, 0, false);
  app->step(3);
  EXPECT_EQ(transport.requests().size(), sent);

  setOnline(true);
  eng::log::capture().clear();
  ASSERT_TRUE(press("BtnReConnect"));
  EXPECT_TRUE(eng::log::capture().contains("ReConnection"));
  EXPECT_TRUE(hub()->LoadingAnim->activeInHierarchy());
  // The loading screen lifts off the toy, which goes on; the menu underneath has its first tab.
  ASSERT_TRUE(app->runUntil([] { return !hub()->LoadingAnim->activeInHierarchy(); }, 600));
  EXPECT_TRUE(eng::log::capture().contains("Open Game Call"));
  EXPECT_TRUE(launcher()->scenaAttiva.alive());
  EXPECT_TRUE(hub()->panelGame->activeSelf());
  EXPECT_FALSE(hub()->isFavourite);
  EXPECT_FALSE(noConnectionShown());
}

TEST_F(HubFlowTest, ReturnOffersRepeatEveryNineReturns) {
  boot();
  openMenu();
  rc()->configAds.StartToyCount = 1000;
  rc()->configAds.HomeCount = 1000;
  std::vector<int> fortune, random;
  int n = 0;
  hub()->parts.checkFortuneCookie = [&] { fortune.push_back(n); };
  hub()->parts.openRandomToyPopup = [&] { random.push_back(n); };
  for (n = 1; n <= 21; ++n) {
    launcher()->CreaScena("TOY");
    app->step();
    hub()->BackMenuFromToy();
    app->step(2);
  }
  EXPECT_EQ(fortune, (std::vector<int>{1, 10, 19}));
  EXPECT_EQ(random, (std::vector<int>{3, 12, 21}));
  EXPECT_EQ(hub()->BackCount, 3);
}

TEST_F(HubFlowTest, SettingsTogglesSilenceAndStopVibrationAcrossARestart) {
  boot();
  openMenu();
  EXPECT_EQ(eng::AudioListener::volume(), 1.0f);  // a fresh install plays sound and vibrates
  eng::service<VibrationController>()->Vibrate();
  EXPECT_EQ(eng::service<VibrationController>()->pulses(), 1);

  ASSERT_EQ(app->runScript("settings\n").exitCode, 0);
  auto text = [this](const char* name) { return app->world().find(name)->getComponent<eng::ui::Text>()->text(); };
  EXPECT_EQ(text("Version"), "v" + platform.appVersion());
  EXPECT_EQ(text("DeviceId"), "Devide_Id: " + platform.deviceUniqueId());
  ASSERT_TRUE(press("BtnVolume"));
  ASSERT_TRUE(press("BtnVibration"));
  EXPECT_EQ(eng::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(launcher()->iconVibOn->activeSelf());
  EXPECT_TRUE(launcher()->iconVibOff->activeSelf());
  eng::service<VibrationController>()->Vibrate();
  EXPECT_EQ(eng::service<VibrationController>()->pulses(), 1);

  boot();
  openMenu();
  EXPECT_FALSE(launcher()->volume);
  EXPECT_EQ(eng::AudioListener::volume(), 0.0f);
  EXPECT_FALSE(launcher()->iconVibOn->activeSelf());
  eng::service<VibrationController>()->Vibrate();
  EXPECT_EQ(eng::service<VibrationController>()->pulses(), 0);

  // Switched on again, both work at once.
  ASSERT_EQ(app->runScript("settings\n").exitCode, 0);
  ASSERT_TRUE(press("BtnVolume"));
  ASSERT_TRUE(press("BtnVibration"));
  EXPECT_EQ(eng::AudioListener::volume(), 1.0f);
  eng::service<VibrationController>()->Vibrate();
  EXPECT_EQ(eng::service<VibrationController>()->pulses(), 1);
}

TEST_F(HubFlowTest, AToyWithoutItsSceneShowsItsCardInTheOverlayAndLeadsBack) {
  boot();
  openMenu();
  rc()->configAds.StartToyCount = 1000;
  rc()->configAds.HomeCount = 1000;
  launcher()->CreaScena("NOSUCHTOY");  // no icon either: the name alone
  app->step();
  ASSERT_TRUE(popupShown("NoSceneCard"));
  EXPECT_FALSE(launcher()->noSceneIcon->gameObject().activeSelf());
  launcher()->CreaScena("XUCXAC");
  app->step();
  EXPECT_FALSE(launcher()->scenaAttiva.alive());
  EXPECT_TRUE(launcher()->opzioni->activeSelf());
  ASSERT_TRUE(popupShown("NoSceneCard"));
  EXPECT_EQ(launcher()->noSceneName->text(), "Dice");
  EXPECT_TRUE(launcher()->noSceneIcon->gameObject().activeSelf());
  EXPECT_EQ(launcher()->noSceneIcon->sprite()->name, "XUCXAC");

  launcher()->CreaScena("TOY");  // a toy that exists, straight from there
  app->step();
  EXPECT_FALSE(popupShown("NoSceneCard"));
  launcher()->CreaScena("XUCXAC");
  app->step();
  ASSERT_TRUE(press("BtnNoSceneBack"));
  app->step(2);
  EXPECT_TRUE(hub()->isHome);
  EXPECT_FALSE(launcher()->opzioni->activeSelf());
  EXPECT_FALSE(popupShown("NoSceneCard"));
}

}  // namespace
}  // namespace calmora
