/*
 * Runs the hub: the loading sequence, the connection checks, the menu tabs and popups, and the
 * rules for leaving or pausing a toy. Loading goes from a connection check to ads setup, an
 * app-open ad stage and a fade into the menu, and a failed check leads to the no-connection popup,
 * whose button restarts the right step. Other parts reach the hub through two bridge services and
 * through optional hooks in parts. nameToySelect is shared state: it names the current toy or
 * "MENU" and also forms the keys of stored unlocks.
 */
#include "game/app/orv_calmora_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/loop/context.h"
#include "engine/net/web_request.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/resources/resources.h"
#include "engine/sched/routine.h"
#include "engine/sched/waits.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "engine/tween/tween_value.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_controller.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/ads/app_open_ad_controller.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/native_ads_controller.h"
#include "game/ads/views/native_panel_view.h"
#include "game/app/after_one_frame.h"
#include "game/app/catalogue/playable_toys.h"
#include "game/app/controller.h"
#include "game/app/utilities/find_cam_canvas.h"
#include "game/audio/audio_controller.h"
#include "game/services/data_controller.h"
#include "game/services/endpoints.h"
#include "game/services/hub_bridge.h"
#include "game/services/remote_config_controller.h"
#include "engine/storage/settings.h"

#include <algorithm>
#include <cctype>

