/*
 * Recomputes the canvas scaler's match from the current screen size on each update.
 */
#include "game/app/utilities/canvas_dynamic_adjust.h"

#include "engine/render/components/screen.h"
#include "engine/ui/canvas_scaler.h"

namespace calmora {

// A 1080 x 1920 screen gives 0.5625 and 2400 x 1080 gives 1; zero height returns early, avoiding
// the division.
float CanvasDynamicAdjust::MatchFor(float width, float height) {
  if (height <= 0) return 1;
  float aspect = width / height;
  return aspect > kWideAspect ? 1.0f : aspect;
}

void CanvasDynamicAdjust::update() {
  auto* scaler = getComponent<eng::ui::CanvasScaler>();
  if (!scaler) return;
  scaler->setMatchWidthOrHeight(
      MatchFor(static_cast<float>(eng::Screen::width()), static_cast<float>(eng::Screen::height())));
}

}  // namespace calmora
