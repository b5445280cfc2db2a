/*
 * Simulates particles on the CPU and turns them into one mesh of camera-facing quads. Each step
 * ages and moves the live particles first, then emits new ones for the stretch of cycle time just
 * covered, then refreshes the bounds that culling reads. collect() later rebuilds the mesh from
 * the same particle list and queues one draw item. playing_, emitting_ and pendingAwake_ carry the
 * playback state between calls, and reserve() has to run before anything that relies on reserved_
 * or the index list.
 */
#include "engine/render/components/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/loop/motion_preference.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/particle_runtime.h"
#include "engine/render/components/particle_textures.h"
#include "engine/render/frustum.h"
#include "engine/render/material_presets.h"
#include "engine/scene/transform.h"

namespace eng {
namespace {

constexpr float kGravity = 9.81f;
constexpr int kMaxParticlesCap = 100000;
constexpr int kMaxBurstsPerFrame = 64;  // bound on catch-up after a long frame

}  // namespace

ParticleSystem::ParticleSystem() {
  colorOverLifetime = Gradient({{0, Color::white()}, {1, Color::white()}}, {{0, 1}, {0.7f, 1}, {1, 0}});
  sizeOverLifetime = AnimationCurve::linear(0, 1, 1, 0);
}

// Copies settings only. Live particles, playback state, the mesh and the random stream start fresh
// in the copy.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o), duration(o.duration), looping(o.looping), playOnAwake(o.playOnAwake), startLifetime(o.startLifetime),
      startSpeed(o.startSpeed), startSize(o.startSize), startRotation(o.startRotation),
      angularVelocity(o.angularVelocity), startColor(o.startColor), gravityModifier(o.gravityModifier), drag(o.drag),
      simulationSpace(o.simulationSpace), maxParticles(o.maxParticles), simulationSpeed(o.simulationSpeed),
      useUnscaledTime(o.useUnscaledTime), randomSeed(o.randomSeed), rateOverTime(o.rateOverTime), bursts(o.bursts),
      shape(o.shape), colorOverLifetimeEnabled(o.colorOverLifetimeEnabled), colorOverLifetime(o.colorOverLifetime),
      sizeOverLifetimeEnabled(o.sizeOverLifetimeEnabled), sizeOverLifetime(o.sizeOverLifetime), texture(o.texture),
      sharedMaterial(o.sharedMaterial) {}

// The global draw happens even when randomSeed is set, so seeding one system does not shift the
// streams of systems created after it.
void ParticleSystem::onCreate() {
  // Drawn in creation order, so a scene built the same way gets the same streams.
  random_.seed(Random::global().nextU32());
  applySeed();
}

void ParticleSystem::onRendererEnable() {
  if (auto* rt = ParticleRuntime::current()) rt->add(this);
  // Decided at the first step, so settings made right after adding the component still count.
  clear();
  playing_ = emitting_ = false;
  pendingAwake_ = true;
}

void ParticleSystem::onRendererDisable() {
  if (auto* rt = ParticleRuntime::current()) rt->remove(this);
  stop(true);
}

void ParticleSystem::reserve() {
  int cap = std::clamp(maxParticles, 0, kMaxParticlesCap);
  // reserved_ starts at -1, so the first call gets past this test even when the cap is 0.
  if (cap == reserved_) return;
  reserved_ = cap;
  particles_.reserve(static_cast<std::size_t>(cap));
  // Lowering maxParticles drops the particles at the end of the list at once.
  if (particles_.size() > static_cast<std::size_t>(cap)) particles_.resize(static_cast<std::size_t>(cap));
  indices_.resize(static_cast<std::size_t>(cap) * 6);
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(cap); ++i) {
    std::uint32_t b = i * 4;
    std::uint32_t* q = &indices_[i * 6];
    // Two triangles per quad over four consecutive vertices: particle 1 gets 4, 6, 5 and 4, 7, 6.
    q[0] = b, q[1] = b + 2, q[2] = b + 1, q[3] = b, q[4] = b + 3, q[5] = b + 2;
  }
  const std::size_t verts = static_cast<std::size_t>(cap) * 4;
  mesh_.editPositions().reserve(verts);
  mesh_.editUvs().reserve(verts);
  mesh_.editColors().reserve(verts);
  mesh_.setSubMeshCount(1);
  // Grow the mesh's index list to its full size once, so a system filling up later never
  // reallocates it frame by frame.
  mesh_.setTriangles(std::span<const std::uint32_t>(indices_.data(), indices_.size()), 0);
  mesh_.setTriangles(std::span<const std::uint32_t>(), 0);
}

