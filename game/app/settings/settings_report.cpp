/*
 * Gives scripts a way to change the player's settings and adds two sections to the engine's
 * report. The `setting` command checks its value and then calls the same PlayerSettings setters as
 * the card's controls. The report sections only read, from the Controller, PlayerSettings and the
 * idle pacer, and add nothing while their source is absent. The code after each call.fail counts
 * on that call not returning: onOff() has no value to give there, and the command goes on to use s
 * and *level.
 */
#include "game/app/settings/settings_report.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/idle_pacer.h"
#include "engine/runtime/report.h"
#include "engine/runtime/script_commands.h"
#include "game/app/controller.h"
#include "game/app/settings/player_settings.h"

#include <nlohmann/json.hpp>

namespace calmora {
namespace {

// Matches exact lower-case words, so "On" is refused.
bool onOff(eng::ScriptCall& call, const std::string& v) {
  if (v == "on" || v == "true" || v == "1") return true;
  if (v == "off" || v == "false" || v == "0") return false;
  call.fail("'" + v + "' is neither on nor off");
}

int volume(eng::ScriptCall& call) {
  double v = call.number(1);
  // Written as a negated range check so that NaN, which fails both comparisons, is refused too.
  if (!(v >= 0 && v <= 100)) call.fail("a volume goes from 0 to 100");
  // Adding a half before the cast rounds to nearest, so 49.5 becomes 50. That works because the
  // value is known not to be negative, and 100 still gives 100.
  return static_cast<int>(v + 0.5);
}

}  // namespace

void addSettingsScriptAndReport(eng::Engine& engine) {
  engine.scriptCommands().registerCommand("setting", [](eng::ScriptCall& call) {
    call.expectArgs(2, 2);
    auto* s = eng::service<PlayerSettings>();
    if (!s) call.fail("the settings are not running");
    const std::string& name = call.args()[0];
    const std::string& value = call.args()[1];
    if (name == "musicVolume") {
      s->setMusicVolume(volume(call));
    } else if (name == "sfxVolume") {
      s->setSfxVolume(volume(call));
    } else if (name == "haptics") {
      auto level = hapticsFromName(value);
      if (!level) call.fail("haptics is off, light or strong");
      s->setHaptics(*level);
    } else if (name == "reducedMotion") {
      s->setReducedMotion(onOff(call, value));
    } else if (name == "batterySaver") {
      s->setBatterySaver(onOff(call, value));
    } else {
      call.fail("no setting '" + name + "' (musicVolume, sfxVolume, haptics, reducedMotion, batterySaver)");
    }
    // Lets a frame pass after the change, so a card that is showing can pick up the new value in
    // its update().
    call.runFrames(1);
  });
  engine.report().addStateProvider("settings", [](nlohmann::ordered_json& out) {
    auto* c = eng::service<Controller>();
    auto* s = eng::service<PlayerSettings>();
    if (!c || !s) return;
    out["volume"] = c->volume;
    out["vibration"] = c->vibrazione;
    out["musicVolume"] = s->musicVolume();
    out["sfxVolume"] = s->sfxVolume();
    out["haptics"] = std::string(hapticsName(s->haptics()));
    out["reducedMotion"] = s->reducedMotion();
    out["batterySaver"] = s->batterySaver();
  });
  engine.report().addStateProvider("pacing", [](nlohmann::ordered_json& out) {
    auto* p = eng::IdlePacer::current();
    if (!p) return;
    out["resting"] = p->idle();
    out["busyWith"] = p->busyWith();
    out["framesDrawn"] = p->framesDrawn();
    out["restingFrames"] = p->idleFrames();
    out["fps"] = p->recentFps();
    out["fpsBeforeRest"] = p->fpsBeforeRest();
    out["fpsSinceWake"] = p->fpsSinceWake();
  });
}

}  // namespace calmora
