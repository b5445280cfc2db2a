#include "game/toys/fidget/keyboard/key_board_button_new.h"

#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_play.h"
#include "game/input/tocco_v2.h"
#include "game/input/touchable_v2.h"
#include "game/toys/fidget/keyboard/key_board.h"

namespace calmora {
namespace {

const eng::audio::ClipPtr* pick(const std::vector<eng::audio::ClipPtr>& clips) {
  if (clips.empty()) return nullptr;
  return &clips[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(clips.size())))];
}

}  // namespace

void KeyBoardButtonNew::start() {
  if (!keyBoard) keyBoard = getComponentInParent<KeyBoard>();
  if (auto* cap = keyButton.get()) posY = cap->localPosition().y;
  if (auto* touch = getComponent<TouchableV2>()) {
    touch->eventiTocco.onPress.addWired(*this, &KeyBoardButtonNew::Premi);
    touch->eventiTocco.onEnter.addWired(*this, &KeyBoardButtonNew::Premi);
    touch->eventiTocco.onExit.addWired(*this, &KeyBoardButtonNew::Lascia);
    touch->eventiTocco.onRelease.addWired(*this, &KeyBoardButtonNew::Lascia);
    if (key == "delete") {
      touch->eventiTocco.onPress.addWired(*this, &KeyBoardButtonNew::HoldDelete);
      touch->eventiTocco.onExit.addWired(*this, &KeyBoardButtonNew::LiftDelete);
      touch->eventiTocco.onRelease.addWired(*this, &KeyBoardButtonNew::LiftDelete);
    }
  }
}

// The toy's fingers leave out those that came down on the interface (the back button, the
// picker, a popup), by the session's own reading of the frame. The key's component names the
// mouse's left button finger 0; the session names the mouse -1.
bool KeyBoardButtonNew::onToy(const ToccoV2& tocco) const {
  for (const ToyFinger& f : play->fingers())
    if (f.id == tocco.fingerId || (f.id == -1 && tocco.fingerId == 0)) return true;
  return false;
}

void KeyBoardButtonNew::Premi(ToccoV2& tocco) {
  if (play->paused() || !onToy(tocco)) return;
  play->buzz();
  if (auto* cap = keyButton.get()) {
    travel_.kill();
    eng::Ref<KeyBoardButtonNew> self(this);
    travel_ = eng::tween::moveLocalY(*cap, posYY, velocitaPressione).ease(curvaPressione).onComplete([self] {
      if (auto* k = self.get()) k->isPressing = false;
    });
  }
  if (const auto* clip = pick(suonoPremuto)) play->sfx(*clip, {.randomPitch = randomPitch});
  if (!isPressing && !key.empty())
    if (auto* board = keyBoard.get()) board->Scrivi(key);
  isPressing = true;
  down_ = true;
}

void KeyBoardButtonNew::Lascia(ToccoV2&) { ResetKey(true); }

void KeyBoardButtonNew::HoldDelete(ToccoV2&) {
  if (auto* board = keyBoard.get()) board->StartCancella();
}

void KeyBoardButtonNew::LiftDelete(ToccoV2&) {
  if (auto* board = keyBoard.get()) board->StopCancella();
}

void KeyBoardButtonNew::ResetKey(bool isMute) {
  if (play->paused()) return;
  down_ = false;
  // Cutting the down travel short ends it: the next press types again.
  isPressing = false;
  if (auto* cap = keyButton.get()) {
    travel_.kill();
    travel_ = eng::tween::moveLocalY(*cap, posY, velocitaLascia).ease(curvaLascia);
  }
  // The flag reads the other way round: true plays the release click.
  if (!isMute) return;
  if (const auto* clip = pick(suonoLasciato)) play->sfx(*clip, {.volume = 0.8f, .randomPitch = randomPitch});
  play->relax();
}

void KeyBoardButtonNew::update() {
  // The first finger (or the mouse) lifting anywhere on the toy returns every pressed key
  // silently.
  if (!down_) return;
  const auto fingers = play->fingers();
  if (!fingers.empty() && fingers.front().ended) ResetKey(false);
}

}  // namespace calmora
