#pragma once
// A full-screen pass for the camera on this object: after the camera has drawn, its image goes
// through the material (the image is _MainTex) and the result replaces it.
#include "engine/render/material.h"
#include "engine/scene/component.h"

#include <memory>
#include <string>

namespace eng {

class PostEffect : public Component {
  ENG_COMPONENT(PostEffect)
 public:
  PostEffect() = default;
  explicit PostEffect(std::shared_ptr<Material> m) : material_(std::move(m)) {}
  PostEffect(const PostEffect& o) : Component(o), material_(o.material_) {}

  const std::shared_ptr<Material>& material() const { return material_; }
  void setMaterial(std::shared_ptr<Material> m);

  // A material for a fragment shader body that reads _MainTex at v_Uv and writes o_Color.
  static std::shared_ptr<Material> fromFragment(std::string name, std::string fragment);
  // A soft darkening of the corners, 0..1.
  static std::shared_ptr<Material> vignette(float strength = 0.35f);

  void onEnable() override;
  void onDisable() override;

 private:
  std::shared_ptr<Material> material_;
};

}  // namespace eng
