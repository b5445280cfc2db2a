#pragma once
// Menu music, the general effect source and its looping copies. Its effect call doubles as the
// hub's periodic connectivity check (at most once per 5 s, never while offline).
#include "engine/audio/components/audio_source.h"
#include "engine/sched/routine.h"
#include "engine/loop/services.h"

#include <vector>

namespace calmora {

class AudioController : public eng::Component {
  ENG_COMPONENT(AudioController)
 public:
  eng::Ref<eng::AudioSource> sfxSource;
  eng::Ref<eng::AudioSource> asMusic;
  eng::audio::ClipPtr GameMusic;
  std::vector<eng::Ref<eng::AudioSource>> sfxList;
  bool isSoundRelax = false;
  bool isSFXPlaying = false;
  bool isCheckConnect = false;
  int effectsPlayed = 0;  // clips started since the service began (for reports)

  void onCreate() override;
  void start() override;
  void playMusic();
  void update() override;
  void onDestroy() override;

  // The connectivity check that rides on every effect; toys' own voices call it too.
  void NoteEffect(bool isNoCheckInternet = false);
  void PlaySfx(const eng::audio::ClipPtr& clip, bool isLoop = false, float duration = 0, bool isNoCheckInternet = false);
  void StopAndStartMusic(bool start);
  void StopAndStartSFX(bool start);

 private:
  eng::Routine removeFromListAfter(eng::Ref<eng::AudioSource> copy, float realDelay);
};

}  // namespace calmora
