/*
 * Drives a press plate between a raised and a lowered mark while a finger holds the button.
 * OnStart() and OnEnd() only set flags and sounds; physicsUpdate() reads the flags and moves the
 * plate one step at a time. update() compares the plate's underside with the marker's top, and
 * while the plate is below it CanChoose() refuses to change the item.
 */
#include "game/toys/destruction/compressor/compressor_controller.h"

#include "engine/audio/components/audio_source.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera_shake.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/compressor/item_compressor.h"
#include "game/toys/destruction/compressor/pause_compressor.h"

#include <algorithm>

namespace calmora {
namespace {

constexpr float kPlateHalf = 0.1f;  // half the plate's thickness
constexpr float kRiseSpeed = 0.5f;

}  // namespace

void CompressorController::start() { timeDropSave = timeDrop; }

ItemCompressor* CompressorController::item() const { return itemCompressors.currentComponent<ItemCompressor>(); }

float CompressorController::plateBottom() const {
  // With no plate the answer is far above any marker, so the choice of item is not locked.
  return epTran ? epTran->transform().position().y - kPlateHalf : 1e9f;
}

// The id is ignored: either every item can be chosen or none can. Without a marker the choice is
// always open.
bool CompressorController::CanChoose(int) const {
  const PauseCompressor* p = pauseCompressor.get();
  return !(p && p->isCompress);
}

void CompressorController::OnEarned(int id) {
  if (!CanChoose(id)) return;
  idItem = id;
  InitGame();
  play->figures().set("design", id);
}

void CompressorController::InitGame() {
  // OnEarned() has checked this already; the test here covers a direct call.
  if (!CanChoose(idItem)) return;
  isStop = false;
  timeDrop = timeDropSave;
  eng::GameObject* o = itemCompressors.swapTo(idItem);
  if (!o) return;
  if (auto* item = o->getComponent<ItemCompressor>()) item->compressor = this;
}

void CompressorController::OnStart(const ToyFinger&) {
  if (play->paused()) return;
  play->relax();
  isStart = true;
  // A press that comes while the loop is still held must not start a second one, since only one
  // handle is kept to stop it by.
  if (!hum_) hum_ = play->sfx(holdClip, {.volume = 0.5f, .loop = true});
  play->figures().add("presses");
}

// Unlike OnStart() this does not look at the pause, so a finger lifted during one still ends the
// hum and the hold.
void CompressorController::OnEnd(const ToyFinger&) {
  play->relax();
  if (hum_) play->stop(hum_);
  hum_ = nullptr;
  isStart = false;
  isStop = false;
  play->sfx(pressUpClip, {.volume = 0.7f, .randomPitch = 0.05f});
  timeDrop = timeDropSave;
}

// The hum loops, so it would sound on if the toy went away with the button still held.
void CompressorController::onDisable() {
  if (hum_) play->stop(hum_);
  hum_ = nullptr;
}

void CompressorController::update() {
  if (PauseCompressor* p = pauseCompressor.get()) p->isCompress = plateBottom() < p->top;
}

void CompressorController::physicsUpdate() {
  eng::Rigidbody* plate = epTran.get();
  if (!plate || !posStart || !posEnd || play->paused()) return;
  const float dt = eng::Time::deltaTime();
  // While the hiss sounds the meter holds: no step, but it does not drain for a second.
  if (eng::AudioSource* h = hum_.get(); h && h->isPlaying()) play->relax(0, true);
  // A stopped plate stays where it is, trembling, until OnEnd() or InitGame() clears the flag. The
  // shake is renewed on each step, but the buzz comes at most once in 0.1 seconds.
  if (isStop) {
    if (eng::CameraShake* s = shake.get()) s->shakeOnce(0.1f, 0.1f, 0.1f, 0.1f);
    const double now = eng::Time::time();
    if (now - lastBuzz_ >= 0.1) {
      lastBuzz_ = now;
      play->buzz();
    }
    return;
  }
  if (!isStart) timeDrop = kRiseSpeed;
  const eng::Vec3 target = isStart ? posEnd->position() : posStart->position();
  const eng::Vec3 at = plate->transform().position();
  const eng::Vec3 d = target - at;
  const float step = timeDrop * dt;
  const float len = d.length();
  // The last step lands exactly on the target, which also keeps a length of zero out of the
  // division. At speed 0.5 and a 0.02 second step the plate moves 0.01: with 0.25 to go it covers
  // 4 percent of the way, with 0.004 to go it arrives.
  plate->movePosition(len <= step ? target : at + d * (step / len));
}

}  // namespace calmora
