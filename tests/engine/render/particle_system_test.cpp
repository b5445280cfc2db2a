/*
 * Drives particle systems through whole scene frames, 60 to the second, and checks how many
 * particles live, where they are and what is drawn. The tests share a fixture whose helper adds a
 * system with a long lifetime, and then override the settings they care about before the first
 * frame runs. Expected counts follow from rate times elapsed time, plus bursts, less what has died
 * or been capped.
 */
#include "engine/render/components/particle_system.h"
#include "engine/loop/motion_preference.h"
#include "tests/engine/render/scene_fixture.h"
#include "tests/support/heap_watch.h"

namespace eng::testing {
namespace {

class ParticleTest : public SceneTest {
 protected:
  // The 10 s lifetime outlasts the one-second runs, so a count there equals the number emitted.
  // The 5 s duration keeps such a run within the first loop, where a burst at the start fires
  // once.
  ParticleSystem& system(float rate, std::vector<ParticleBurst> bursts = {}) {
    auto& ps = object("particles").addComponent<ParticleSystem>();
    ps.rateOverTime = rate;
    ps.bursts = std::move(bursts);
    ps.startLifetime = 10;
    ps.duration = 5;
    return ps;
  }
};

TEST_F(ParticleTest, BurstsAndRateEmitTheirCountsOverOneSecond) {
  struct Case {
    const char* name;
    float rate;
    std::vector<ParticleBurst> bursts;
    int expected;
  };
  // A burst lists time, count, cycles and interval. In the third case 4 particles come at 0.1,
  // 0.35 and 0.6 s, and 7 more at 0.9 s: 12 + 7 = 19.
  const Case cases[] = {
      {"burst at start plus rate", 20, {{0, 10}}, 30},
      {"rate only", 45, {}, 45},
      {"three burst cycles and a late burst", 0, {{0.1f, 4, 3, 0.25f}, {0.9f, 7}}, 19},
      {"burst after the second is not yet due", 0, {{1.5f, 50}}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ParticleSystem& ps = system(c.rate, c.bursts);
    frames(60);
    EXPECT_EQ(ps.particleCount(), c.expected);
    EXPECT_TRUE(ps.isPlaying());
    ps.gameObject().setActive(false);
  }
}

TEST_F(ParticleTest, ReducedMotionThinsBurstsAndOneOffStreamsToAQuarterButNotTheSteadyLook) {
  MotionPreference::setReduced(true);
  ParticleSystem& burst = system(0, {{0, 26}});
  ParticleSystem& stream = system(40);  // a one-off stream, as a confetti cannon fires
  stream.looping = false;
  stream.duration = 2;
  ParticleSystem& steady = system(40);
  frames(60);
  // A quarter of 26 is 6.5, which comes out as 7; the stream's 40 in one second become 10.
  EXPECT_EQ(burst.particleCount(), 7);
  EXPECT_EQ(stream.particleCount(), 10);
  EXPECT_EQ(steady.particleCount(), 40);
  burst.emit(3);
  EXPECT_EQ(burst.particleCount(), 8) << "a small emit still shows one";

  // The preference is shared state, not part of the scene, so it has to be put back before other
  // tests run. From here an emit gives its full count: 8 + 8 = 16.
  MotionPreference::setReduced(false);
  burst.emit(8);
  EXPECT_EQ(burst.particleCount(), 16);
}

TEST_F(ParticleTest, NonLoopingSystemStopsEmittingAndFinishesWhenTheLastParticleDies) {
  ParticleSystem& ps = system(20);
  ps.looping = false;
  ps.duration = 0.5f;
  ps.startLifetime = 0.25f;
  // 30 frames end the 0.5 s run, but a particle born near its end lives until about 0.75 s. The 20
  // frames that follow reach 0.83 s, past the last death.
  frames(30);
  EXPECT_FALSE(ps.isEmitting());
  EXPECT_TRUE(ps.isPlaying()) << "particles from the end of the run are still alive";
  frames(20);
  EXPECT_EQ(ps.particleCount(), 0);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_FALSE(ps.isAlive());
}

TEST_F(ParticleTest, StartSettingsChangedLaterOnlyAffectNewParticles) {
  ParticleSystem& ps = system(0);
  ps.playOnAwake = false;
  ps.startColor = Color::red();
  ps.startLifetime = 3;
  ps.emit(5);
  ps.startColor = Color::blue();
  ps.startLifetime = 0.5f;
  ps.emit(5);
  ASSERT_EQ(ps.particleCount(), 10);
  for (int i = 0; i < 10; ++i) {
    const auto& p = ps.particles()[static_cast<std::size_t>(i)];
    EXPECT_EQ(p.startColor, i < 5 ? Color::red() : Color::blue()) << i;
  }
  frames(45);  // 0.75 s: the short-lived blue ones are gone, the red ones are not
  ASSERT_EQ(ps.particleCount(), 5);
  for (const auto& p : ps.particles()) EXPECT_EQ(p.startColor, Color::red());
}

TEST_F(ParticleTest, SameSeedRepeatsExactlyAndMaxParticlesCaps) {
  auto run = [&](std::uint32_t seed) {
    ParticleSystem& ps = system(200);
    ps.randomSeed = seed;
    ps.startSpeed = {1, 4};
    ps.shape.type = ParticleShapeType::Sphere;
    ps.gravityModifier = 0.5f;
    ps.maxParticles = 50;
    frames(30);
    std::vector<Vec3> out;
    for (const auto& p : ps.particles()) out.push_back(p.position);
    // Switched off so that this system does not keep simulating during the next run.
    ps.gameObject().setActive(false);
    return out;
  };
  auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 50u) << "200 per second for half a second, capped at 50";
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_TRUE(exactlyEqual(a[i], b[i])) << i;
  EXPECT_FALSE(exactlyEqual(a[0], c[0]));
}

TEST_F(ParticleTest, StopClearPlayAndPlayOnAwake) {
  ParticleSystem& ps = system(30);
  ps.playOnAwake = false;
  frames(10);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);
  ps.play();
  frames(30);
  int count = ps.particleCount();
  EXPECT_EQ(count, 15);
  ps.stop();
  frames(10);
  EXPECT_FALSE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), count) << "stopping keeps live particles";
  ps.clear();
  EXPECT_EQ(ps.particleCount(), 0);
  ps.emit(3);
  EXPECT_EQ(ps.particleCount(), 3) << "emit works while stopped";
  // Re-activation with play-on-awake starts afresh.
  ps.playOnAwake = true;
  ps.gameObject().setActive(false);
  ps.gameObject().setActive(true);
  // Activation drops the three emitted particles, and one frame at 30 per second is owed only half
  // a particle, so the count is 0.
  frame();
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_EQ(ps.particleCount(), 0);
}

