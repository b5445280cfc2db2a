/*
 * Boots the game in a fixed order: assets and the hub template first, then platform hooks, script
 * commands and report providers, and last the hub itself. The commands and providers look their
 * services up each time they run instead of capturing them, which lets them be registered before
 * the hub exists. For the same reason each one has to cope with a missing service. The wait-menu
 * command and outside callers share menuShown() as the test for a finished start.
 */
#include "game/app/game_boot.h"

#include "engine/core/log.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/report.h"
#include "engine/runtime/script_commands.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/ads/views/ads_boot.h"
#include "game/app/catalogue/recent_toys.h"
#include "game/app/controller.h"
#include "game/app/hub_builder.h"
#include "game/app/offers/hub_offers.h"
#include "game/app/icons/builtin_assets.h"
#include "game/audio/flash_light.h"
#include "engine/render/components/device_overlay.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/utilities/show_fps.h"
#include "game/app/play/play_report.h"
#include "game/app/settings/settings_report.h"
#include "game/sdk/zrk_behaviour.h"
#include "game/services/analytics_recorder.h"

#include <nlohmann/json.hpp>

namespace calmora {
namespace {

void addScriptCommands(eng::Engine& engine) {
  auto& cmds = engine.scriptCommands();
  cmds.registerCommand("open", [](eng::ScriptCall& call) {
    call.expectArgs(1, 1);
    auto* c = eng::service<Controller>();
    // The next line uses the controller unchecked, so this relies on fail() leaving the command.
    if (!c) call.fail("the launcher is not running");
    c->CreaScena(call.args()[0]);
  });
  cmds.registerCommand("back", [](eng::ScriptCall& call) {
    call.expectArgs(0, 0);
    auto* h = eng::service<OrvCalmoraController>();
    auto* c = eng::service<Controller>();
    if (!h || !c) call.fail("the hub is not running");
    // The active state of the in-toy overlay stands for a toy being open; a launcher with no
    // overlay set counts as none open.
    if (!c->opzioni || !c->opzioni->activeInHierarchy()) call.fail("no toy is open");
    h->BackMenuFromToy();
  });
  cmds.registerCommand("wait-menu", [](eng::ScriptCall& call) {
    call.expectArgs(0, 1);
    double limit = call.args().empty() ? 60 : call.number(0);
    // The menu is tested before the count, so one that is already up passes even with a limit of
    // 0. If framesFor() gives 3, three frames run, and the fourth test fails the command when left
    // reaches 0.
    for (int left = call.framesFor(limit); !menuShown(); --left) {
      if (left <= 0) call.fail(fmt::format("the menu did not show within {} s", limit));
      // A false result ends the command early without reporting a failure.
      if (!call.runFrames(1)) return;
    }
  });
}

void addReportState(eng::Engine& engine) {
  engine.report().addStateProvider("sdk", [](nlohmann::ordered_json& out) {
    ZRKBehaviour* sdk = ZRKBehaviour::GetInstance();
    // All four keys are written even without an SDK instance: false, null, 0 and 0. An empty user
    // id is also reported as null.
    out = {{"loggedIn", sdk && sdk->IsLoggedIn()},
           {"userId", sdk && !sdk->UserId.empty() ? nlohmann::ordered_json(sdk->UserId) : nullptr},
           {"queued", sdk ? sdk->requestQueue.Count() : 0},
           {"batchesSent", sdk ? sdk->BatchesSent() : 0}};
  });
  engine.report().addStateProvider("hub", [](nlohmann::ordered_json& out) {
    auto* h = eng::service<OrvCalmoraController>();
    auto* c = eng::service<Controller>();
    // With no hub the output is left as it was handed in, while a missing launcher only turns its
    // two counters into 0.
    if (!h) return;
    out["nameToySelect"] = h->nameToySelect;
    out["isHome"] = h->isHome;
    out["isConnected"] = h->isConnected;
    out["isFirstOpen"] = h->isFirstOpen;
    out["isGamePause"] = h->isGamePause;
    out["countStartToy"] = c ? c->countStartToy : 0;
    out["countHome"] = c ? c->countHome : 0;
    out["BackCount"] = h->BackCount;
    out["status"] = h->status;
    out["popups"] = h->popupsShown;
    out["recent"] = RecentToys::list();
  });
  engine.report().addStateProvider("analytics", [](nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::array();
    for (const auto& e : AnalyticsRecorder::instance().events()) {
      nlohmann::ordered_json params = nlohmann::ordered_json::object();
      // Visiting the variant stores each value under its own type, so numbers stay numbers in the
      // report. If an event repeats a parameter name, the later value replaces the earlier one.
      for (const auto& p : e.params) std::visit([&](const auto& v) { params[p.name] = v; }, p.value);
      out.push_back({{"name", e.name}, {"params", std::move(params)}});
    }
  });
}

}  // namespace

bool menuShown() {
  auto* h = eng::service<OrvCalmoraController>();
  // A hub without a loading screen object counts as done loading, so only the two flags decide
  // then.
  return h && h->isFirstOpen && h->isHome && (!h->LoadingAnim || !h->LoadingAnim->activeInHierarchy());
}

void bootGame(eng::Engine& engine, const BootOptions& options) {
  registerBuiltInAssets();
  registerHubTemplate();
  // A desktop has no flashlight: its plug-in calls light a glow at the screen edge.
  FlashLight::installDesktopPlugin(eng::currentPlatform().bridge(), [](bool on) { eng::overlay::setFlashlightGlow(on); });
  // The store page is a market address; the platform opens only what it is allowed to.
  eng::currentPlatform().urlPolicy().allowScheme("market");
  addScriptCommands(engine);
  addReportState(engine);
  bootAds(engine);
  bootOffers(engine);
  addPlayScriptCommands(engine);
  addPlayReportState(engine);
  addSettingsScriptAndReport(engine);
  // Depends on registerHubTemplate() above having added this name.
  eng::GameObject* tmpl = eng::Templates::load(kHubTemplate);
  if (!tmpl) {
    eng::log::error("The hub could not be built");
    return;
  }
  eng::GameObject& hub = engine.world().instantiate(*tmpl, eng::Vec3{}, eng::Quat::identity());
  // The hub controller is created with the template's objects, so the option can be handed over
  // only after instantiation.
  if (auto* h = eng::service<OrvCalmoraController>()) h->fastStart = options.fastStart;
  if (options.showFps) ShowFPS::Build(hub.transform());
  eng::log::info("Calmora started");
}

}  // namespace calmora