namespace calmora {

// The one connection request in flight (a check while another runs is dropped).
struct ConnectionCheck {
  // The request starts as an empty placeholder and is replaced once the address is known to be
  // set; with no address it is never sent.
  eng::net::WebRequest request{"HEAD", ""};
  std::function<void()> ssCall;
  std::function<void()> errorCall;
  // True makes the check itself show or hide the no-connection popup with its answer; false leaves
  // a failure to errorCall.
  bool isShowPoppup = false;
};

void OrvCalmoraController::onCreate() {
  eng::provideService(*this);
  isHome = true;
  iconToys = eng::Resources::loadAllSprites("IconGames");
  isCheckCn = false;
  isConnected = false;
  isFirstOpen = false;
  popupPosShowNativeStarts.clear();
  // An empty reference still gets an entry, so index i means the same card in both lists. A card
  // registered after this point has no recorded place and gets the default one in
  // SetPosPopupNativeShow.
  for (auto& r : popupPosMoves) popupPosShowNativeStarts.push_back(r ? r->anchoredPosition() : eng::Vec2{});
  installBridges();
}

void OrvCalmoraController::onDestroy() {
  eng::withdrawService(*this);
  // Resetting the bridges drops the callbacks that refer to this hub.
  if (auto* hub = eng::service<HubBridge>()) *hub = {};
  if (auto* ads = eng::service<AdsHubBridge>()) *ads = {};
}

void OrvCalmoraController::installBridges() {
  // Each callback captures a Ref instead of a plain pointer and checks it when called, because the
  // bridges are separate services that may be used after the hub has gone. Both bridge services
  // must be provided before this runs.
  eng::Ref<OrvCalmoraController> self(this);
  auto& hub = *eng::service<HubBridge>();
  hub.isConnected = [self] { return self && self->isConnected; };
  hub.checkConnection = [self] {
    if (auto* h = self.get()) h->CheckConnectionGame(true, nullptr, nullptr);
  };
  hub.isGamePause = [self] { return self && self->isGamePause; };
  auto& ads = *eng::service<AdsHubBridge>();
  ads.setLoadingStatus = [self](const std::string& s) {
    if (auto* h = self.get()) h->setStatus(s);
  };
  ads.loadingShowOpenAds = [self] {
    if (auto* h = self.get()) h->LoadingShowOpenAds();
  };
  ads.openAdsComplete = [self] {
    if (auto* h = self.get()) h->OpenAdsConplete();
  };
  ads.isFirstOpen = [self] { return self && self->isFirstOpen; };
  ads.showPopupNoAds = [self](bool show) {
    if (auto* h = self.get()) h->showPopup(h->PopupNoAds.get(), show);
  };
  ads.nameToySelect = [self] { return self ? self->nameToySelect : std::string("MENU"); };
  ads.isToyOpen = [self] { return self && !self->isHome; };
  hub.selectedToy = [self] { return self ? self->nameToySelect : std::string(); };
}

void OrvCalmoraController::start() {
  eng::currentPlatform().setQualityLevel(5, true);
  eng::currentPlatform().setNeverSleep(true);
  nameToySelect = "MENU";
  // The button must have its handler before loading begins, since a failed first check shows the
  // popup that contains it.
  wireReconnect(&OrvCalmoraController::LoadingFirstOpen);
  LoadingFirstOpen();
  // The daily reset of video unlocks waits a frame, so the hub and the configuration exist.
  eng::Ref<OrvCalmoraController> self(this);
  startRoutine(afterOneFrame([self] {
    auto* h = self.get();
    auto* data = eng::service<DataController>();
    if (h && data && data->IsNewDay(data->gameData.timeRewardDaily)) h->ResetItemSkinReward();
  }));
}

void OrvCalmoraController::update() { SetPosPopupNativeShow(); }

// Replaces the button's action instead of adding to it, so one press runs one handler. Until the
// app-open ad stage that is LoadingFirstOpen, which also sets up ads; from then on it is
// ReConnection, which skips that setup.
void OrvCalmoraController::wireReconnect(void (OrvCalmoraController::*handler)()) {
  if (!BtnReConnect) return;
  BtnReConnect->onClick.removeAllListeners();
  eng::Ref<OrvCalmoraController> self(this);
  BtnReConnect->onClick.addListener([self, handler] {
    auto* h = self.get();
    // Presses are ignored until the attempt in progress has been closed by endReconnect.
    if (!h || h->isReconnecting) return;
    h->beginReconnect();
    (h->*handler)();
  });
}

namespace {
constexpr const char* kNoConnectionAtStart = "Calmora needs the internet to start.\nCheck your connection and try again.";
constexpr const char* kNoConnectionLater = "The connection was lost.\nReconnect once you are back online.";
constexpr const char* kStillNoConnection = "Still no connection.\nCheck it and try again.";
}  // namespace

void OrvCalmoraController::hideNoConnection() {
  // During a reconnect the popup stays up to show its progress text, although the loading steps
  // and the check itself ask to hide it; endReconnect decides what happens to it.
  if (!isReconnecting) showPopup(PopupNoConnection.get(), false);
}

void OrvCalmoraController::showNoConnection(const char* text) {
  if (txtNoConnection) txtNoConnection->setText(text);
  showPopup(PopupNoConnection.get(), true);
}

void OrvCalmoraController::beginReconnect() {
  isReconnecting = true;
  reconnectStarted_ = eng::Time::unscaledTime();
  if (txtReConnect) txtReConnect->setText("Connecting...");
  if (BtnReConnect) BtnReConnect->setInteractable(false);
  if (txtNoConnection) txtNoConnection->setText("Trying to reconnect...");
}

// Closes a reconnect attempt, but keeps its progress text up for at least kReconnectShownSeconds.
// An answer that comes sooner is held for the remaining time, after which the method calls itself
// again with the same arguments. When no reconnect is running, the continuation runs at once.
void OrvCalmoraController::endReconnect(bool online, std::function<void()> then) {
  if (!isReconnecting) {
    if (then) then();
    return;
  }
  // Both this clock and the wait below ignore the time scale, so a paused game does not prolong
  // the message.
  const double left = kReconnectShownSeconds - (eng::Time::unscaledTime() - reconnectStarted_);
  if (left > 0) {
    eng::Ref<OrvCalmoraController> self(this);
    // The values are passed as parameters, not captured: a coroutine copies its parameters into
    // its own frame, while the closure object here is a temporary that is gone before the wait
    // ends.
    startRoutine([](eng::Ref<OrvCalmoraController> s, double wait, bool on, std::function<void()> next) -> eng::Routine {
      co_await eng::realSeconds(static_cast<float>(wait));
      if (auto* h = s.get()) h->endReconnect(on, std::move(next));
    }(self, left, online, std::move(then)));
    return;
  }
  // Cleared before the continuation runs, so that any hideNoConnection it leads to takes effect
  // again.
  isReconnecting = false;
  if (txtReConnect) txtReConnect->setText("Reconnect");
  if (BtnReConnect) BtnReConnect->setInteractable(true);
  if (online) showPopup(PopupNoConnection.get(), false);
  if (then) then();
  // Still offline: whoever shows the popup again says so.
  if (!online && txtNoConnection) txtNoConnection->setText(kStillNoConnection);
}

void OrvCalmoraController::setStatus(const std::string& text) {
  status = text;
  if (txtLoadingStates) txtLoadingStates->setText(text);
}

void OrvCalmoraController::showPopup(eng::GameObject* popup, bool show) {
  if (!popup) return;
  // The name is recorded only when the popup goes from hidden to shown; showing it again while it
  // is up adds no entry.
  if (show && !popup->activeSelf()) popupsShown.push_back(popup->name());
  popup->setActive(show);
}

// ---- loading ---------------------------------------------------------------------------------

void OrvCalmoraController::SetProgressLoading(float value, float timeDue, std::function<void()> callSuccess) {
  // Moves the bar's width to value over timeDue seconds at a fixed height of 60, then calls
  // callSuccess. Loading uses the callback to go on to its next step, so a missing bar calls it
  // immediately instead of leaving the sequence stuck.
  if (fastStart) timeDue = 0;
  eng::ui::RectTransform* bar = loadingProgress.get();
  if (!bar) {
    if (callSuccess) callSuccess();
    return;
  }
  eng::Ref<eng::ui::RectTransform> ref(bar);
  // Getter and setter check the Ref at each step, so a bar destroyed in the middle of the tween is
  // not touched.
  auto handle = eng::tween::to([ref] { return ref ? ref->sizeDelta() : eng::Vec2{}; },
                               [ref](eng::Vec2 v) {
                                 if (ref) ref->setSizeDelta(v);
                               },
                               eng::Vec2{value, 60}, timeDue)
                    .setTarget(*bar)
                    .ease(eng::Ease::Linear);
  if (callSuccess) handle.onComplete(std::move(callSuccess));
}

// First stage of loading, run at start and again by the reconnect button while that is still wired
// to it. It resets the bar and the cover, then checks the connection. Success sets up ads, or goes
// straight to the app-open stage when there is no mediation service; failure ends in
// loadingFailed.
void OrvCalmoraController::LoadingFirstOpen() {
  eng::log::info("LoadingFirstOpen");
  if (loadingProgress) loadingProgress->setSizeDelta({0, 60});
  hideNoConnection();
  if (LoadingAnim) LoadingAnim->setActive(true);
  if (loadingGroup) {
    // The cover takes the touches, so the menu beneath cannot be pressed while loading.
    loadingGroup->blocksRaycasts = true;
    loadingGroup->setAlpha(1);
  }
  SetProgressLoading(100, 3);
  setStatus("Checking Connection");
  eng::Ref<OrvCalmoraController> self(this);
  CheckConnectionGame(
      false,
      [self] {
        auto* h = self.get();
        if (!h) return;
        h->SetProgressLoading(300, 3);
        if (auto* m = eng::service<MediationController>()) m->InitMediation();
        else h->LoadingShowOpenAds();
      },
      [self] {
        if (auto* h = self.get()) h->loadingFailed();
      });
}

void OrvCalmoraController::loadingFailed() {
  showNoConnection(kNoConnectionAtStart);
  if (auto* m = eng::service<MediationController>()) m->HideBanner();
}

// Lets the bar run to 800 for up to 15 seconds and opens the game when it arrives. The ads bridge
// can call OpenAdsConplete earlier, so the 15 seconds are the longest wait of this stage, not a
// fixed one.
void OrvCalmoraController::LoadingShowOpenAds() {
  wireReconnect(&OrvCalmoraController::ReConnection);
  eng::Ref<OrvCalmoraController> self(this);
  SetProgressLoading(800, 15, [self] {
    eng::Time::setTimeScale(0);
    if (auto* a = eng::service<AppOpenAdController>()) a->LoadAd();
    else eng::Time::setTimeScale(1);
    if (auto* h = self.get()) h->OpenAdsConplete();
  });
}

void OrvCalmoraController::OpenAdsConplete() {
  eng::Time::setTimeScale(1);
  // Stops the bar's long tween so that its completion does not open the game a second time. This
  // has to come before the final bar tween is created, or that one would be paused as well.
  eng::Tweens::pauseAll();
  eng::log::info("Open Game Call");
  isFirstOpen = true;
  if (auto* a = eng::service<AppOpenAdController>()) a->SetFirstOpen();
  setStatus("Open Game");
  eng::Ref<OrvCalmoraController> self(this);
  SetProgressLoading(900, 0.5f, [self] {
    if (auto* h = self.get()) h->finishOpening();
  });
}

// Prepares the menu behind the cover and then fades the cover out over half a second. Touches stay
// blocked until the fade completes, and the fortune cookie check waits for that moment too.
// Without a cover group the same ending happens at once, without the fade.
void OrvCalmoraController::finishOpening() {
  if (auto* m = eng::service<MediationController>()) m->ShowBanner(1);
  OnClickSelectPanel("GAME");
  if (parts.initToyPanel) parts.initToyPanel(false);
  if (parts.initFeatureBanner) parts.initFeatureBanner();
  eng::ui::CanvasGroup* group = loadingGroup.get();
  if (!group) {
    if (LoadingAnim) LoadingAnim->setActive(false);
    if (parts.checkFortuneCookie) parts.checkFortuneCookie();
    return;
  }
  group->blocksRaycasts = true;
  group->setAlpha(1);
  eng::Ref<eng::ui::CanvasGroup> g(group);
  eng::Ref<OrvCalmoraController> self(this);
  eng::tween::to([g] { return g ? g->alpha() : 0.0f; },
                 [g](float a) {
                   if (g) g->setAlpha(a);
                 },
                 0.0f, fastStart ? 0.0f : 0.5f)
      .setTarget(*group)
      .onComplete([g, self] {
        if (g) g->blocksRaycasts = false;
        auto* h = self.get();
        if (!h) return;
        if (h->LoadingAnim) h->LoadingAnim->setActive(false);
        h->showPopup(h->PopupNoConnection.get(), false);
        if (h->parts.checkFortuneCookie) h->parts.checkFortuneCookie();
      });
}

// ---- connectivity ------------------------------------------------------------------------------

void OrvCalmoraController::CheckConnectionGame(bool isShowPoppup, std::function<void()> ssCall,
                                               std::function<void()> errorCall) {
  // Sends one HEAD request and turns its outcome into a single online or offline answer. The
  // answer is stored in isConnected, passes through endReconnect, which may delay it, and only
  // then reaches ssCall or errorCall.
  if (isCheckCn) return;  // the running check answers; these callbacks are dropped
  hideNoConnection();
  eng::log::info("CheckConnectInternet");
  isCheckCn = true;
  check_ = std::make_shared<ConnectionCheck>();
  check_.get()->ssCall = std::move(ssCall);
  check_.get()->errorCall = std::move(errorCall);
  check_.get()->isShowPoppup = isShowPoppup;
  eng::Ref<OrvCalmoraController> self(this);
  auto finish = [self](bool online) {
    auto* h = self.get();
    // Without a pending check there is nothing to answer, so a second call to finish is ignored.
    if (!h || !h->check_.get()) return;
    auto done = h->check_.get();
    h->check_ = nullptr;
    // The guard is released before the callbacks run, so a callback may start another check.
    // isConnected already has the new value while the popup may still be showing its progress
    // text.
    h->isCheckCn = false;
    h->isConnected = online;
    h->endReconnect(online, [self, done, online] {
      auto* h = self.get();
      if (!h) return;
      if (online) {
        eng::log::info("Co Internet");
        if (done->isShowPoppup) h->showPopup(h->PopupNoConnection.get(), false);
        if (done->ssCall) done->ssCall();
      } else {
        eng::log::info("Khong Internet");
        if (done->isShowPoppup) {
          // Once a reconnect has failed, the popup's text says so. A later failing check keeps
          // that text instead of going back to the first "connection was lost" message.
          h->showNoConnection(h->txtNoConnection && h->txtNoConnection->text() == kStillNoConnection ? kStillNoConnection
                                                                                                     : kNoConnectionLater);
          if (auto* m = eng::service<MediationController>()) m->HideBanner();
        }
        if (done->errorCall) done->errorCall();
      }
    });
  };
  const std::string& url = Endpoints::get().connectivityCheck;
  if (url.empty()) {
    // With no address the answer is offline, yet it is posted rather than given directly, so
    // callers get it after this method has returned, just as with a real request.
    eng::Context::current()->mainThread().post([finish] { finish(false); });
    return;
  }
  check_.get()->request = eng::net::WebRequest::head(url);
  check_.get()->request.setTimeout(timeOutCheckConnect);
  check_.get()->request.send();
  eng::net::WebRequest* req = &check_.get()->request;
  req->setOnDone([finish, req] {
    // Only status 200 counts as online; a 204 reply, for instance, is treated as offline even
    // though the server was reached.
    bool online = req->result() == eng::net::WebRequest::Result::Success && req->responseCode() == 200;
    // Answer after the request's own callback has returned.
    if (auto* c = eng::Context::current()) c->mainThread().post([finish, online] { finish(online); });
  });
}

// Repeats the connection check after ads have already been set up, so success goes directly to
// OpenAdsConplete and not through mediation again.
void OrvCalmoraController::ReConnection() {
  if (auto* m = eng::service<MediationController>()) m->HideBanner();
  if (loadingProgress) loadingProgress->setSizeDelta({0, 60});
  eng::log::info("ReConnection");
  hideNoConnection();
  if (LoadingAnim) LoadingAnim->setActive(true);
  if (loadingGroup) {
    loadingGroup->blocksRaycasts = true;
    loadingGroup->setAlpha(1);
  }
  // The bar takes as long as the check's timeout, so it keeps moving for the longest time the
  // request may need.
  SetProgressLoading(800, static_cast<float>(timeOutCheckConnect));
  setStatus("Checking Connection");
  eng::Ref<OrvCalmoraController> self(this);
  CheckConnectionGame(
      false,
      [self] {
        if (auto* h = self.get()) h->OpenAdsConplete();
      },
      [self] {
        if (auto* h = self.get()) h->loadingFailed();
      });
}

namespace {
constexpr float kPopupTopMargin = 60;
}  // namespace

// Runs every frame and places each registered popup card according to whether a native ad is
// loaded and to the shape of the window. Positions are computed afresh each time, so a resize or
// an ad that loads late is picked up on the next frame.
void OrvCalmoraController::SetPosPopupNativeShow() {
  auto* native = eng::service<NativeAdsController>();
  bool loaded = native && native->IsLoadNativeAds;
  for (size_t i = 0; i < popupPosMoves.size(); ++i) {
    auto* r = popupPosMoves[i].get();
    if (!r) continue;
    // The recorded place applies while an ad is loaded; otherwise the card goes to 100 above its
    // anchor.
    eng::Vec2 want = loaded && i < popupPosShowNativeStarts.size() ? popupPosShowNativeStarts[i] : eng::Vec2{0, 100};
    if (auto* parent = r->parentRect()) {
      const eng::Rect box = parent->rect();
      if (box.height > 0 && box.width / box.height > NativeAdPanelView::kWideAspect) {
        // A wide window puts the native panel at the right: the card stands beside it, centred.
        want = {0, 0};
        // Starting from the window's right edge, this takes off the panel with its margin, a gap
        // of 60 and half the card's width, which gives the rightmost centre that clears the panel.
        // The minimum with 0 leaves the card centred when there is room enough.
        if (loaded)
          want.x = std::min(0.0f, box.width / 2 - NativeAdPanelView::kWideMargin - NativeAdPanelView::kPanelWidth -
                                      kPopupTopMargin - r->rect().width / 2);
      } else {
        // Raised for the native panel, a tall card still keeps a margin under the top edge.
        const float room = box.height / 2 - kPopupTopMargin - r->rect().height / 2;
        // For a card 1000 tall that wants y = 330, a parent 1920 high has room 960 - 60 - 500 =
        // 400 and 330 stands; at 1600 high the room is 240 and the card stops there. If the room
        // is negative, y becomes 0.
        want.y = std::max(0.0f, std::min(want.y, room));
      }
    }
    if (r->anchoredPosition() != want) r->setAnchoredPosition(want);
  }
}

// ---- menu ------------------------------------------------------------------------------------

void OrvCalmoraController::OnClickSelectPanel(std::string namePanel) {
  // Names are compared in upper case, so "game" and "GAME" select the same panel.
  for (char& c : namePanel) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (panelGame) panelGame->setActive(namePanel == "GAME");
  if (panelFavourite) panelFavourite->setActive(namePanel == "FAVOURITE");
  if (namePanel == "GAME") {
    if (parts.scrollToyPanelTop) parts.scrollToyPanelTop();
  }
  if (namePanel == "FAVOURITE") {
    isFavourite = true;
    if (parts.initFavouritePanel) parts.initFavouritePanel(false);
    if (parts.scrollFavouritePanelTop) parts.scrollFavouritePanelTop();
  } else {
    isFavourite = false;
    if (parts.initFavouritePanel) parts.initFavouritePanel(true);
  }
  // A name that is neither panel hides both and leaves both tabs in their normal look.
  selectTabLooks(namePanel == "GAME" ? btnGame.get() : namePanel == "FAVOURITE" ? btnFavourite.get() : nullptr);
}

// Puts both tabs in the normal look first and styles the selected one afterwards, so the selected
// sprite is the one that remains. A missing sprite leaves the button's image unchanged, and at
// most the first two children are scaled.
void OrvCalmoraController::selectTabLooks(eng::ui::Button* selected) {
  auto look = [&](eng::ui::Button* b, const std::shared_ptr<eng::Sprite>& sprite, float scale) {
    if (!b) return;
    if (auto* img = b->getComponent<eng::ui::Image>(); img && sprite) img->setSprite(sprite);
    auto& t = b->transform();
    for (int i = 0; i < std::min(2, t.childCount()); ++i) eng::tween::scale(*t.child(i), scale, 0.2f);
  };
  look(btnGame.get(), spriteNormalMenu, 1.0f);
  look(btnFavourite.get(), spriteNormalMenu, 1.0f);
  look(selected, spriteSelectMenu, 1.3f);
}

void OrvCalmoraController::OnShowPanelFavourite() {
  if (auto* rc = eng::service<RemoteConfigController>()) rc->FASetEvent("open_favourite", {{"source", ""}});
}

// Draws from the toys the menu currently displays and falls back to the whole configured catalogue
// when that list is empty. Only playable ones are kept, and an empty string means there was
// nothing to choose from, which callers must handle.
std::string OrvCalmoraController::GetRandomGameAndToy() {
  std::vector<std::string> ids;
  if (parts.displayedToyIds) ids = parts.displayedToyIds();
  if (ids.empty())
    if (auto* rc = eng::service<RemoteConfigController>())
      for (const auto& t : rc->toyDatas) ids.push_back(t.id);
  ids = playableToys(std::move(ids));
  if (ids.empty()) return {};
  const std::string& id = ids[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(ids.size())))];
  eng::log::info("RandomGame: {}", id);
  return id;
}

