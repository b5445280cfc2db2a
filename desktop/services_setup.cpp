/*
 * Turns the --services choice into one base address, then points the endpoints, the SDK and the
 * remote configuration at it. An empty address stands for offline from there on. start runs before
 * the engine exists; registerScriptCommands runs at boot and gives scripts control over the
 * emulator, which is present when this process started it.
 */
#include "desktop/services_setup.h"

#include "engine/core/log.h"
#include "engine/runtime/command_line.h"
#include "engine/runtime/engine.h"
#include "engine/runtime/script_commands.h"
#include "game/services/endpoints.h"
#include "game/services/http_remote_config_service.h"
#include "game/services/remote_config_service.h"
#include "game/sdk/domain_helper.h"
#include "game/sdk/zrk_platform.h"
#include "tools/services/bundled_documents.h"
#include "tools/services/sdk_backend_feature.h"
#include "tools/services/services_emulator.h"

namespace calmora {

GameServices::GameServices() = default;

// Takes the installed service and platform away before stopping the emulator, so neither global is
// left in place once the server behind it is gone.
GameServices::~GameServices() {
  installRemoteConfigService(nullptr);
  ZRKPlatform::Install(nullptr);
  if (emulator_) emulator_->stop();
}

bool GameServices::start(const eng::CommandLine& cl, std::string& error) {
  std::string choice = cl.value("--services");
  if (choice == "none") {
    baseUrl_.clear();
  } else if (!choice.empty()) {
    if (choice.rfind("http://", 0) != 0 && choice.rfind("https://", 0) != 0) {
      error = "--services needs none or an http(s) address, got '" + choice + "'";
      return false;
    }
    baseUrl_ = choice;
  } else {
    services::EmulatorOptions o;
    o.documentsDir = services::bundledDocumentsDir();
    o.dashboardDir = services::bundledDashboardDir();
    emulator_ = std::make_unique<services::ServicesEmulator>(o);
    for (const std::string& kv : cl.values("--config")) {
      // Splits at the first equals sign, so "a=b=c" serves file "b=c" under key "a". A missing
      // sign or an empty key, as in "=file", is an error.
      auto eq = kv.find('=');
      if (eq == std::string::npos || eq == 0) {
        error = "--config needs KEY=FILE, got '" + kv + "'";
        return false;
      }
      // Done before the emulator starts, so the chosen documents are in place for the first
      // request.
      if (!emulator_->setDocumentFromFile(kv.substr(0, eq), kv.substr(eq + 1))) {
        error = "--config " + kv + ": cannot serve that file under that key";
        return false;
      }
    }
    if (!emulator_->start()) {
      eng::log::warn("The local services emulator could not start; running offline");
      // Not an error: the address stays empty, which means offline below, and with no emulator the
      // script commands that need one report that.
      emulator_.reset();
    } else {
      baseUrl_ = emulator_->baseUrl();
      eng::log::info("Local services at {}", baseUrl_);
    }
  }
  Endpoints& ep = Endpoints::get();
  // Stays empty when offline, rather than becoming a bare path with no host.
  ep.connectivityCheck = baseUrl_.empty() ? std::string() : baseUrl_ + "/generate_204";
  ep.sdkOrigin = baseUrl_;
  if (!baseUrl_.empty()) {
    ZRKOrigins o;
    // One server stands in for the four backends, so each origin gets the same address.
    o.productionZRK = o.productionGame = o.productionAds = o.development = baseUrl_;
    // Refused (and logged) unless https or plain http to this machine.
    if (!DomainHelper::SetOrigins(o)) eng::log::warn("The SDK keeps its default backends");
  }
  // Offline clears the installed service explicitly, so none is left from before.
  if (!baseUrl_.empty()) installRemoteConfigService(std::make_unique<HttpRemoteConfigService>(baseUrl_));
  else installRemoteConfigService(nullptr);
  return true;
}

void GameServices::registerScriptCommands(eng::Engine& engine) {
  // Runs at boot, before the hub's SDK object asks for the device.
  ZRKPlatform::Install(engine.platform());
  auto& cmds = engine.scriptCommands();
  cmds.registerCommand("pause", [](eng::ScriptCall& call) {
    call.expectArgs(0, 0);
    call.engine().pause();
  });
  cmds.registerCommand("resume", [](eng::ScriptCall& call) {
    call.expectArgs(0, 0);
    call.engine().resume();
  });
  // Captures this, so the object must outlive the engine's use of the command. Scripts need two or
  // three arguments here.
  cmds.registerCommand("backend", [this](eng::ScriptCall& call) {
    call.expectArgs(2, 3);
    auto* backend = emulator_ ? emulator_->feature<services::SdkBackendFeature>() : nullptr;
    // The code below uses the pointer unchecked, so it relies on fail not returning. An outside
    // service address also ends up here, as it creates no emulator.
    if (!backend) call.fail("no local services are running");
    const auto& args = call.args();
    if (args[0] == "update") {
      // backend update VERSION [force]: the next update query is answered with an offer.
      backend->setUpdateAnswer(services::SdkBackendFeature::updateOfferJson(args[1], args.size() > 2 && args[2] == "force"));
      emulator_->activity().notify("switches");  // an open dashboard shows it
      return;
    }
    // Parsed before the verb is checked, so one test covers an unknown verb, an unknown mode and
    // an extra argument: "login 401 x" has three arguments and is refused.
    auto mode = services::parseLoginMode(args[1]);
    if (args[0] != "login" || !mode || args.size() != 2)
      call.fail("use: backend login 401|empty|error|slow|ok, or backend update VERSION [force]");
    backend->setLoginMode(*mode);
    emulator_->activity().notify("switches");
  });
  cmds.registerCommand("offline", [this](eng::ScriptCall& call) {
    if (!emulator_) call.fail("no local services are running");
    // The emulator object stays alive while offline, so its settings are still there when the
    // online command makes it listen again.
    emulator_->setOnline(false);
  });
  cmds.registerCommand("online", [this](eng::ScriptCall& call) {
    if (!emulator_) call.fail("no local services are running");
    if (!emulator_->setOnline(true)) call.fail("the services could not listen again");
  });
  cmds.registerCommand("config", [this](eng::ScriptCall& call) {
    if (!emulator_) call.fail("no local services are running");
    call.expectArgs(2, 2);
    if (!emulator_->setDocumentFromFile(call.args()[0], call.args()[1]))
      call.fail("cannot serve '" + call.args()[1] + "' as '" + call.args()[0] + "'");
  });
}

}  // namespace calmora
