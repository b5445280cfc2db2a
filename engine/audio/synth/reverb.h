#pragma once
// Stereo room reverb: eight damped feedback combs in parallel, then four allpasses, per channel,
// with the right channel's delays offset for width. Returns only the wet signal.
#include <array>
#include <vector>

namespace eng::audio::synth {

struct ReverbParams {
  float roomSize = 0.75f;  // 0..1, longer tail
  float damping = 0.4f;    // 0..1, darker tail
  float width = 1.0f;      // 0 mono .. 1 full stereo
};

class Reverb {
 public:
  Reverb(float sampleRate, ReverbParams params);
  void process(float inL, float inR, float& wetL, float& wetR);

 private:
  struct Comb {
    std::vector<float> buf;
    std::size_t pos = 0;
    float store = 0.0f;
    float run(float x, float feedback, float damp);
  };
  struct Allpass {
    std::vector<float> buf;
    std::size_t pos = 0;
    float run(float x);
  };
  std::array<Comb, 8> combL_, combR_;
  std::array<Allpass, 4> allL_, allR_;
  float feedback_, damp_, width_;
};

}  // namespace eng::audio::synth