// ---- the way back ------------------------------------------------------------------------------

void OrvCalmoraController::BackMenuFromToy() {
  // Ends the toy's pause and music, then decides whether an interstitial comes before the menu.
  // Each path that has a launcher ends in BackMenu, either directly or from one of the ad's two
  // callbacks.
  isGamePause = false;
  showPopup(PopUpContinueToyVideo.get(), false);
  auto* launcher = eng::service<Controller>();
  if (!launcher) return;
  if (auto* audio = eng::service<AudioController>()) audio->StopAndStartMusic(true);
  // A toy still being made showed only its card: no play to pay for, so no interstitial and
  // no count toward the next one.
  if (!toyHasScene(nameToySelect)) {
    BackMenu();
    return;
  }
  ++launcher->countHome;
  auto* rc = eng::service<RemoteConfigController>();
  int gate = rc ? rc->configAds.HomeCount : 0;
  auto* ads = eng::service<AdsController>();
  // With HomeCount at 3, the first two returns go straight to the menu and the third asks for an
  // ad. Only the first callback resets the counter; after the second it stays at the gate, so the
  // next return asks again.
  if (launcher->countHome < gate || !ads) {
    BackMenu();
    return;
  }
  eng::Ref<OrvCalmoraController> self(this);
  ads->ShowInterstitial(
      [self] {
        if (auto* c = eng::service<Controller>()) c->countHome = 0;
        if (auto* h = self.get()) h->BackMenu();
      },
      [self] {
        if (auto* h = self.get()) h->BackMenu();
      });
}

