#pragma once
// Numbered effect channels for short, pitch-varied toy sounds.
#include "engine/audio/components/audio_source.h"
#include "game/services/singleton.h"

#include <vector>

namespace calmora {

class SoundManager : public Singleton<SoundManager> {
  ENG_COMPONENT(SoundManager)
 public:
  static constexpr int kMinChannels = 3;
  std::vector<eng::Ref<eng::AudioSource>> canali;
  int played = 0;  // clips started since the service began (for reports)

  void onCreate() override;
  // Restarts `clip` on the channel at pitch +- randomPitch; with waitForComplete, a channel
  // that is still playing is left alone.
  void Play(const eng::audio::ClipPtr& clip, float pitch, float randomPitch, float volume, int channel,
            bool waitForComplete);
  void StopSFX();
};

}  // namespace calmora