TEST_F(ParticleTest, AllParticlesAreOneDrawOfCameraFacingQuadsThatFollowGravityAndLifetimeCurves) {
  ParticleSystem& ps = system(0);
  ps.playOnAwake = false;
  // No start speed and a point shape leave gravity as the only thing that moves the particles.
  ps.startSpeed = 0;
  ps.startSize = 0.5f;
  ps.gravityModifier = 1;
  ps.simulationSpace = SimulationSpace::World;
  ps.sizeOverLifetimeEnabled = true;  // 1 -> 0 by default
  ps.startLifetime = 1;
  ps.shape.type = ParticleShapeType::Point;
  ps.emit(4);
  frames(30);
  ASSERT_EQ(ps.particleCount(), 4);
  for (const auto& p : ps.particles()) EXPECT_NEAR(p.position.y, -0.5f * 9.81f * 0.25f, 0.1f);  // fell ~1.2 m
  // Half way through a 1 s life the size curve is at 0.5, and 0.5 * 0.5 = 0.25.
  EXPECT_NEAR(ps.particleSize(ps.particles()[0]), 0.25f, 0.02f);
  int items = 0;
  for (const DrawItem& d : lastFrame().items)
    if (d.mesh == &ps.mesh()) ++items;
  EXPECT_EQ(items, 1);
  // Four quads of 4 vertices and 2 triangles each share the one mesh.
  EXPECT_EQ(ps.mesh().vertexCount(), 16u);
  EXPECT_EQ(ps.mesh().triangleCount(), 8u);
  // The camera looks along +Z, so every quad lies in a plane of constant z.
  for (Vec3 v : ps.mesh().positions()) EXPECT_NEAR(v.z, 0, 1e-4f);
}

TEST_F(ParticleTest, AGrowingSystemDrawsWithoutAllocatingOnceStarted) {
  // From empty to full, and down again as the lifetime shortens: the quads' indices were
  // reserved with the particles.
  ParticleSystem& ps = system(80);
  ps.maxParticles = 60;
  ps.startLifetime = 1;
  // The first frame may allocate, so the watch starts after it.
  frames(1);
  calmora::testing::HeapWatch watch;
  frames(90);
  // At 80 per second a 0.2 s life sustains only about 16 particles. Going back to 1 s would allow
  // 80, so the system refills to its cap of 60.
  ps.startLifetime = 0.2f;
  frames(60);
  ps.startLifetime = 1;
  frames(60);
  EXPECT_EQ(watch.allocations(), 0);
  EXPECT_EQ(ps.particleCount(), 60);
}

}  // namespace
}  // namespace eng::testing