void OrvCalmoraController::BackMenu() {
  // The home state is set before the menu scene is requested, so the bridges already report that
  // no toy is open while it loads.
  isHome = true;
  nameToySelect = "MENU";
  FindCamCanvas::EnableAll(world());
  eng::currentPlatform().setQualityLevel(5, true);
  if (auto* m = eng::service<MediationController>()) m->HideNativeAd();
  if (auto* c = eng::service<Controller>()) c->CreaScena(Controller::kMenu);
  if (auto* audio = eng::service<AudioController>()) {
    audio->StopAndStartSFX(false);
    audio->PlaySfx(nullptr, false, 0, false);  // starts a connection re-check
  }
  eng::Ref<OrvCalmoraController> self(this);
  // The offers wait a frame after the scene request, and the Ref is checked again then in case the
  // hub has gone.
  startRoutine(afterOneFrame([self] {
    if (auto* h = self.get()) h->runReturnOffers();
  }));
}

// Counts returns in a cycle of nine: the first checks the fortune cookie, the third suggests a
// random toy, and the ninth sets the counter back to 0, so the tenth return acts as a first one
// again.
void OrvCalmoraController::runReturnOffers() {
  ++BackCount;
  if (BackCount == 1 && parts.checkFortuneCookie) parts.checkFortuneCookie();
  if (BackCount == 3 && parts.openRandomToyPopup) parts.openRandomToyPopup();
  if (BackCount >= 9) BackCount = 0;
}

