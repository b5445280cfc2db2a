#pragma once
// Robert Penner's easing equations (the forms of easings.net), on t in 0..1.
#include <optional>
#include <string_view>

namespace eng {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// t is clamped to 0..1; every ease returns exactly 0 at t = 0 and exactly 1 at t = 1.
// Elastic and Back overshoot in between.
float evaluateEase(Ease ease, float t);

// The ease used when a tween names none. OutQuad unless changed.
Ease defaultEase();
void setDefaultEase(Ease ease);

// "Linear", "InSine", ... and back (exact names).
std::string_view easeName(Ease ease);
std::optional<Ease> easeFromName(std::string_view name);

}  // namespace eng
