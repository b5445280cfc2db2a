#pragma once
// A light on a scene object; its direction is the object's forward axis.
#include "engine/render/render_frame.h"
#include "engine/scene/component.h"

namespace eng {

class Light : public Component {
  ENG_COMPONENT(Light)
 public:
  void onEnable() override;
  void onDisable() override;
  LightType type = LightType::Directional;
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;
  float innerSpotAngle = 20;
  uint32_t cullingMask = 0xffffffffu;

  RenderLight toRenderLight() const;
};

}  // namespace eng