void OrvCalmoraController::HideAllPopUp() {
  showPopup(PopUpSetting.get(), false);
  showPopup(PopupNoAds.get(), false);
}

void OrvCalmoraController::OnBtnSettingClick() {
  if (auto* rc = eng::service<RemoteConfigController>()) rc->FASetEvent("open_settings", {{"source", ""}});
  showPopup(PopUpSetting.get(), true);
  if (auto* m = eng::service<MediationController>()) m->ShowNativeAd();
}

void OrvCalmoraController::OnBtnRateUsClick() {
  auto& p = eng::currentPlatform();
  p.openUrl(Endpoints::get().storePagePrefix + p.packageName());
}

void OrvCalmoraController::OnBtnQuitCLick() {
  if (auto* rc = eng::service<RemoteConfigController>()) rc->FASetEvent("quit", {{"source", ""}});
  eng::currentPlatform().quit();
}

void OrvCalmoraController::OnBtnPrivacyClick() { eng::currentPlatform().openUrl(Endpoints::get().privacyPage); }

// ---- toy play contract ---------------------------------------------------------------------------

void OrvCalmoraController::SetGameStart(const std::string& nameSc) {
  // Starts a visit to a toy with both quota counters at zero and a fresh copy of its quota. The
  // name has to be set here because later unlock keys and ad events are built from it.
  nameToySelect = nameSc;
  isGamePause = false;
  countFQuota = 0;
  countIntQuota = 0;
  isQuota = false;
  auto* rc = eng::service<RemoteConfigController>();
  quotaContinue = rc ? rc->GetQuotaContinue() : PopupContinueData{nameSc, 0, 0};
}

