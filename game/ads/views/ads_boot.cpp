#include "game/ads/views/ads_boot.h"

#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/report.h"
#include "engine/runtime/script_commands.h"
#include "engine/scene/world.h"
#include "game/ads/ads_report.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/native_ads_mediation_controller.h"
#include "game/ads/views/native_slot_view.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace calmora {
namespace {

constexpr double kDefaultWait = 20;
// Frames to let the close and reward callbacks (posted to the next frame) arrive.
constexpr int kSettleFrames = 3;

bool rewardedOnScreen() {
  const auto& ad = LocalAdNetworks::current().player().onScreen();
  return ad && ad->rewarded();
}

// Runs frames until `ready` holds, at most `seconds`; false when it never did.
template <typename Pred>
bool runUntil(eng::ScriptCall& call, double seconds, Pred ready) {
  for (int left = call.framesFor(seconds); !ready(); --left)
    if (left <= 0 || !call.runFrames(1)) return ready();
  return true;
}

double waitArg(eng::ScriptCall& call) { return call.args().empty() ? kDefaultWait : call.number(0); }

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
  if (!config) return false;
  LocalAdNetworks::setDefaultConfig(*config);
  return true;
}

void bootAds(eng::Engine& engine) {
  LocalAdNetworks::current().installNativePlugin(eng::currentPlatform().bridge());
  installNativeSlotButtons();
  // Slots in the menu load when they come within reach of the screen of the first camera.
  NativeAdsMediationController::screenTopRightWorld = []() -> std::optional<eng::Vec2> {
    auto* w = eng::World::current();
    auto* cam = w ? w->findObjectOfType<eng::Camera>() : nullptr;
    if (!cam) return std::nullopt;
    eng::Vec3 p = cam->screenToWorldPoint(
        {static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height()), 10});
    return eng::Vec2{p.x, p.y};
  };
  addCommands(engine);
  engine.report().addStateProvider("ads", [](nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::parse(adsStateJson(), nullptr, false);
  });
}

}  // namespace calmora
