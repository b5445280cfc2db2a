/*
 * Drives the illusion from update(): tilt sets the turning speed, a new touch calls StartFade(),
 * and stepFade() moves the two alphas until the pictures have changed over. forwardAttivo tells
 * which renderer is outgoing, and it flips together with the picture indexes only when a fade
 * completes. Two flags guard the cycle: fadeRunning_ while the alphas move, and isFading from the
 * touch until the rest is over.
 */
#include "game/toys/calm/illusion/ao_giac.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/input/toy_finger.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/ui/canvas.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/app/utilities/find_cam_canvas.h"
#include "game/toys/calm/illusion/rotation_ao_giac.h"

namespace calmora {
namespace {

void setAlpha(eng::SpriteRenderer& r, float a) {
  eng::Color c = r.color;
  c.a = a;
  r.color = c;
}

}  // namespace

// Sends an index past the end back to the first picture: with four pictures 3 stays 3 and 4
// becomes 0. An empty list also gives 0, so callers check for that before indexing; i must not be
// negative.
int AoGiac::wrap(int i) const {
  const int n = static_cast<int>(sprite.size());
  return n > 0 && i < n ? i : 0;
}

void AoGiac::start() {
  if (!camUI) camUI = eng::Camera::main();
  // Canvases that follow the current camera are pinned to this toy's camera instead; the hub
  // switches them back on when the player returns.
  for (FindCamCanvas* f : world().findObjectsOfType<FindCamCanvas>(true)) {
    if (auto* canvas = f->getComponent<eng::ui::Canvas>()) canvas->worldCamera = camUI.get();
    f->setEnabled(false);
  }
  // Its music on one of the toy's voices: silent under a popup, gone with the toy.
  if (play && !audioClips.empty())
    play->sfx(audioClips[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(audioClips.size())))],
              {.volume = musicVolume, .loop = true});
  if (eng::SpriteRenderer* f = forward.get(); f && !sprite.empty()) {
    f->sprite = sprite[static_cast<size_t>(wrap(indiceSprite))];
    f->gameObject().setActive(true);
    setAlpha(*f, 1);
  }
  if (eng::SpriteRenderer* b = backward.get()) b->gameObject().setActive(false);
}

void AoGiac::update() {
  if (!play) return;
  const float dt = eng::Time::deltaTime();
  // Time counting and the tilt speed come before the pause check, so both carry on under a popup;
  // touches and fades do not.
  play->countTime(dt);
  if (RotationAoGiac* r = rotazioneScript.get())
    r->velocita = (eng::Input::acceleration().x * velocitaLerp + startVelocity) * dt;
  if (play->paused()) return;
  // One new touch is enough; several fingers landing in the same frame start one fade.
  for (const ToyFinger& f : play->fingers())
    if (f.began) {
      StartFade();
      break;
    }
  if (fadeRunning_) stepFade(dt);
}

void AoGiac::StartFade() {
  if (isFading || sprite.empty()) return;
  eng::SpriteRenderer* out = forwardAttivo ? forward.get() : backward.get();
  eng::SpriteRenderer* in = forwardAttivo ? backward.get() : forward.get();
  if (!out || !in) return;
  isFading = true;
  fadeRunning_ = true;
  out->gameObject().setActive(true);
  in->gameObject().setActive(true);
  out->sprite = sprite[static_cast<size_t>(wrap(indiceSprite))];
  in->sprite = sprite[static_cast<size_t>(wrap(indiceSpriteSuccessivo))];
  setAlpha(*out, 1);
  setAlpha(*in, 0);
  if (play) play->figures().add("fades");
}

void AoGiac::stepFade(float dt) {
  eng::SpriteRenderer* out = forwardAttivo ? forward.get() : backward.get();
  eng::SpriteRenderer* in = forwardAttivo ? backward.get() : forward.get();
  if (!out || !in) {
    // Both flags drop at once here, since no rest is scheduled and a flag left set would block
    // later touches.
    fadeRunning_ = isFading = false;
    return;
  }
  float a = out->color.a, b = in->color.a;
  // Both steps have the same size while b = 1 - a, so the alphas keep adding up to 1. The extra
  // 0.1 gets the fade moving: at a = 1 the factor is 0.1, where a plain 1 - a would be 0 and
  // nothing would ever change.
  a += (0 - a) * (dt * velocitaTransizione * (1.1f - a));
  b += (1 - b) * (dt * velocitaTransizione * (b + 0.1f));
  setAlpha(*out, a);
  setAlpha(*in, b);
  // The alpha only creeps toward 0, so the fade is cut off at this threshold and the incoming
  // picture is set to full.
  if (a >= kFadeDone) return;
  out->gameObject().setActive(false);
  setAlpha(*in, 1);
  // The renderer now showing becomes the outgoing one next time. With four pictures, moving on
  // from 3 gives current 0 and next 1.
  forwardAttivo = !forwardAttivo;
  indiceSprite = wrap(indiceSprite + 1);
  indiceSpriteSuccessivo = wrap(indiceSprite + 1);
  fadeRunning_ = false;
  if (play) play->figures().set("picture", indiceSprite);
  callLater("fadeRest", kRest, [this] { isFading = false; });
}

}  // namespace calmora
