#include "game/app/controller.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/release_memory.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/physics.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/sched/routine.h"
#include "engine/sched/waits.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/ads/ads_controller.h"
#include "game/app/after_one_frame.h"
#include "engine/ui/text.h"
#include "game/app/catalogue/playable_toys.h"
#include "game/app/catalogue/recent_toys.h"
#include "game/app/catalogue/toy_names.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/toy_figures.h"
#include "game/audio/audio_controller.h"
#include "game/audio/flash_light.h"
#include "game/services/bool_settings.h"
#include "game/services/remote_config_controller.h"

namespace calmora {

void Controller::start() {
  eng::Tweens::killAll();
  eng::currentPlatform().setTargetFrameRate(kTargetFrameRate);
  countHome = 0;
  eng::Input::setMultiTouchEnabled(true);
  volume = BoolSettings::GetBool("volume", true);
  vibrazione = BoolSettings::GetBool("vibrazione", true);
  showVolume();
  showVibration();
}

// Works on the global listener, so one switch silences the whole app. It shows the flag but does
// not save it; saving is left to the toggle, so start can call this too.
void Controller::showVolume() {
  eng::AudioListener::setVolume(volume ? 1.0f : 0.0f);
  if (spriteVolume) spriteVolume->setSprite(volume ? volumOn : volumOff);
}

void Controller::showVibration() {
  if (iconVibOn) iconVibOn->setActive(vibrazione);
  if (iconVibOff) iconVibOff->setActive(!vibrazione);
}

void Controller::CreaScena(const std::string& scenaString) {
  FlashLight::TurnOff();
  bool closedToy = false;
  if (eng::GameObject* toy = scenaAttiva.get()) {
    if (auto* figures = toy->getComponentInChildren<ToyFigures>(true)) {
      lastToyId = toyId_;
      lastToyFigures = figures->figures();
    }
    world().destroy(*toy);
    scenaAttiva.reset();
    closedToy = true;
  }
  if (noSceneCard) noSceneCard->setActive(false);
  auto* hub = eng::service<OrvCalmoraController>();
  if (scenaString != kMenu) {
    if (hub) hub->isFavourite = false;
    LoadSceneGame(scenaString);
    return;
  }
  eng::Input::setMultiTouchEnabled(true);
  // The closed toy goes at the end of this frame; what it used is handed back the frame after.
  if (closedToy && !releasePending_) {
    releasePending_ = true;
    eng::Ref<Controller> self(this);
    startRoutine(afterOneFrame([self] {
      eng::releaseFreedMemory();
      if (auto* c = self.get()) c->releasePending_ = false;
    }));
  }
  if (menu) menu->setActive(true);
  if (opzioni) opzioni->setActive(false);
  // Toys may change gravity and time scale (a hit-stop closed in its real-time wait would leave
  // the game frozen); this is the one place that puts them back.
  eng::Physics2D::setGravity({0, -9.81f});
  eng::Physics::setGravity({0, -9.81f, 0});
  eng::Time::setTimeScale(1);
  if (hub) hub->HideAllPopUp();
  if (auto* audio = eng::service<AudioController>()) audio->StopAndStartSFX(false);
  if (hub) hub->setFeatureBannerDisabled(false);
}

void Controller::LoadSceneGame(const std::string& scenaString) {
  auto* hub = eng::service<OrvCalmoraController>();
  if (hub) hub->SetGameStart(scenaString);
  if (auto* audio = eng::service<AudioController>()) audio->StopAndStartMusic(false);
  // A toy still being made opens only its card: nothing to pay for, and no count toward the
  // next interstitial.
  if (!toyHasScene(scenaString)) {
    CreateScene(scenaString);
    return;
  }
  ++countStartToy;
  auto* rc = eng::service<RemoteConfigController>();
  int gate = rc ? rc->configAds.StartToyCount : 0;
  auto* ads = eng::service<AdsController>();
  if (countStartToy < gate || !ads) {
    CreateScene(scenaString);
    return;
  }
  eng::Ref<Controller> self(this);
  ads->ShowInterstitial(
      [self, scenaString] {
        if (auto* c = self.get()) {
          c->CreateScene(scenaString);
          c->countStartToy = 0;
        }
      },
      [self, scenaString] {
        if (auto* c = self.get()) c->CreateScene(scenaString);
      });
}

void Controller::CreateScene(const std::string& scenaString) {
  auto* hub = eng::service<OrvCalmoraController>();
  if (hub) {
    hub->isHome = false;
    hub->setFeatureBannerDisabled(true);
  }
  if (opzioni) opzioni->setActive(true);
  if (menu) menu->setActive(false);
  if (auto* rc = eng::service<RemoteConfigController>()) rc->FASetEvent("level_start_id", {{"source", scenaString}});
  // A toy's template is a whole copy of its scene; only the last toy's is kept, so trying
  // every toy does not keep every toy in memory while a reopen of the same one stays quick.
  if (!toyId_.empty() && toyId_ != scenaString) eng::Templates::unload("Scene/" + toyId_);
  eng::GameObject* tmpl = eng::Templates::load("Scene/" + scenaString);
  if (!tmpl) {
    // The overlay stays, so the back button still leads home.
    eng::log::warn("No toy scene for '{}'", scenaString);
    showNoScene(scenaString);
    return;
  }
  scenaAttiva = eng::Ref<eng::GameObject>(&world().instantiate(*tmpl, eng::Vec3{}, eng::Quat::identity()));
  toyId_ = scenaString;
  RecentToys::note(scenaString);
}

void Controller::showNoScene(const std::string& id) {
  if (!noSceneCard) return;
  if (noSceneName) noSceneName->setText(toyDisplayName(id));
  if (noSceneIcon) {
    std::shared_ptr<eng::Sprite> icon;
    if (auto* hub = eng::service<OrvCalmoraController>())
      for (const auto& s : hub->iconToys)
        if (s && s->name == id) icon = s;
    noSceneIcon->gameObject().setActive(icon != nullptr);
    if (icon) noSceneIcon->setSprite(icon);
  }
  noSceneCard->setActive(true);
}

void Controller::OnBtnRandomClick() {
  if (auto* hub = eng::service<OrvCalmoraController>()) {
    std::string id = hub->GetRandomGameAndToy();
    if (!id.empty()) CreaScena(id);
  }
}

void Controller::ToggleVolume() {
  volume = !volume;
  showVolume();
  BoolSettings::SetBool("volume", volume);
}

void Controller::ToggleVibrazione() {
  vibrazione = !vibrazione;
  showVibration();
  BoolSettings::SetBool("vibrazione", vibrazione);
}

}  // namespace calmora
