#include "game/toys/destruction/rag_doll/doll_toy_controller.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"

namespace calmora {

void DollToyController::start() {
  play->setMultiTouch(true);  // a finger on each limb
  for (size_t i = 0; i < Boxs.size() && i < PosBoxs.size(); ++i) {
    eng::GameObject* box = Boxs[i].get();
    const eng::GameObject* mark = PosBoxs[i].get();
    if (!box || !mark) continue;
    eng::Vec3 p = mark->transform().position();
    p.z = 0;
    box->transform().setPosition(p);
  }
}

void DollToyController::OnEarned(int id) {
  // The picker hides a video-won doll's badge after this call: a badge still up means a video.
  const DesignPicker* p = picker.get();
  const bool byVideo = p && p->isLocked(id);
  if (!Dolls.swapTo(id)) return;
  design_ = id;
  play->figures().set("design", id);
  if (!byVideo) play->modelOfferByCount();
}

void DollToyController::play1(const eng::audio::ClipPtr& clip, float volume) {
  if (clip) audioSource = play->sfx(clip, {.volume = volume, .randomPitch = 0.1f});
}

void DollToyController::PlayStretch() {
  if (clipDrag.empty()) return;
  play->figures().add("stretches");
  play1(clipDrag[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(clipDrag.size())))], 0.8f);
}

void DollToyController::PlayCut() { play1(clipCutWire, 1); }

void DollToyController::update() {
  if (play->paused()) return;
  const eng::AudioSource* s = audioSource.get();
  if (!s || !s->isPlaying()) return;
  countSoundPlay += eng::Time::deltaTime();
  if (countSoundPlay >= timeSoundRelax) {
    countSoundPlay = 0;
    play->relax();
  }
}

}  // namespace calmora
