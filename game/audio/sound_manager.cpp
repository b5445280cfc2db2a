/*
 * Fills the channel list up to its minimum, then plays each clip on the channel the caller
 * numbers.
 */
#include "game/audio/sound_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/world.h"

namespace calmora {

void SoundManager::onCreate() {
  // Sources already in the list are kept: with one present, only "Channel 1" and "Channel 2" are
  // made.
  while (static_cast<int>(canali.size()) < kMinChannels) {
    auto& o = world().createObject("Channel " + std::to_string(canali.size()), &transform());
    canali.emplace_back(&o.addComponent<eng::AudioSource>());
  }
}

void SoundManager::Play(const eng::audio::ClipPtr& clip, float pitch, float randomPitch, float volume, int channel,
                        bool waitForComplete) {
  if (channel < 0 || channel >= static_cast<int>(canali.size()) || !canali[static_cast<size_t>(channel)]) {
    eng::log::error("SoundManager: channel {} does not exist", channel);
    return;
  }
  eng::AudioSource& src = *canali[static_cast<size_t>(channel)];
  if (waitForComplete && src.isPlaying()) return;
  // A pitch of 1 with randomPitch 0.28 lands between 0.72 and 1.28; a randomPitch of 0 leaves it
  // exact.
  src.pitch = pitch + eng::Random::global().range(-randomPitch, randomPitch);
  src.volume = volume;
  src.clip = clip;
  src.Play();
  if (clip) ++played;
}

void SoundManager::StopSFX() {
  for (auto& c : canali)
    if (c) c->Stop();
}

}  // namespace calmora