// Counts one action and shows the popup when the quota is reached: with Quota_Before at 5, the
// fifth call opens it.
void OrvCalmoraController::CheckContinuePopupBuyCount() {
  ++countIntQuota;
  if (countIntQuota >= quotaContinue.Quota_Before) ShowPopupContinue();
}

void OrvCalmoraController::CheckContinuePopupBuyTime(float timeR) {
  if (!isQuota) countFQuota += timeR;
  // The seconds are cut to a whole number, so a quota of 30 is not met at 29.9 but at 30.0.
  // isQuota then stops both the counting and a second popup while this one waits for its video.
  if (static_cast<int>(countFQuota) >= quotaContinue.Quota_Before && !isQuota) {
    isQuota = true;
    ShowPopupContinue();
  }
}

void OrvCalmoraController::ShowPopupContinue() {
  showPopup(PopUpContinueToyVideo.get(), true);
  isGamePause = true;
  if (auto* rc = eng::service<RemoteConfigController>())
    rc->FASetEvent("ads_showed", {{"source", "continue" + nameToySelect}});
  if (!btnContinue) return;
  // The popup can open several times in one visit; clearing the old listener keeps a press from
  // asking for more than one video.
  btnContinue->onClick.removeAllListeners();
  eng::Ref<OrvCalmoraController> self(this);
  btnContinue->onClick.addListener([self] {
    auto* h = self.get();
    auto* ads = eng::service<AdsController>();
    if (!h || !ads) return;
    ads->ShowVideoReward(
        "continue" + h->nameToySelect,
        [self] {
          auto* me = self.get();
          if (!me) return;
          me->showPopup(me->PopUpContinueToyVideo.get(), false);
          // From here the second quota applies until SetGameStart loads the values again. With 10
          // before and 20 after, the popup comes at the tenth action and then after 20 more,
          // because the counters restart from zero.
          me->quotaContinue.Quota_Before = me->quotaContinue.Quota_After;
          me->isGamePause = false;
          me->countFQuota = 0;
          me->countIntQuota = 0;
          me->isQuota = false;
        },
        nullptr, "ads_viewed");
  });
}

