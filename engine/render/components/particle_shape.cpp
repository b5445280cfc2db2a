#include <algorithm>
#include <cmath>

#include "engine/render/components/particle_settings.h"

namespace eng {
namespace {
constexpr float kDeg = 3.14159265f / 180.0f;

// Radius fraction for a uniform spread over an annulus of `thickness` in `dims` dimensions.
float radial(Random& r, float thickness, int dims) {
  float inner = 1.0f - std::clamp(thickness, 0.0f, 1.0f);
  float u = r.value();
  if (dims == 2) return std::sqrt(inner * inner + (1 - inner * inner) * u);
  float i3 = inner * inner * inner;
  return std::cbrt(i3 + (1 - i3) * u);
}
}  // namespace

void ParticleShape::sample(Random& r, Vec3& position, Vec3& direction) const {
  const float rad = std::max(radius, 0.0f);
  switch (type) {
    case ParticleShapeType::Point:
      position = {};
      direction = r.onUnitSphere();
      break;
    case ParticleShapeType::Cone: {
      float a = r.range(0.0f, std::clamp(arc, 0.0f, 360.0f)) * kDeg;
      float k = radial(r, radiusThickness, 2);
      Vec3 radialDir{std::cos(a), 0, std::sin(a)};
      position = radialDir * (rad * k);
      // Particles from the rim leave at the full cone angle, those from the centre straight up;
      // a point emitter spreads over the whole cone.
      float tilt = std::clamp(angle, 0.0f, 89.0f) * kDeg * (rad > 0 ? k : std::sqrt(r.value()));
      direction = Vec3::up() * std::cos(tilt) + radialDir * std::sin(tilt);
      break;
    }
    case ParticleShapeType::Sphere:
    case ParticleShapeType::Hemisphere: {
      direction = r.onUnitSphere();
      if (type == ParticleShapeType::Hemisphere) direction.y = std::abs(direction.y);
      position = direction * (rad * radial(r, radiusThickness, 3));
      break;
    }
    case ParticleShapeType::Box:
      position = {r.range(-0.5f, 0.5f) * boxSize.x, r.range(-0.5f, 0.5f) * boxSize.y, r.range(-0.5f, 0.5f) * boxSize.z};
      direction = Vec3::up();
      break;
    case ParticleShapeType::Circle: {
      float a = r.range(0.0f, std::clamp(arc, 0.0f, 360.0f)) * kDeg;
      direction = {std::cos(a), std::sin(a), 0};
      position = direction * (rad * radial(r, radiusThickness, 2));
      break;
    }
  }
  if (randomDirection) direction = r.onUnitSphere();
}

}  // namespace eng
