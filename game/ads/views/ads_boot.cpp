/*
 * Connects the ads to the program and lets scripts drive and inspect them with no player present.
 * bootAds installs the native plugin, the slot buttons and the screen test, then registers the
 * commands and two report states. Commands run frames themselves, because ads load, play and call
 * back over several frames; runUntil is their shared wait. The two option functions only change
 * the default network settings. applyAdsOption has to come first, since closeUnwatchedAdsAfter
 * builds on that default and reads the flag left with it.
 */
#include "game/ads/views/ads_boot.h"

#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/report.h"
#include "engine/runtime/script_commands.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/ads/ads_report.h"
#include "game/ads/base_ads_controller.h"
#include "game/ads/inhouse/zrk_ads_controller.h"
#include "game/ads/inhouse/zrk_ads_views.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/native_ads_mediation_controller.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/ads/views/native_slot_view.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace calmora {
namespace {

constexpr double kDefaultWait = 20;
// Frames to let the close and reward callbacks (posted to the next frame) arrive.
constexpr int kSettleFrames = 3;

// The player holds no ad between shows, so the pointer is tested before the ad is asked for its
// format.
bool rewardedOnScreen() {
  const auto& ad = LocalAdNetworks::current().player().onScreen();
  return ad && ad->rewarded();
}

// Runs frames until `ready` holds, at most `seconds`; false when it never did.
template <typename Pred>
bool runUntil(eng::ScriptCall& call, double seconds, Pred ready) {
  // The condition is tested before each frame, so one that already holds costs no frames. A budget
  // of 2 goes test, run, test, run, test, and then one last test gives the result. A failed
  // runFrames ends the wait early in the same way.
  for (int left = call.framesFor(seconds); !ready(); --left)
    if (left <= 0 || !call.runFrames(1)) return ready();
  return true;
}

bool gCloseGiven = false;  // "--ads" named a close setting

double waitArg(eng::ScriptCall& call) { return call.args().empty() ? kDefaultWait : call.seconds(0); }

// What the in-house video views paid or closed without paying, this run.
struct InHouseTally {
  int rewards = 0;
  int closed = 0;
};
// Lives outside the world, so the counts carry over from scene to scene and the video callbacks
// can reach them without capturing anything.
InHouseTally& inHouseTally() {
  static InHouseTally t;
  return t;
}

// The pacing store that holds the in-house controller.
BaseAdsController* inHousePacing() {
  // Looks exactly one level up: the controller must stay a direct child of the object that carries
  // the pacing store. Null without a controller, a parent or a store on it.
  auto* c = ZRKAdsController::Instance();
  eng::Transform* parent = c ? c->transform().parent() : nullptr;
  return parent ? parent->gameObject().getComponent<BaseAdsController>() : nullptr;
}

template <typename View>
View* inHouseView() {
  auto* w = eng::World::current();
  if (!w) return nullptr;
  // A view that exists but has not started is passed over, so it is not reported as being on
  // screen.
  for (View* v : w->findObjectsOfType<View>())
    if (v->hasStarted()) return v;
  return nullptr;
}

nlohmann::ordered_json inHouseState() {
  nlohmann::ordered_json out;
  auto* c = ZRKAdsController::Instance();
  // With no controller in the scene the whole state becomes JSON null, which a reader can tell
  // apart from an empty store.
  if (!c) return nullptr;
  nlohmann::ordered_json store = nlohmann::ordered_json::object();
  for (int type = 1; type <= 7; ++type) {
    auto d = c->GetAdsData(type);
    // An empty type keeps its key with a null value, so all seven keys appear in the report
    // however far the downloads have come.
    store[ZRKAdsTypeName(type)] = d ? nlohmann::ordered_json(d->fileName) : nlohmann::ordered_json(nullptr);
  }
  out["store"] = store;
  out["downloads"] = c->DownloadsInFlight();
  auto* icon = eng::World::current()->findObjectOfType<ZRKAdsIcon>();
  out["icon"] = icon && icon->tile && icon->tile->activeInHierarchy();
  // Stays null unless a started view is found below. An interstitial is looked for first, so it is
  // the one described if a video is up as well.
  nlohmann::ordered_json screen = nullptr;
  auto describe = [&](const char* kind, const auto& v) {
    screen = {{"kind", kind},
              {"campaign", v.adsData ? v.adsData->id : std::string()},
              {"countdown", v.countDownText && v.countDownText->gameObject().activeInHierarchy() ? v.countDownText->text() : ""},
              {"closable", v.closeBtn && v.closeBtn->activeInHierarchy()}};
  };
  if (auto* i = inHouseView<ZRKInterstitialAds>()) describe("interstitial", *i);
  else if (auto* v = inHouseView<ZRKVideoAds>()) describe("video", *v);
  out["onScreen"] = screen;
  out["rewards"] = inHouseTally().rewards;
  out["closedEarly"] = inHouseTally().closed;
  return out;
}

void addCommands(eng::Engine& engine) {
  auto& cmds = engine.scriptCommands();
  cmds.registerCommand("ads", [](eng::ScriptCall& call) {
    call.expectArgs(2, 2);
    const std::string& what = call.args()[0];
    if (what == "fill") {
      if (!setAdsFillRate(call.number(1))) call.fail("the fill rate lies between 0 and 1");
    } else if (what == "fail-next") {
      if (!failNextAdLoad(call.args()[1]))
        call.fail(fmt::format("unknown ad kind '{}' (interstitial, rewarded, appopen, banner, native)", call.args()[1]));
    } else {
      call.fail(fmt::format("expected 'fill' or 'fail-next', got '{}'", what));
    }
  });
  // inhouse interstitial|video: an in-house ad through its pacing store; inhouse wait [SECONDS]:
  // until the store holds every creative of the campaign and no download is left.
  cmds.registerCommand("inhouse", [](eng::ScriptCall& call) {
    call.expectArgs(1, 2);
    const std::string& what = call.args()[0];
    if (what == "wait") {
      double limit = call.args().size() > 1 ? call.seconds(1) : kDefaultWait;
      auto filled = [] {
        // Looked up again on each test, so the wait can begin before the controller exists. An
        // idle download queue is not enough by itself: all seven types must also have data.
        auto* c = ZRKAdsController::Instance();
        if (!c || c->DownloadsInFlight() > 0) return false;
        for (int type = 1; type <= 7; ++type)
          if (!c->GetAdsData(type)) return false;
        return true;
      };
      if (!runUntil(call, limit, filled)) call.fail(fmt::format("the in-house ads store was not filled within {} s", limit));
      return;
    }
    BaseAdsController* pacing = inHousePacing();
    // The lines below use the pointer straight away and so count on fail() leaving the command.
    if (!pacing) call.fail("no in-house ads in this scene");
    if (what == "interstitial") {
      if (!pacing->IsInterstitialReady()) call.fail("no in-house interstitial is ready");
      pacing->ShowInterstitial();
    } else if (what == "video") {
      if (!pacing->IsRewardVideoAdsReady()) call.fail("no in-house video is ready");
      // These callbacks may come long after the command has ended, so they capture nothing of it
      // and go through the tally function.
      pacing->ShowVideoAds([] { ++inHouseTally().rewards; }, [] { ++inHouseTally().closed; });
    } else {
      call.fail(fmt::format("expected 'interstitial', 'video' or 'wait', got '{}'", what));
    }
    call.runFrames(1);
  });
  // Folds an expanded collapsible banner down, as a player does before playing under it; a
  // banner already folded, or none, is left as it is.
  cmds.registerCommand("banner-collapse", [](eng::ScriptCall& call) {
    call.expectArgs(0, 0);
    for (auto* view : call.engine().world().findObjectsOfType<BannerAdView>())
      if (view->expanded()) view->OnClickToggle();
    call.runFrames(kSettleFrames);
  });
  cmds.registerCommand("ad-close", [](eng::ScriptCall& call) {
    call.expectArgs(0, 1);
    double limit = waitArg(call);
    if (!runUntil(call, limit, [] { return adOnScreen(); }))
      call.fail(fmt::format("no ad showed within {} s", limit));
    closeAdOnScreen();
    call.runFrames(kSettleFrames);
  });
  cmds.registerCommand("ad-watch", [](eng::ScriptCall& call) {
    call.expectArgs(0, 1);
    double limit = waitArg(call);
    // Two waits in a row: up to the limit for the ad to appear, then its length plus the limit for
    // it to go. With the default 20 s and a 5 s video that is at most 20 s and then 25 s.
    if (!runUntil(call, limit, rewardedOnScreen)) call.fail(fmt::format("no rewarded ad showed within {} s", limit));
    watchRewardedToEnd();
    double length = LocalAdNetworks::current().config().rewarded;
    if (!runUntil(call, length + limit, [] { return !adOnScreen(); }))
      call.fail("the rewarded ad did not end");
    call.runFrames(kSettleFrames);
  });
}

}  // namespace