// Reseeds only when the seed differs from the last one applied, so playing again with the same
// seed continues the stream instead of rewinding it.
void ParticleSystem::applySeed() {
  if (randomSeed != 0 && appliedSeed_ != randomSeed) {
    random_.seed(randomSeed);
    appliedSeed_ = randomSeed;
  }
}

void ParticleSystem::play() {
  pendingAwake_ = false;
  applySeed();
  // A system that plays once keeps playing_ set until its last particle dies, so play() does
  // nothing during that time; restart() begins again at once.
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0;
  rateCarry_ = 0;
}

void ParticleSystem::stop(bool clearParticles) {
  pendingAwake_ = false;
  playing_ = false;
  emitting_ = false;
  if (clearParticles) clear();
}

void ParticleSystem::clear() {
  particles_.clear();
  updateBounds();
}

void ParticleSystem::emit(int count) {
  // Must precede emitOne(): the initial reserved_ of -1 would become a huge size_t there and lift
  // the cap.
  reserve();
  applySeed();
  count = MotionPreference::thinBurst(count);
  for (int i = 0; i < count; ++i) emitOne();
  updateBounds();
}

// Adds one particle, or drops it silently when the list is full. The picks consume random_ in a
// fixed order, so reordering them changes what a given seed produces.
void ParticleSystem::emitOne() {
  if (particles_.size() >= static_cast<std::size_t>(reserved_)) return;
  Vec3 pos, dir;
  shape.sample(random_, pos, dir);
  Particle p{};
  p.position = pos;
  p.velocity = dir * startSpeed.pick(random_);
  p.startColor = startColor.pick(random_);
  p.startSize = std::max(startSize.pick(random_), 0.0f);
  p.rotation = startRotation.pick(random_);
  p.angularVelocity = angularVelocity.pick(random_);
  p.age = 0;
  // The floor keeps age / lifetime finite when the curves are evaluated.
  p.lifetime = std::max(startLifetime.pick(random_), 1e-3f);
  // World-space particles take the transform once, at birth, so they stay behind when the object
  // moves. Velocity is rotated but not scaled.
  if (simulationSpace == SimulationSpace::World) {
    const Transform& t = transform();
    p.position = t.transformPoint(pos);
    p.velocity = t.rotation() * p.velocity;
  }
  particles_.push_back(p);
}

// Emits what falls in the half-open window [t0, t1) of the cycle. Because the next window starts
// at t1, a burst on the boundary between two steps fires only in the later one.
void ParticleSystem::emitWindow(double t0, double t1) {
  for (const ParticleBurst& b : bursts) {
    int cycles = std::clamp(b.cycles, 1, kMaxBurstsPerFrame);
    for (int c = 0; c < cycles; ++c) {
      // A burst at 1 s with 3 cycles and an interval of 0.5 falls at 1, 1.5 and 2 s.
      double at = b.time + c * std::max(b.interval, 0.0f);
      if (at >= t0 && at < t1 && (b.probability >= 1 || random_.value() < b.probability))
        for (int k = 0, n = MotionPreference::thinBurst(b.count); k < n; ++k) emitOne();
    }
  }
  // A system that plays once is a burst spread over time (a confetti stream); looping ones are
  // the scene's steady look and keep their rate.
  const float rate = !looping && MotionPreference::reduced() ? rateOverTime * 0.25f : rateOverTime;
  // Fractions carry over between steps: 10 per second at 0.016 s adds 0.16 a step, so the seventh
  // step reaches 1.12, emits one and keeps 0.12.
  rateCarry_ += std::max(rate, 0.0f) * (t1 - t0);
  // The epsilon keeps whole counts whole (20 per second over 60 frames is 20, not 19).
  int n = static_cast<int>(std::floor(rateCarry_ + 1e-6));
  // The epsilon can round n just above the carry; the clamp stops that from leaving a negative
  // remainder.
  rateCarry_ = std::max(rateCarry_ - n, 0.0);
  // Bounds the loop after a long step; the excess is discarded, not carried over.
  n = std::min(n, reserved_);
  for (int i = 0; i < n; ++i) emitOne();
}