// Tells whether a model unlock was stored for the current toy. The key joins toy name, mode text
// and number, so "PIANO", "" and 4 give "PIANO4". Unless the configuration turns on the daily
// reset, the answer is false whatever has been stored.
bool OrvCalmoraController::GetItemSkinReward(int idToy, const std::string& modeCount) {
  std::string key = nameToySelect + modeCount + std::to_string(idToy);
  auto* rc = eng::service<RemoteConfigController>();
  if (!rc || !rc->configAds.isResetSkinModelNewDay) {
    eng::log::info("GetItemSkinReward {} = 0 (unlocks last one visit)", key);
    return false;
  }
  int v = eng::Settings::instance().getInt(key, 0);
  eng::log::info("GetItemSkinReward {} = {}", key, v);
  return v == 1;
}

// Must build the key exactly as GetItemSkinReward does, and must run while nameToySelect still
// names the toy; after BackMenu it would be stored under "MENU".
void OrvCalmoraController::SetItemSkinReward(int idToy, const std::string& modeCount) {
  std::string key = nameToySelect + modeCount + std::to_string(idToy);
  eng::Settings::instance().setInt(key, 1);
  eng::log::info("SetItemSkinReward {} = 1", key);
}

// Writes 0 for the numbers 0 to 99 after each configured toy id, then records the new day through
// the data service. With 20 toys that is 2000 settings writes, so it belongs in the once-a-day
// path that start sets up.
void OrvCalmoraController::ResetItemSkinReward() {
  eng::log::info("Reset Item Skin");
  auto& s = eng::Settings::instance();
  if (auto* rc = eng::service<RemoteConfigController>())
    for (const auto& toy : rc->toyDatas)
      for (int i = 0; i < 100; ++i) s.setInt(toy.id + std::to_string(i), 0);
  if (auto* data = eng::service<DataController>()) data->SetNewDayReward();
}

}  // namespace calmora
