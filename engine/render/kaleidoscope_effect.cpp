/*
 * Builds a post-effect material whose fragment shader converts each pixel's offset from the centre
 * to an angle and radius, wraps the angle into one wedge and samples the image there.
 */
#include "engine/render/kaleidoscope_effect.h"

#include "engine/render/components/post_effect.h"
#include "engine/render/material.h"

namespace eng {

std::shared_ptr<Material> kaleidoscopeMaterial() {
  auto m = PostEffect::fromFragment("Kaleidoscope", R"(
in vec2 v_Uv;
uniform float _Divisor;
uniform float _Offset;
uniform float _Roll;
void main() {
  // Square pixels about the centre, so a wedge is a true angle on any screen shape.
  float aspect = u_ScreenSize.x / max(u_ScreenSize.y, 1.0);
  vec2 p = (v_Uv - 0.5) * vec2(aspect, 1.0);
  float r = length(p);
  float wedge = max(_Divisor, 1e-3);
  float a = mod(atan(p.y, p.x) - _Roll, wedge);
#ifdef SYMMETRY_ON
  float k = floor(mod((atan(p.y, p.x) - _Roll) / wedge, 2.0));
  if (k > 0.5) a = wedge - a;
#endif
  a += _Offset;
  vec2 q = vec2(cos(a), sin(a)) * r / vec2(aspect, 1.0) + 0.5;
  // Past the image's edge the picture folds back rather than smearing its border.
  q = 1.0 - abs(1.0 - mod(q, 2.0));
  o_Color = vec4(texture(_MainTex, q).rgb, 1.0);
}
)");
  // A wedge of a full turn leaves every angle pointing the same way, so the picture starts
  // unchanged; a sixth of this gives six wedges.
  m->setFloat("_Divisor", 6.2831853f);
  m->setFloat("_Offset", 0);
  m->setFloat("_Roll", 0);
  return m;
}

}  // namespace eng
