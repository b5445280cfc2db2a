#pragma once
// The rule the flick toys share: a swipe throws when it ends higher on the screen than it began
// and is longer than a threshold; its length counts up to a cap. Lengths are in the swipe
// reader's reference pixels, so a throw feels the same in every window size.
#include "engine/core/math/vec2.h"
#include "engine/input/swipe_reader.h"
#include "game/input/toy_finger.h"

#include <optional>
#include <span>

namespace calmora {

struct Flick {
  eng::Vec2 vector;  // release - start, reference pixels
  float length = 0;  // |vector|, capped
};

struct FlickRule {
  float minLength = 100;  // a swipe must be longer than this
  float maxLength = 500;  // lengths beyond this count as this

  // The flick a swipe from `start` to `end` (reference pixels) makes, if it makes one.
  std::optional<Flick> judge(eng::Vec2 start, eng::Vec2 end) const {
    if (!(end.y > start.y)) return std::nullopt;
    const eng::Vec2 v = end - start;
    float d = v.length();
    if (d > maxLength) d = maxLength;
    if (!(d > minLength)) return std::nullopt;
    return Flick{v, d};
  }
  std::optional<Flick> judge(const eng::Swipe& s) const { return judge(s.start, s.end); }
};

// One finger's swipes over the toy's fingers (ToyPlay::fingers()), judged by the rule. Read it
// every frame; `open` false while the toy ignores input (a press then is never taken, so a later
// lift cannot pair with an older start).
class FlickReader {
 public:
  FlickRule rule;
  std::optional<Flick> read(std::span<const ToyFinger> fingers, bool open);
  // A finger lifted this frame, whether or not it threw.
  static bool anyRelease(std::span<const ToyFinger> fingers);

 private:
  eng::SwipeReader reader_;
};

}  // namespace calmora
