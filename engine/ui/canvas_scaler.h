#pragma once
// How big canvas units are in pixels. "Scale with screen size" blends the width and height
// ratios to a reference resolution logarithmically, so a match of 0.5 halves the difference in
// octaves rather than in pixels.
#include "engine/scene/component.h"

namespace eng::ui {

class CanvasScaler : public Component {
  ENG_COMPONENT(CanvasScaler)
 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
  enum class MatchMode { MatchWidthOrHeight, Expand, Shrink };

  ScaleMode scaleMode = ScaleMode::ConstantPixelSize;
  float constantScale = 1;          // ConstantPixelSize
  Vec2 referenceResolution{1080, 1920};
  MatchMode matchMode = MatchMode::MatchWidthOrHeight;
  // Expand only: the reference that fits instead on a screen wider than tall (zero: none), so a
  // wide window is not a phone-sized column with tiny text.
  Vec2 wideReference{0, 0};
  // Canvas units per sprite-pixel-per-unit, for sprites' own size.
  float referencePixelsPerUnit = 100;

  float matchWidthOrHeight() const { return match_; }
  void setMatchWidthOrHeight(float m);  // clamped to 0..1

  // Pixels per canvas unit on a screen of this size.
  float scaleFor(Vec2 screen) const;
  // 2^lerp(log2(w / refW), log2(h / refH), match).
  static float matchScale(Vec2 screen, Vec2 reference, float match);
  // A match for a screen's shape: tall screens follow the width, wide ones the height.
  static float matchForShape(float width, float height);

 private:
  float match_ = 0;
};

}  // namespace eng::ui
