/*
 * Copies the light's settings into a RenderLight, taking position and direction from the transform
 * at the time of the call.
 */
#include "engine/render/components/light.h"

#include "engine/scene/transform.h"

namespace eng {

RenderLight Light::toRenderLight() const {
  RenderLight l;
  l.type = type;
  l.position = transform().position();
  l.direction = transform().forward();
  l.color = color;
  l.intensity = intensity;
  l.range = range;
  l.spotAngle = spotAngle;
  l.innerSpotAngle = innerSpotAngle;
  l.cullingMask = cullingMask;
  return l;
}

}  // namespace eng
