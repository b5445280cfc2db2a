#include "game/toys/chance/scratch_card/scratch_t.h"

#include "engine/audio/components/audio_source.h"
#include "engine/core/random.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"

namespace calmora {
namespace {

// Below a screen pixel a finger has not moved: a resting or trembling finger adds nothing.
constexpr float kMinPixels = 1;

}  // namespace

void ScratchT::start() {
  if (auto* b = buttonNext.get()) b->setActive(false);
  MakeStrokes();
}

void ScratchT::MakeStrokes() {
  eng::GameObject* tmpl = mask.get();
  if (tmpl && strokes_.size() == 0) strokes_.fill(*tmpl, transform(), kStrokes, kStrokePoints, LinePool::WhenFull::Grow);
}

void ScratchT::onDisable() {
  currentLineRenderer = nullptr;
  finger_ = -100;
}

void ScratchT::update() {
  if (play->paused()) return;
  auto fingers = play->fingers();
  if (fingers.empty()) {
    currentLineRenderer = nullptr;
    return;
  }
  const ToyFinger& f = fingers[0];
  const eng::Camera* c = cam.get();
  eng::GameObject* button = buttonNext.get();
  const bool onButton = button && button->activeSelf() && f.over && &f.over->gameObject() == button;
  if (!c || f.canceled || (f.began && onButton)) {
    currentLineRenderer = nullptr;
    finger_ = -100;
    return;
  }
  const eng::Vec3 plane = card ? card->position() : eng::Vec3{};
  const std::optional<eng::Vec3> hit = screenToPlane(*c, f.position, plane);
  if (!hit) return;
  const eng::Vec2 at{hit->x, hit->y};
  if (f.began) {
    finger_ = f.id;
    beginStroke(at);
  } else if (currentLineRenderer) {
    // The mend for a finger that rubs on and on: a point at least a pixel from the last.
    const eng::Vec3 last = c->worldToScreenPoint({lastPos.x, lastPos.y, plane.z});
    const eng::Vec2 d{f.position.x - last.x, f.position.y - last.y};
    if (d.sqrMagnitude() >= kMinPixels * kMinPixels) addPoint(at);
  }
  scratchSound(f);
  if (f.ended) {
    // Only a finger that scratched this card shows the button (not the one that pressed it).
    if (button && f.id == finger_) button->setActive(true);
    finger_ = -100;
    currentLineRenderer = nullptr;
  }
}

void ScratchT::beginStroke(eng::Vec2 at) {
  auto* line = strokes_.take();
  currentLineRenderer = line;
  if (!line) return;
  const float z = card ? card->position().z : 0;
  // Two points at the finger: a tap leaves a dot. The second sits a hair aside so the ribbon
  // has a direction to widen across.
  const eng::Vec3 dot[] = {{at.x, at.y, z}, {at.x + 1e-4f, at.y, z}};
  line->setPositions(dot);
  lastPos = at;
  play->figures().add("strokes");
}

void ScratchT::addPoint(eng::Vec2 at) {
  eng::LineRenderer* line = currentLineRenderer.get();
  if (!line) return;
  if (line->positionCount() >= kStrokePoints) {
    // A long rub carries on in a fresh stroke from where this one ends.
    beginStroke(lastPos);
    line = currentLineRenderer.get();
    if (!line) return;
  }
  const int n = line->positionCount();
  line->setPositionCount(n + 1);
  line->setPosition(n, {at.x, at.y, card ? card->position().z : 0});
  lastPos = at;
  play->figures().add("points");
}

void ScratchT::scratchSound(const ToyFinger& f) {
  // Over the card and moving: a scratch (never cut short by the next one) and the meter, at
  // most every 0.1 s so a rub is a run of steps rather than one per frame.
  if (!card || f.began || f.ended || f.delta.sqrMagnitude() < kMinPixels || !isOver(f, *card)) return;
  eng::AudioSource* v = voice_.get();
  if ((!v || !v->isPlaying()) && !sound.empty()) {
    const auto& clip = sound[static_cast<std::size_t>(eng::Random::global().range(0, static_cast<int>(sound.size())))];
    voice_ = play->sfx(clip, {.volume = 0.8f, .randomPitch = 0.08f});
  }
  const double now = eng::Time::time();
  if (now - lastRelax_ >= 0.1) {
    lastRelax_ = now;
    play->relax(1, true, 0.2f);
  }
}

void ScratchT::NextScratch() {
  strokes_.clear();
  currentLineRenderer = nullptr;
  if (auto* b = buttonNext.get()) b->setActive(false);
}

}  // namespace calmora
