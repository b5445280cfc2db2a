/*
 * Turns a moving first touch over the card into a randomly picked scratch clip and a rise of the
 * relax meter, checked once per update.
 */
#include "game/audio/card_scratch_audio.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "game/audio/sound_manager.h"
#include "game/services/hub_bridge.h"

namespace calmora {

void CardScratchAudio::update() {
  if (!isMove || eng::Input::touchCount() < 1) return;
  if (eng::Input::getTouch(0).phase != eng::TouchPhase::Moved) return;
  auto* card = dynamic_cast<ScratchSounds*>(scratch.get());
  if (card && !card->scratchSounds().empty()) {
    const auto& clips = card->scratchSounds();
    const auto& clip = clips[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(clips.size())))];
    if (auto* sm = SoundManager::Instance()) sm->Play(clip, 1, 0, 1, 0, true);
  }
  // Outside the clip test, so a card without clips still raises the meter.
  eng::service<HubBridge>()->relax(1, true, 0.2f);
}

}  // namespace calmora
