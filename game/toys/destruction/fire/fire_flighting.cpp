/*
 * Runs the fire toy's round: shows one house, tracks how many fires burn there and sounds a clip
 * when the last goes out. show is the common entry for start and NextMap, and its reset of saved_
 * lets that clip play again. Time spent spraying adds up to a call to relax.
 */
#include "game/toys/destruction/fire/fire_flighting.h"

#include "engine/audio/components/audio_source.h"
#include "engine/scene/game_object.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/destruction/fire/fire_off.h"
#include "game/toys/destruction/fire/toggle.h"

#include <algorithm>

namespace calmora {

void FireFlighting::start() {
  play->setMultiTouch(true);  // one thumb aims, the other holds the switch
  show(0);
  if (crackle) crackle_ = play->sfx(crackle, {.volume = 0.5f, .loop = true});
}

void FireFlighting::show(int map) {
  i = map;
  for (auto& m : maps)
    if (auto* o = m.get()) o->setActive(false);
  if (i >= 0 && i < static_cast<int>(maps.size()))
    if (auto* o = maps[static_cast<size_t>(i)].get()) o->setActive(true);
  // Fires of hidden houses are relit too; burning() leaves them out by checking that they are
  // active in the hierarchy.
  for (auto& f : fireOffs)
    if (auto* fire = f.get()) fire->Reignite();
  saved_ = false;
}

void FireFlighting::NextMap() {
  if (play->paused()) return;
  // Wraps after index 2, so the cycle is fixed at three houses.
  show(i + 1 > 2 ? 0 : i + 1);
  if (nextClip) play->sfx(nextClip, {.volume = 0.7f, .randomPitch = 0.05f});
  play->figures().add("houses");
}

int FireFlighting::burning() const {
  return static_cast<int>(std::count_if(fireOffs.begin(), fireOffs.end(), [](const eng::Ref<FireOff>& f) {
    return f && f->gameObject().activeInHierarchy() && f->burning();
  }));
}

void FireFlighting::update() {
  if (play->paused()) return;
  const int lit = burning();
  // One fire gives 0.25, two 0.5, and three or more stop at 0.7.
  if (auto* c = crackle_.get()) c->volume = std::min(0.25f * static_cast<float>(lit), 0.7f);
  if (lit == 0 && !saved_) {
    saved_ = true;
    if (allOut) play->sfx(allOut, {.volume = 0.8f});
  }
  const Toggle* spray = sherFire.get();
  if (!spray || !spray->spraying()) return;
  // Pauses between sprays keep the sum, so short bursts count towards the limit.
  countSoundPlay += eng::Time::deltaTime();
  if (countSoundPlay >= timeSoundRelax) {
    countSoundPlay = 0;
    play->relax();
  }
}

}  // namespace calmora