void ParticleSystem::simulate(float dt) {
  reserve();
  if (pendingAwake_) {
    pendingAwake_ = false;
    if (playOnAwake) play();
  }
  dt = std::max(dt, 0.0f);
  Vec3 g{0, -kGravity * gravityModifier, 0};
  // Local particles are integrated in the object's space, so gravity is turned into it to keep
  // pulling along world down on a rotated object.
  if (simulationSpace == SimulationSpace::Local) g = transform().inverseTransformDirection(g);
  // Dividing instead of subtracting keeps the factor positive for long steps: drag 2 over 0.5 s
  // gives 1 / (1 + 1) = 0.5.
  const float keep = drag > 0 ? 1.0f / (1.0f + drag * dt) : 1.0f;
  // Compacts in place: survivors move down to index w in their old order, and the resize cuts off
  // the tail.
  std::size_t w = 0;
  for (std::size_t i = 0; i < particles_.size(); ++i) {
    Particle p = particles_[i];
    p.age += dt;
    if (p.age >= p.lifetime) continue;
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    p.rotation += p.angularVelocity * dt;
    particles_[w++] = p;
  }
  particles_.resize(w);

  // Emission follows integration, so new particles are first shown at age 0, where they were born.
  if (emitting_) {
    const double len = std::max(duration, 0.05f);
    double t0 = time_, t1 = time_ + dt;
    if (looping) {
      // Splits a step that crosses the cycle end. With duration 5, time 4.9 and dt 0.3, it emits
      // for 4.9 to 5, then 0 to 0.2. After eight wraps the remaining whole cycles are dropped by
      // the fmod.
      for (int guard = 0; t1 >= len && guard < 8; ++guard) {
        emitWindow(t0, len);
        t0 = 0;
        t1 -= len;
      }
      t1 = std::fmod(t1, len);
      emitWindow(t0, t1);
      time_ = t1;
    } else if (t1 >= len) {
      emitWindow(t0, len);
      time_ = len;
      emitting_ = false;
    } else {
      emitWindow(t0, t1);
      time_ = t1;
    }
  }
  // Lets the last particles of a system that plays once fade out before isPlaying() turns false.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
  updateBounds();
}

Color ParticleSystem::particleColor(const Particle& p) const {
  if (!colorOverLifetimeEnabled) return p.startColor;
  return p.startColor * colorOverLifetime.evaluate(p.age / p.lifetime);
}

float ParticleSystem::particleSize(const Particle& p) const {
  if (!sizeOverLifetimeEnabled) return p.startSize;
  return p.startSize * std::max(sizeOverLifetime.evaluate(p.age / p.lifetime), 0.0f);
}

// Uses start sizes rather than current ones, so no curve is evaluated here. With no particles the
// bounds shrink to the object's position.
void ParticleSystem::updateBounds() {
  if (particles_.empty()) {
    bounds_ = Bounds{transform().position(), {}};
    return;
  }
  Vec3 mn = particles_[0].position, mx = mn;
  float size = 0;
  for (const Particle& p : particles_) {
    mn = min(mn, p.position);
    mx = max(mx, p.position);
    size = std::max(size, p.startSize);
  }
  Bounds b = Bounds::fromMinMax(mn, mx);
  // Rotated quads reach out to half the diagonal; size-over-life curves may grow past 1.
  b.expand(size * 1.5f * (sizeOverLifetimeEnabled ? 2.0f : 1.0f));
  bounds_ = simulationSpace == SimulationSpace::Local ? transformBounds(b, transform().localToWorldMatrix()) : b;
}

