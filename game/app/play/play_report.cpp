#include "game/app/play/play_report.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/report.h"
#include "engine/runtime/script_commands.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "game/app/catalogue/tab_toy_panel.h"
#include "game/app/catalogue/toy_item.h"
#include "game/app/catalogue/toy_search_field.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/canvas_process_relax.h"
#include "game/app/play/toy_figures.h"
#include "game/app/controller.h"
#include "game/audio/audio_controller.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"
#include "game/services/data_controller.h"

#include <cctype>
#include <nlohmann/json.hpp>

namespace calmora {
namespace {

TabToyPanel* allToysPanel(eng::World& w) {
  for (auto* p : w.findObjectsOfType<TabToyPanel>(true))
    if (!p->isFavourite && p->isInit) return p;
  return nullptr;
}

}  // namespace

void addPlayScriptCommands(eng::Engine& engine) {
  auto& cmds = engine.scriptCommands();
  cmds.registerCommand("favourite", [](eng::ScriptCall& call) {
    call.expectArgs(1, 1);
    std::string id = call.args()[0];
    for (char& c : id) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    TabToyPanel* panel = allToysPanel(call.engine().world());
    if (!panel) call.fail("the all-toys grid is not built yet");
    ToyItem* item = panel->findItem(id);
    if (!item) call.fail("no tile for '" + id + "' in the all-toys grid");
    eng::ui::Button* star = item->starAddF.get();
    if (!star || !star->isInteractable()) call.fail("the star of '" + id + "' is not on screen");
    star->press();
    call.runFrames(1);
  });
  // Closes the menu's offers that may be on screen (fortune cookie, random toy, update), as a
  // player does before choosing a toy. None on screen is fine, so a run needs no fresh data.
  cmds.registerCommand("close-popups", [](eng::ScriptCall& call) {
    call.expectArgs(0, 0);
    for (int i = 0; i < 3 && closeOneMenuOffer(call.engine().world()); ++i) call.runFrames(1);
  });
  // Types into the all-toys tab's search field as a player would; no text clears it.
  cmds.registerCommand("search", [](eng::ScriptCall& call) {
    ToySearchField* field = nullptr;
    for (auto* f : call.engine().world().findObjectsOfType<ToySearchField>())
      if (f->gameObject().activeInHierarchy()) field = f;
    if (!field) call.fail("the all-toys tab's search field is not on screen");
    field->OnFocus();
    field->setQuery(call.rest());
    call.runFrames(1);
  });
  cmds.registerCommand("settings", [](eng::ScriptCall& call) {
    call.expectArgs(0, 0);
    auto* hub = eng::service<OrvCalmoraController>();
    if (!hub) call.fail("the hub is not running");
    hub->OnBtnSettingClick();
    call.runFrames(1);
  });
}

bool closeOneMenuOffer(eng::World& world) {
  for (const char* name : {"BtnCloseCookie", "BtnCloseRandomToy", "BtnSkipUpdate"})
    for (auto* b : world.findObjectsOfType<eng::ui::Button>())
      if (b->gameObject().name() == name && b->isInteractable()) {
        b->press();
        return true;
      }
  return false;
}

void addPlayReportState(eng::Engine& engine) {
  auto& report = engine.report();
  report.addStateProvider("relax", [](nlohmann::ordered_json& out) {
    if (auto* m = eng::service<CanvasProcessRelax>()) out = m->value();
    else out = nullptr;
  });
  report.addStateProvider("favourites", [](nlohmann::ordered_json& out) {
    out = nlohmann::ordered_json::array();
    if (auto* data = eng::service<DataController>())
      for (const auto& f : data->gameData.favouriteDatas) out.push_back(f.idF);
  });
  report.addStateProvider("sounds", [](nlohmann::ordered_json& out) {
    int n = 0;
    if (auto* audio = eng::service<AudioController>()) n += audio->effectsPlayed;
    if (auto* w = eng::World::current())
      // Active ones only: the hub's template, built first and never played, holds a copy too.
      if (auto* sm = w->findObjectOfType<SoundManager>()) n += sm->played;
    out = n;
  });
  report.addStateProvider("vibrations", [](nlohmann::ordered_json& out) {
    auto* v = eng::service<VibrationController>();
    out = v ? v->pulses() : 0;
  });
  // The running toy's figures, or null on the menu.
  report.addStateProvider("toy", [](nlohmann::ordered_json& out) {
    out = nullptr;
    auto* c = eng::service<Controller>();
    if (!c || !c->scenaAttiva) return;
    auto* figures = c->scenaAttiva->getComponentInChildren<ToyFigures>(true);
    if (!figures) return;
    out = nlohmann::ordered_json::object();
    for (const auto& [name, value] : figures->figures()) out[name] = value;
  });
  // The figures of the visit that ended last, so a run that goes back still shows what was played.
  report.addStateProvider("lastToy", [](nlohmann::ordered_json& out) {
    out = nullptr;
    auto* c = eng::service<Controller>();
    if (!c || c->lastToyId.empty()) return;
    out = nlohmann::ordered_json::object();
    out["id"] = c->lastToyId;
    for (const auto& [name, value] : c->lastToyFigures) out[name] = value;
  });
}

}  // namespace calmora
