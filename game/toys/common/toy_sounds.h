#pragma once
// A toy's own synthesized clips join the clip registry as "<TOY ID>.<name>", so the sound
// checks and `--demo sounds` hold them to the same standard as the shared library. Each toy
// with clips of its own lists them in a register function named by its ToyDef.
#include "engine/audio/audio_clip.h"
#include "engine/audio/synth/recipe_registry.h"

#include <functional>
#include <string>

namespace calmora {

struct ToyClip {
  bool loop = false;
  eng::audio::synth::SoundRole role = eng::audio::synth::SoundRole::Effect;
  float transientSeconds = 0.0f;  // the opening stretch whose hard edges are the sound itself
};

// For a clip made of attacks from end to end: ticks, crackles, bites, a ratchet.
inline constexpr float kAttacksThroughout = 3600.0f;

void registerToyClip(const char* toyId, const std::string& name, std::function<eng::audio::ClipPtr()> make,
                     const ToyClip& info = {});

}  // namespace calmora
