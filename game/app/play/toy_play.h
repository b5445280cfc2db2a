#pragma once
// Everything a toy asks of the hub, in one place: the pause flag, the relax meter, sounds,
// vibration, the continue quota, the figures for the report and the design picker's model
// offer. One per engine context; a toy's builder gets it (ToyBuild::play) and hands it to the
// components that need it, which keep it as a plain pointer (it outlives every scene). Without a
// hub (a toy built alone in a test) it answers as an idle hub would: never paused, no quota.
#include "engine/audio/audio_clip.h"
#include "engine/loop/context.h"
#include "engine/scene/ref.h"
#include "game/input/toy_finger.h"

#include <functional>
#include <utility>
#include <span>
#include <string_view>

namespace eng {
class AudioSource;
}

namespace calmora {

class ToyFigures;
class ToySession;

struct SfxParams {
  float volume = 1;
  float pitch = 1;
  float randomPitch = 0;  // the pitch varies by up to this much either way
  bool loop = false;      // keeps playing (silent while paused) until stopped or the toy goes
};

class ToyPlay final : public eng::ContextSystem {
 public:
  explicit ToyPlay(eng::Context&) {}
  static ToyPlay& of(eng::Context& context) { return context.system<ToyPlay>(); }

  // A popup covers the toy: ignore input and do not react. The toy's fingers and touch
  // components already stop while it is set.
  bool paused() const;

  // The relax meter; every relaxing action calls relax() once.
  void relax(int countRate = 1, bool isReduced = true, float timeSpeed = 0.2f);

  // Plays a clip on one of the toy's voices. A looping sound is returned so that the toy can
  // follow a finger with its volume or pitch and stop it; a one-shot returns the voice too,
  // which may be taken by a later sound. None without a running toy or a clip.
  eng::Ref<eng::AudioSource> sfx(const eng::audio::ClipPtr& clip, const SfxParams& params = {});
  // Stops a looping sound started by sfx().
  void stop(const eng::Ref<eng::AudioSource>& voice);
  // Sees every sound sfx() starts, with the pitch it plays at (checks of what a player hears).
  using SfxWatcher = std::function<void(const eng::audio::ClipPtr& clip, float pitch, bool loop)>;
  void watchSfx(SfxWatcher watcher) { sfxWatcher_ = std::move(watcher); }
  // One vibration (when the player's vibration switch is on).
  void buzz();
  // The player asked for less motion. Camera shakes and particle bursts already follow it; a
  // toy asks here before motion of its own that is only for show (a wobble, a flash).
  bool reducedMotion() const;

  // The continue quota: countAction() once per counted action (a finished game, a throw),
  // countTime(dt) every frame for toys counted by time. Each toy uses one of the two.
  void countAction();
  void countTime(float dt);

  // The model offer of the design picker, counted the same two ways; nothing for a toy
  // without a picker. `done` runs when the offer closes.
  void modelOfferByCount(std::function<void()> done = nullptr);
  void modelOfferByTime(std::function<void()> done = nullptr);
  // The size of the design's picture on the offer popup, for a toy whose lists' pictures differ
  // in size; back to 1 when the toy goes.
  void setOfferIconScale(float scale);
  // Stops whatever the hub's shared effects source is playing and leaves it ready to play again
  // (a toy starting afresh, so a sound of its last round does not run on into the next).
  void stopSharedEffects();

  // The running toy's figures for the report (state.toy).
  ToyFigures& figures();

  // A number the toy keeps between visits (a best score), in the game's saved settings.
  int storedInt(std::string_view key, int fallback = 0) const;
  void storeInt(std::string_view key, int value);

  // The fingers on the toy this frame (see ToyFingers), for toys that read fingers themselves
  // rather than through a ToyTouch on a collider.
  std::span<const ToyFinger> fingers() const;
  // Lets several fingers act at once while the toy runs; put back when it goes.
  void setMultiTouch(bool on);

  // The toy scene's session, set while one runs (ToySession does this).
  void attach(ToySession& session);
  void detach(ToySession& session);
  ToySession* session() const;

 private:
  eng::Ref<ToySession> session_;
  SfxWatcher sfxWatcher_;
};

}  // namespace calmora
