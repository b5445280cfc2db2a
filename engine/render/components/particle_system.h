#pragma once
// CPU particles. Each particle takes its start values (lifetime, speed, size, colour, rotation)
// when it is emitted, so changing a setting affects only particles emitted afterwards. Systems
// step once per frame before culling, in creation order, with their own random stream (seeded
// from the engine Random unless `randomSeed` is set), so runs repeat exactly. All particles of
// a system are drawn as camera-facing quads in one mesh. Storage is reserved for maxParticles,
// so a steady frame allocates nothing.
#include "engine/core/math/animation_curve.h"
#include "engine/core/random.h"
#include "engine/render/components/gradient.h"
#include "engine/render/components/particle_settings.h"
#include "engine/render/components/renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

#include <memory>
#include <vector>

namespace eng {

class ParticleSystem : public Renderer {
  ENG_COMPONENT(ParticleSystem)
 public:
  ParticleSystem();
  ParticleSystem(const ParticleSystem& o);

  // Main settings.
  float duration = 5;
  bool looping = true;
  bool playOnAwake = true;       // starts playing at the first step after activation
  MinMax startLifetime{1.5f};
  MinMax startSpeed{2.0f};
  MinMax startSize{0.2f};
  MinMax startRotation{0.0f};     // degrees
  MinMax angularVelocity{0.0f};   // degrees per second
  ColorRange startColor;
  float gravityModifier = 0;      // times 9.81 down
  float drag = 0;                 // velocity lost per second, as a fraction
  SimulationSpace simulationSpace = SimulationSpace::Local;
  int maxParticles = 1000;
  float simulationSpeed = 1;
  bool useUnscaledTime = false;
  std::uint32_t randomSeed = 0;   // 0: drawn from the engine Random

  // Emission.
  float rateOverTime = 10;        // particles per second
  std::vector<ParticleBurst> bursts;
  ParticleShape shape;

  // Over lifetime (multiplying the start values).
  bool colorOverLifetimeEnabled = false;
  Gradient colorOverLifetime;
  bool sizeOverLifetimeEnabled = false;
  AnimationCurve sizeOverLifetime;

  // Looks: the texture of every particle (null: a soft round dot) and the material (null: the
  // shared additive particle material).
  std::shared_ptr<Texture2D> texture;
  std::shared_ptr<Material> sharedMaterial;

  void play();
  // Stops emitting; live particles carry on unless `clearParticles`.
  void stop(bool clearParticles = false);
  void clear();
  void restart() {
    stop(true);
    play();
  }
  // Emits `count` particles now, playing or not.
  void emit(int count);
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Playing or still showing particles.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }

  struct Particle {
    Vec3 position;  // in the simulation space
    Vec3 velocity;
    Color startColor;
    float startSize;
    float rotation;
    float angularVelocity;
    float age;
    float lifetime;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  // Current colour and size of a particle.
  Color particleColor(const Particle& p) const;
  float particleSize(const Particle& p) const;

  // Advances by `dt` seconds (the runtime calls this every frame).
  void simulate(float dt);
  // Builds the quads facing a camera with these world axes.
  void buildMesh(Vec3 right, Vec3 up);
  const Mesh& mesh() const { return mesh_; }

  Bounds worldBounds() const override;
  void collect(RenderFrame& frame) override;

  void onCreate() override;

 protected:
  void onRendererEnable() override;
  void onRendererDisable() override;

 private:
  void applySeed();
  void emitOne();
  void emitWindow(double t0, double t1);
  void reserve();
  void updateBounds();

  std::vector<Particle> particles_;
  std::vector<std::uint32_t> indices_;
  Random random_;
  Mesh mesh_;
  PropertyBlock block_;
  Bounds bounds_{};
  double time_ = 0;
  double rateCarry_ = 0;
  int reserved_ = -1;
  bool playing_ = false;
  bool emitting_ = false;
  bool pendingAwake_ = false;
  std::uint32_t appliedSeed_ = 0;
};

}  // namespace eng
