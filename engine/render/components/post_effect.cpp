/*
 * Puts a material in the post-effect slot of the camera on the same object, and builds such
 * materials from fragment source. The slot holds one material, so the effect enabled last wins.
 * Disabling clears the slot only while this component's own material is still in it.
 */
#include "engine/render/components/post_effect.h"

#include "engine/core/log.h"
#include "engine/render/components/camera.h"

namespace eng {

void PostEffect::setMaterial(std::shared_ptr<Material> m) {
  material_ = std::move(m);
  // Fills the slot again at once; while inactive, the new material waits for the next enable.
  if (isActiveAndEnabled()) onEnable();
}

void PostEffect::onEnable() {
  Camera* cam = getComponent<Camera>();
  if (!cam) {
    log::warn("PostEffect on '{}': no camera on this object", gameObject().name());
    return;
  }
  cam->postEffect = material_;
}

void PostEffect::onDisable() {
  Camera* cam = getComponent<Camera>();
  if (cam && cam->postEffect == material_) cam->postEffect.reset();
}

std::shared_ptr<Material> PostEffect::fromFragment(std::string name, std::string fragment) {
  auto src = std::make_shared<ShaderSource>();
  src->name = std::move(name);
  src->fragment = std::move(fragment);
  return std::make_shared<Material>(std::shared_ptr<const ShaderSource>(std::move(src)));
}

// With strength 0.35 the centre keeps k = 1, while a corner has a scaled distance of about 0.9,
// past 0.85, so k is 0.65.
std::shared_ptr<Material> PostEffect::vignette(float strength) {
  auto m = fromFragment("Vignette", R"(
in vec2 v_Uv;
uniform float _Strength;
void main() {
  vec4 c = texture(_MainTex, v_Uv);
  vec2 d = v_Uv - 0.5;
  float k = 1.0 - _Strength * smoothstep(0.25, 0.85, length(d * vec2(1.0, 0.8)) * 1.4);
  o_Color = vec4(c.rgb * k, 1.0);
}
)");
  m->setFloat("_Strength", strength);
  return m;
}

}  // namespace eng