Bounds ParticleSystem::worldBounds() const { return bounds_; }

// Writes world-space vertices in both simulation spaces, which is why collect() draws with an
// identity model matrix. The transform's scale moves local particles apart but does not enlarge
// their quads.
void ParticleSystem::buildMesh(Vec3 right, Vec3 up) {
  reserve();
  const std::size_t n = particles_.size();
  auto& pos = mesh_.editPositions();
  auto& uv = mesh_.editUvs();
  auto& col = mesh_.editColors();
  pos.resize(n * 4);
  uv.resize(n * 4);
  col.resize(n * 4);
  const bool local = simulationSpace == SimulationSpace::Local;
  const Mat4& m = transform().localToWorldMatrix();
  Vec3 mn{}, mx{};
  for (std::size_t i = 0; i < n; ++i) {
    const Particle& p = particles_[i];
    const Vec3 c = local ? m.multiplyPoint3x4(p.position) : p.position;
    const float h = particleSize(p) * 0.5f;
    const float a = p.rotation * (3.14159265f / 180.0f);
    const float cs = std::cos(a), sn = std::sin(a);
    // Turns the camera axes by the particle's rotation and scales them to half the size, so the
    // corners are the centre plus or minus r and u.
    const Vec3 r = (right * cs + up * sn) * h, u = (up * cs - right * sn) * h;
    Vec3* q = &pos[i * 4];
    q[0] = c - r - u;
    q[1] = c + r - u;
    q[2] = c + r + u;
    q[3] = c - r + u;
    Vec2* t = &uv[i * 4];
    t[0] = {0, 0}, t[1] = {1, 0}, t[2] = {1, 1}, t[3] = {0, 1};
    const Color k = particleColor(p);
    col[i * 4] = col[i * 4 + 1] = col[i * 4 + 2] = col[i * 4 + 3] = k;
    // Starts the box at the first centre; otherwise it would also take in the world origin.
    if (i == 0) mn = mx = c;
    // A rotated corner lies up to about 1.41 h from the centre, so 1.5 h covers it.
    mn = min(mn, c - Vec3{h, h, h} * 1.5f);
    mx = max(mx, c + Vec3{h, h, h} * 1.5f);
  }
  mesh_.editNormals().clear();
  mesh_.setTriangles(std::span<const std::uint32_t>(indices_.data(), n * 6), 0);
  mesh_.setBounds(Bounds::fromMinMax(mn, mx));
}

// Quads are built once per frame, facing the main camera if there is one, else the frame's first
// camera, else the world axes. Other cameras see the same quads.
void ParticleSystem::collect(RenderFrame& frame) {
  if (particles_.empty()) return;
  Vec3 right = Vec3::right(), up = Vec3::up();
  const RenderCamera* cam = frame.cameras.empty() ? nullptr : &frame.cameras.front();
  RenderCamera main;
  if (Camera* c = Camera::main()) {
    main = c->toRenderCamera();
    cam = &main;
  }
  if (cam) {
    // The first two rows of the view matrix's rotation are the camera's right and up axes in world
    // space.
    right = Vec3{cam->view(0, 0), cam->view(0, 1), cam->view(0, 2)}.normalized();
    up = Vec3{cam->view(1, 0), cam->view(1, 1), cam->view(1, 2)}.normalized();
  }
  buildMesh(right, up);
  block_.setTexture("_MainTex", texture ? texture : particle_textures::softDot());
  DrawItem d;
  // The item points at mesh_ and block_ inside this component, so both must stay alive and
  // unchanged until the frame is drawn.
  d.mesh = &mesh_;
  d.material = sharedMaterial ? sharedMaterial.get() : materials::particlesAdditive().get();
  d.properties = &block_;
  d.model = Mat4::identity();
  d.layer = static_cast<std::uint32_t>(gameObject().layer());
  d.sortingLayer = sortingLayer;
  d.sortingOrder = sortingOrder;
  d.creation = static_cast<std::uint32_t>(creationOrder());
  d.hasWorldBounds = true;
  d.worldBounds = mesh_.bounds();
  frame.items.push_back(d);
}

}  // namespace eng