bool applyAdsOption(std::string_view text, std::string& error) {
  auto config = parseAdsOptions(text, &error);
  // A rejected text changes nothing: the earlier default and the close flag both stay.
  if (!config) return false;
  LocalAdNetworks::setDefaultConfig(*config);
  // Set afresh by each accepted text: "fill=0.9,close=3" makes it true, and a later "fill=0.5"
  // makes it false again.
  gCloseGiven = text.find("close") != std::string_view::npos;
  return true;
}

void closeUnwatchedAdsAfter(double seconds) {
  if (gCloseGiven) return;
  // Starts from a copy of the current default, so the other settings given on the command line
  // survive.
  LocalAdsConfig config = LocalAdNetworks::defaultConfig();
  config.close = seconds;
  LocalAdNetworks::setDefaultConfig(config);
}

void bootAds(eng::Engine& engine) {
  LocalAdNetworks::current().installNativePlugin(eng::currentPlatform().bridge());
  installNativeSlotButtons();
  // Slots in the menu load when they come within reach of the screen of the first camera.
  NativeAdsMediationController::screenTopRightWorld = []() -> std::optional<eng::Vec2> {
    // World and camera are looked up on each call and not captured, so the test follows a scene
    // change. With no camera there is no answer.
    auto* w = eng::World::current();
    auto* cam = w ? w->findObjectOfType<eng::Camera>() : nullptr;
    if (!cam) return std::nullopt;
    eng::Vec3 p = cam->screenToWorldPoint(
        {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()), 10});
    return eng::Vec2{p.x, p.y};
  };
  addCommands(engine);
  engine.report().addStateProvider("ads", [](nlohmann::ordered_json& out) {
    // With exceptions switched off, text that does not parse gives a discarded value and does not
    // throw in the middle of a report.
    out = nlohmann::ordered_json::parse(adsStateJson(), nullptr, false);
  });
  engine.report().addStateProvider("inhouse", [](nlohmann::ordered_json& out) { out = inHouseState(); });
}

}  // namespace calmora
