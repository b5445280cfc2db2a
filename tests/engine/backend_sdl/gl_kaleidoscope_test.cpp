// The kaleidoscope screen effect through the GL backend, over a picture with no symmetry of
// its own: one wedge leaves the image as it was, six fold it into a pattern that repeats every
// sixty degrees, and the mirror makes neighbouring wedges reflections of each other.
#include <cmath>

#include "engine/render/kaleidoscope_effect.h"
#include "engine/render/material.h"
#include "tests/engine/backend_sdl/gl_test_scene.h"

namespace eng::testing {
namespace {

constexpr float kPi = 3.14159265f;

struct Picture {
  Mesh quad = meshes::quad({4, 4});
  Material mat{ShaderId::Unlit};
  RenderFrame frame;
  std::shared_ptr<Material> effect = kaleidoscopeMaterial();

  explicit Picture(const RenderCamera& cam) {
    // A smooth picture with no symmetry: red rises to the right, green upward, blue with both.
    auto tex = std::make_shared<Texture2D>(64, 64);
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        tex->setPixel(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4),
                             static_cast<std::uint8_t>((x * y) / 16), 255});
    mat.mainTexture = tex;
    frame.cameras.push_back(cam);
  }
};

// The shot's pixel `radius` pixels from its centre in the direction `radians`.
Rgba8 at(const Texture2D& shot, float radius, float radians) {
  const float cx = static_cast<float>(shot.width()) * 0.5f, cy = static_cast<float>(shot.height()) * 0.5f;
  return shot.getPixel(static_cast<int>(std::lround(cx + std::cos(radians) * radius)),
                       static_cast<int>(std::lround(cy + std::sin(radians) * radius)));
}

TEST_F(GlTest, OneWedgeLeavesThePictureAndSixRepeatItEverySixtyDegrees) {
  Picture p(camera({0, 0, -1.5f}, Quat::identity()));
  p.frame.items.push_back(item(p.quad, p.mat, Mat4::identity()));
  Texture2D plain = draw(p.frame);
  p.frame.cameras[0].postEffect = p.effect.get();
  Texture2D same = draw(p.frame);
  EXPECT_EQ(backend_->shaderFailures(), 0);
  for (float a : {0.3f, 1.9f, 4.0f}) EXPECT_TRUE(near(at(plain, 40, a), at(same, 40, a), 3)) << "angle " << a;

  p.effect->setFloat("_Divisor", 2 * kPi / 6);
  Texture2D six = draw(p.frame);
  int differ = 0;
  for (float a : {0.2f, 0.5f, 0.9f}) {
    EXPECT_TRUE(near(at(six, 35, a), at(six, 35, a + kPi / 3), 6)) << "angle " << a;
    EXPECT_TRUE(near(at(six, 35, a), at(six, 35, a + 4 * kPi / 3), 6)) << "angle " << a;
    differ += near(at(six, 35, a), at(six, 35, kPi / 3 - a), 6) ? 0 : 1;
  }
  EXPECT_GT(differ, 0) << "without the mirror a wedge is not its own reflection";

  p.effect->enableKeyword("SYMMETRY_ON");
  Texture2D mirrored = draw(p.frame);
  for (float a : {0.2f, 0.5f, 0.9f})
    EXPECT_TRUE(near(at(mirrored, 35, a), at(mirrored, 35, 2 * kPi / 3 - a), 6)) << "angle " << a;

  // The roll turns the whole pattern: what lay at angle a now lies at a + roll.
  p.effect->setFloat("_Roll", 0.4f);
  Texture2D rolled = draw(p.frame);
  for (float a : {0.2f, 0.5f})
    EXPECT_TRUE(near(at(mirrored, 35, a), at(rolled, 35, a + 0.4f), 6)) << "angle " << a;
}

}  // namespace
}  // namespace eng::testing
