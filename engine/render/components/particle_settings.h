#pragma once
// Settings of a particle system: value ranges drawn per particle, bursts and emitter shapes.
#include <cstdint>

#include "engine/core/math/color.h"
#include "engine/core/math/vec3.h"
#include "engine/core/random.h"

namespace eng {

// A value drawn uniformly between min and max for each new particle.
struct MinMax {
  float min = 0, max = 0;
  MinMax() = default;
  MinMax(float v) : min(v), max(v) {}  // NOLINT(google-explicit-constructor)
  MinMax(float a, float b) : min(a), max(b) {}
  float pick(Random& r) const { return min == max ? min : r.range(min, max); }
};

// A colour picked between two colours (the same colour twice gives a constant).
struct ColorRange {
  Color a = Color::white(), b = Color::white();
  ColorRange() = default;
  ColorRange(Color c) : a(c), b(c) {}  // NOLINT(google-explicit-constructor)
  ColorRange(Color x, Color y) : a(x), b(y) {}
  Color pick(Random& r) const { return a == b ? a : lerp(a, b, r.value()); }
};

// `count` particles at `time` seconds into each cycle of the system, repeated `cycles` times
// `interval` seconds apart.
struct ParticleBurst {
  float time = 0;
  int count = 10;
  int cycles = 1;
  float interval = 0.1f;
  float probability = 1;
};

enum class ParticleShapeType : std::uint8_t {
  Point,       // from the origin, in random directions
  Cone,        // base disc in the XZ plane, opening along +Y by `angle`
  Sphere,      // outward from a sphere
  Hemisphere,  // the +Y half of Sphere
  Box,         // anywhere in the box, moving along +Y
  Circle,      // disc in the XY plane (facing the default camera), outward in the plane
};

struct ParticleShape {
  ParticleShapeType type = ParticleShapeType::Cone;
  float angle = 25;            // cone half angle, degrees
  float radius = 0.5f;
  float radiusThickness = 1;   // 1: the whole volume, 0: the surface only
  float arc = 360;             // circle and cone, degrees
  Vec3 boxSize{1, 1, 1};
  bool randomDirection = false;

  // Local start position and unit direction of one particle.
  void sample(Random& r, Vec3& position, Vec3& direction) const;
};

enum class SimulationSpace : std::uint8_t { Local, World };

}  // namespace eng
