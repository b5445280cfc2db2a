/*
 * Turns a screen size into pixels per canvas unit, from a fixed scale or from the screen's ratios
 * to a reference size. scaleFor picks the rule and leaves the blended case to matchScale; a fixed
 * scale or reference that is not positive gives 1.
 */
#include "engine/ui/canvas_scaler.h"

#include "engine/core/math/angles.h"

#include <algorithm>
#include <cmath>

namespace eng::ui {

void CanvasScaler::setMatchWidthOrHeight(float m) { match_ = clamp01(m); }

float CanvasScaler::matchScale(Vec2 screen, Vec2 reference, float match) {
  if (screen.x <= 0 || screen.y <= 0 || reference.x <= 0 || reference.y <= 0) return 1;
  float lw = std::log2(screen.x / reference.x);
  float lh = std::log2(screen.y / reference.y);
  // A 1080 x 2400 screen against 1080 x 1920 at match 0.5 blends 0 and log2(1.25) to 0.161, a
  // scale of about 1.118.
  return std::exp2(lerpUnclamped(lw, lh, clamp01(match)));
}

float CanvasScaler::scaleFor(Vec2 screen) const {
  if (scaleMode == ScaleMode::ConstantPixelSize) return constantScale > 0 ? constantScale : 1;
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float sx = screen.x / referenceResolution.x, sy = screen.y / referenceResolution.y;
  switch (matchMode) {
    case MatchMode::Expand:
      if (screen.x > screen.y && wideReference.x > 0 && wideReference.y > 0)
        return std::min(screen.x / wideReference.x, screen.y / wideReference.y);
      return std::min(sx, sy);
    case MatchMode::Shrink: return std::max(sx, sy);
    case MatchMode::MatchWidthOrHeight: break;
  }
  return matchScale(screen, referenceResolution, match_);
}

float CanvasScaler::matchForShape(float width, float height) {
  if (height <= 0) return 0;
  float aspect = width / height;
  // 1080 x 1920 gives 0.5625; a square or wider screen gives 1.
  return aspect > 16.0f / 9.0f ? 1.0f : clamp01(aspect);
}

}  // namespace eng::ui
