#pragma once
// Plays every synthesized clip of the sound library in turn, with its name on screen. With a
// folder given, every clip is also written there as a WAV file for listening (headless runs).
#include <string>

namespace eng {

class GameObject;

struct SoundsDemoOptions {
  std::string wavFolder;   // empty: write nothing
  float gapSeconds = 0.5f;  // silence between clips
  float loopSeconds = 3.0f;  // how long loops play
};

void buildSoundsDemo(GameObject& root, const SoundsDemoOptions& options = {});

}  // namespace eng
