/*
 * Turns the first finger's screen position into a canvas pixel each frame and feeds it to one
 * texture stroke. The tool methods only set flags and colour, and `useStamp` translates that state
 * into the stroke's stamp, blend and grain, so it has to run after every change of tool. Sound,
 * vibration and relax points follow the finger's movement separately from the drawing.
 */
#include "game/toys/common/picture_brush.h"

#include "engine/render/components/camera.h"
#include "engine/render/components/screen.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>
#include <cmath>

namespace calmora {

void PictureBrush::start() {
  const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
  // Measured once, here, as the base for the movement threshold: 1080 by 1920 gives 2202, and
  // 0.004 of that is about 8.8 pixels a frame.
  diagonaleSchermo = static_cast<int>(std::sqrt(w * w + h * h));
  stroke_.canvas = bgChange.get();
  stroke_.grain = grain.get();
  stroke_.spacing = 3;
  CancellaCanvas();
  // Also picks the stamp, so the stroke is not ready to draw before this call.
  CambiaColore(numColore);
}

void PictureBrush::CancellaCanvas() {
  eng::Texture2D* c = bgChange.get();
  if (!c) return;
  // The fog is copied straight over the canvas's pixels, so the sizes must match; otherwise the
  // canvas is cleared to transparent.
  if (gommaAppannato && BgOrigin && BgOrigin->width() == c->width() && BgOrigin->height() == c->height())
    std::copy(BgOrigin->pixels().begin(), BgOrigin->pixels().end(), c->pixels().begin());
  else
    c->fill({0, 0, 0, 0});
  c->apply();
}

void PictureBrush::CambiaColore(int num) {
  gomma = false;
  // An unknown number keeps the current colour, but the eraser is still put away and the chalk
  // taken up.
  if (num >= 0 && num < static_cast<int>(colori.size())) {
    numColore = num;
    colore = colori[static_cast<std::size_t>(num)];
  }
  if (auto* e = cursoreCancellino.get()) e->setActive(false);
  if (auto* p = cursorePennello.get()) p->setActive(true);
  // Colour 0 keeps the chalk as it is drawn; the others tint it.
  if (numColore == 0)
    gesso = originalGesso;
  else
    gesso.tint(originalGesso, eng::toRgba8(colore.r, colore.g, colore.b, 1));
  useStamp();
}

void PictureBrush::Cancellino() {
  gomma = true;
  if (auto* p = cursorePennello.get()) p->setActive(false);
  if (auto* e = cursoreCancellino.get()) e->setActive(true);
  useStamp();
}

// The eraser wins over the wiper, and the wiper over the chalk. The stroke holds pointers to this
// component's own stamps, so tinting `gesso` changes the stamp in place.
void PictureBrush::useStamp() {
  if (gomma) {
    stroke_.stamp = &cancellino;
    stroke_.blend = eng::StampBlend::Erase;
    stroke_.grain = nullptr;
  } else if (gommaAppannato) {
    stroke_.stamp = &appanno;
    stroke_.blend = eng::StampBlend::Erase;
    stroke_.grain = nullptr;
  } else {
    stroke_.stamp = &gesso;
    stroke_.blend = eng::StampBlend::Max;
    stroke_.grain = grain.get();
  }
  // A stamp lands only where it fits inside the canvas.
  stroke_.bounds = {};
}

// Meets the finger's ray with the sheet's plane, then works in the sheet's local space, which
// makes its turn and scale drop out. On a 512 by 512 canvas, local (0.25, -0.25) becomes pixel
// (384, 128). On false, `pixel` is left untouched.
bool PictureBrush::canvasPoint(eng::Vec2 screen, eng::Vec2& pixel) const {
  const eng::Camera* cam = telecamera.get();
  const eng::Transform* s = sheet.get();
  const eng::Texture2D* c = bgChange.get();
  if (!cam || !s || !c) return false;
  const auto hit = screenToPlane(*cam, screen, s->position(), s->forward() * -1.0f);
  if (!hit) return false;
  const eng::Vec3 local = s->inverseTransformPoint(*hit);  // the quad spans -0.5..0.5
  if (std::fabs(local.x) > 0.5f || std::fabs(local.y) > 0.5f) return false;
  pixel = {(local.x + 0.5f) * static_cast<float>(c->width()), (local.y + 0.5f) * static_cast<float>(c->height())};
  return true;
}

void PictureBrush::update() {
  if (play->paused()) return;
  auto fingers = play->fingers();
  if (fingers.empty()) {
    onSheet_ = false;
    stroke_.end();
    return;
  }
  const ToyFinger& f = fingers[0];
  eng::Vec2 px;
  // Only where the sheet is what the finger's ray meets first: a tool on the ledge in front of
  // it takes its own taps.
  const bool onSheet = !f.over || f.over == sheet.get();
  if (f.canceled || !onSheet || !canvasPoint(f.position, px)) {
    // Off the sheet: the line ends here, and a finger coming back starts a new one.
    onSheet_ = false;
    stroke_.end();
    // A finger that merely slides off keeps `mosso`, so coming back does not count as setting off
    // again.
    if (f.ended || f.canceled) mosso = false;
    return;
  }
  // Without the `onSheet_` test, a finger coming back would draw a straight line from where it
  // left.
  if (f.began || !onSheet_) {
    stroke_.begin(px);
    if (!gomma) play->figures().add("strokes");
  } else {
    stroke_.lineTo(px);
  }
  onSheet_ = !f.ended;
  strokeSound(f);
  // Flushed once a frame, after the new points are in and before the stroke may end.
  stroke_.flush();
  if (f.ended) stroke_.end();
}

void PictureBrush::strokeSound(const ToyFinger& f) {
  const float threshold = magnitudeStriscia * static_cast<float>(diagonaleSchermo);
  const float moved = f.delta.length();
  // A finger held still also lands here, so moving on past the threshold scratches afresh.
  if (f.ended || f.canceled || moved <= 0) {
    mosso = false;
    oldDelta = f.delta;
    return;
  }
  if (!mosso && moved > threshold) {
    if (!gomma) {
      play->sfx(suonoStriscia, {.volume = 1, .randomPitch = 0.25f});
      if (vibrazione) play->buzz();
    }
    mosso = true;
  }
  if (mosso) {
    // Not reset when a stroke ends, so short strokes add up to the next half second.
    timeCount += eng::Time::deltaTime();
    if (timeCount >= timeTap) {
      timeCount = 0;
      play->relax(1, true, 0.2f);
    }
    const float before = oldDelta.length();
    if (before > 1e-15f && moved > threshold && !gomma) {
      // The cosine of the angle between the last two movements; rounding can push it just past 1,
      // where acos has no answer. From (10, 0) to (0, 10) it is 0, so 90 degrees, a turn; to (10,
      // 10) it is 45, below the limit of 60.
      const float c = std::clamp((oldDelta.x * f.delta.x + oldDelta.y * f.delta.y) / (before * moved), -1.0f, 1.0f);
      if (std::acos(c) * 57.29578f > sogliaCambioDirezione) {
        play->sfx(suonoStriscia, {.volume = 1, .randomPitch = 0.25f});
        play->figures().add("turns");
      }
    }
  }
  oldDelta = f.delta;
}

}  // namespace calmora
