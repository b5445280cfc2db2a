#pragma once
// Shakes the camera on this object. Each shakeOnce() adds an independent shake that rises over
// fadeIn seconds and dies away over fadeOut seconds; any number may run at once and their sum
// goes into the camera's render offsets, so the camera's transform, tweens and scripted moves
// are never touched. `roughness` is how fast the shake jitters, `magnitude` how far.
#include "engine/core/math/vec3.h"
#include "engine/scene/component.h"

#include <vector>

namespace eng {

class CameraShake : public Component {
  ENG_COMPONENT(CameraShake)
 public:
  CameraShake();
  CameraShake(const CameraShake& o);

  // World units of position offset and degrees of rotation per unit of magnitude.
  Vec3 positionInfluence{0.15f, 0.15f, 0.15f};
  Vec3 rotationInfluence{1, 1, 1};
  bool useUnscaledTime = false;

  void shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
  void shakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime, Vec3 posInfluence,
                 Vec3 rotInfluence);
  // Makes every running shake fade out over `fadeOutTime` from its current strength.
  void stopAll(float fadeOutTime = 0.2f);
  int activeShakes() const { return static_cast<int>(shakes_.size()); }
  // The offsets this component adds right now.
  Vec3 positionOffset() const { return appliedPos_; }
  Vec3 rotationOffset() const { return appliedRot_; }

  // Advances the shakes (called every frame after update).
  void step(float dt);
  void postUpdate() override;
  void onDisable() override;

 private:
  struct Shake {
    float magnitude, roughness, fadeIn, fadeOut;
    Vec3 posInfluence, rotInfluence;
    float age = 0;
    float tick = 0;
    float seed = 0;
    float releaseFrom = -1;  // strength when stopAll() started an early fade
    float releaseAge = 0;
  };
  static float strength(const Shake& s);
  void apply(Vec3 pos, Vec3 rot);

  std::vector<Shake> shakes_;
  Vec3 appliedPos_, appliedRot_;
};

}  // namespace eng
