/*
 * Runs the menu music and the effects, both one-shot and looping. Creation publishes the component
 * as a service and fills in missing sources; shortly after the start the music plays, from a clip
 * made in the background if none was set. An effect first passes the connectivity check, then
 * plays on the shared source or, when looping, on a temporary copy that sfxList holds until a
 * routine takes it out again.
 */
#include "game/audio/audio_controller.h"

#include "engine/core/log.h"
#include "engine/loop/background_jobs.h"
#include "engine/loop/context.h"
#include "engine/scene/world.h"
#include "game/audio/sound_library.h"
#include "game/services/hub_bridge.h"

#include <algorithm>
#include <memory>
#include <cmath>

namespace calmora {

void AudioController::onCreate() {
  eng::provideService(*this);
  // Scenes may wire their own sources; otherwise make the two the service needs.
  if (!sfxSource) {
    auto& o = world().createObject("SFX", &transform());
    sfxSource = eng::Ref<eng::AudioSource>(&o.addComponent<eng::AudioSource>());
  }
  if (!asMusic) {
    auto& o = world().createObject("Music", &transform());
    auto& src = o.addComponent<eng::AudioSource>();
    src.volume = 0.6f;
    asMusic = eng::Ref<eng::AudioSource>(&src);
  }
  // The player's music volume rides on this bus, apart from the effects.
  if (auto* music = asMusic.get()) music->bus = eng::audio::Bus::Music;
}

void AudioController::onDestroy() { eng::withdrawService(*this); }

void AudioController::start() {
  callLater("music", 0.05f, [this] {
    if (GameMusic) {
      playMusic();
      return;
    }
    // Half a minute of music takes a while to make: it is made off the main thread, so the
    // start does not wait for it, and begins playing as soon as it is ready.
    auto made = std::make_shared<eng::audio::ClipPtr>();
    // The job can outlive this component, so its completion goes through a Ref and gives up when
    // that yields null.
    eng::Ref<AudioController> self(this);
    eng::Context::current()->system<eng::BackgroundJobs>().run([made] { *made = SoundLibrary::menuMusic(); },
                                                        [self, made] {
                                                          AudioController* a = self.get();
                                                          if (!a) return;
                                                          // A clip assigned while the job was running wins
                                                          // over the generated one.
                                                          if (!a->GameMusic) a->GameMusic = *made;
                                                          a->playMusic();
                                                        });
  });
}

void AudioController::playMusic() {
  if (!asMusic || !GameMusic) return;
  asMusic->clip = GameMusic;
  asMusic->loop = true;
  asMusic->Play();
}

void AudioController::update() {
  if (isSoundRelax && sfxSource) isSFXPlaying = sfxSource->isPlaying();
}

// isCheckConnect is the gate: it closes with the first check and reopens 5 s later, so a burst of
// effects asks once.
void AudioController::NoteEffect(bool isNoCheckInternet) {
  auto& hub = *eng::service<HubBridge>();
  if (hub.connected() && !isCheckConnect && !isNoCheckInternet) {
    isCheckConnect = true;
    if (hub.checkConnection) hub.checkConnection();
    callLater("checkConnect", 5.0f, [this] { isCheckConnect = false; });
  }
}

void AudioController::PlaySfx(const eng::audio::ClipPtr& clip, bool isLoop, float duration, bool isNoCheckInternet) {
  // Comes before the clip test, so a call with a null clip still counts for the connectivity
  // check.
  NoteEffect(isNoCheckInternet);
  if (!clip || !sfxSource) return;
  ++effectsPlayed;
  if (!isLoop) {
    sfxSource->PlayOneShot(clip);
    return;
  }
  auto& copyObj = world().instantiate(sfxSource->gameObject(), &transform());
  auto* copy = copyObj.getComponent<eng::AudioSource>();
  if (!copy) return;
  copy->clip = clip;
  copy->loop = true;
  copy->Play();
  eng::Ref<eng::AudioSource> ref(copy);
  sfxList.push_back(ref);
  double len = clip->lengthSeconds();
  // Only whole repeats are played: a 2 s clip asked for 5 s gets floor(2.5) * 2 = 4 s. A duration
  // shorter than the clip gives 0, and the copy is dropped at once below.
  float delay = len > 0 ? static_cast<float>(std::floor(duration / len) * len) : 0.0f;
  if (delay <= 0) {
    sfxList.pop_back();
    world().destroy(copyObj);
    return;
  }
  startRoutine(removeFromListAfter(ref, delay));
  world().destroy(copyObj, delay);
}

// The reference is taken by value because the coroutine's frame must keep it across the wait.
eng::Routine AudioController::removeFromListAfter(eng::Ref<eng::AudioSource> copy, float realDelay) {
  co_await eng::realSeconds(realDelay);
  sfxList.erase(std::remove(sfxList.begin(), sfxList.end(), copy), sfxList.end());
}

void AudioController::StopAndStartMusic(bool start) {
  if (!asMusic) return;
  if (start) asMusic->UnPause();
  else asMusic->Pause();
}

void AudioController::StopAndStartSFX(bool start) {
  if (!sfxSource) return;
  if (start) sfxSource->UnPause();
  else sfxSource->Stop();
}

}  // namespace calmora
