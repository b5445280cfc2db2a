#include "game/app/utilities/show_fps.h"

#include "engine/time/time_state.h"
#include "engine/ui/text.h"

#include <cmath>
#include <fmt/format.h>

namespace calmora {

int ShowFPS::Step(float frameTime) {
  deltaTime += (frameTime - deltaTime) * 0.1f;
  if (!(deltaTime > 0)) return 0;
  // The smoothing stalls a rounding step short of a steady frame time, a hair above its rate;
  // that hair must not round a steady 60 up to 61.
  return static_cast<int>(std::ceil(1.0 / deltaTime - kRateTolerance));
}

void ShowFPS::update() {
  // Real frame time: the scaled one stands still at time scale 0 (the loading screen's steps).
  int fps = Step(eng::Time::unscaledDeltaTime());
  auto* t = fpsText.get();
  if (!t || fps == shown_) return;
  shown_ = fps;
  char buf[24];
  auto end = fmt::format_to_n(buf, sizeof buf, "FPS: {}", fps).out;
  t->setText(std::string_view(buf, static_cast<size_t>(end - buf)));
}

}  // namespace calmora
