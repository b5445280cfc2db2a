/*
 * Checks that camera shake moves only the drawn camera and leaves the transform to the game. Each
 * test adds a CameraShake to the fixture's camera, starts shakes with shakeOnce and steps frames,
 * then reads the offsets from the component, the camera and the last rendered frame. When no shake
 * is active the offsets must be exactly zero, so nothing drifts.
 */
#include "engine/render/components/camera_shake.h"
#include "engine/loop/motion_preference.h"
#include "tests/engine/render/scene_fixture.h"

namespace eng::testing {
namespace {

class CameraShakeTest : public SceneTest {};

TEST_F(CameraShakeTest, ConcurrentShakesOffsetOnlyTheRenderedPoseAndFadeBackToZero) {
  auto& shake = cam->gameObject().addComponent<CameraShake>();
  const Vec3 home = cam->transform().position();
  // A new shake every frame for a while, as a toy does while something rattles.
  float maxOffset = 0;
  for (int i = 0; i < 30; ++i) {
    shake.shakeOnce(2.0f, 8.0f, 0.05f, 0.4f);
    // A scripted move of the camera at the same time must come through untouched.
    cam->transform().setPosition(home + Vec3{0, 0, 0.01f * static_cast<float>(i)});
    frame();
    maxOffset = std::max(maxOffset, cam->renderPositionOffset.length());
    EXPECT_TRUE(exactlyEqual(cam->transform().position(), home + Vec3{0, 0, 0.01f * static_cast<float>(i)}));
  }
  // Each shake lasts 0.05 + 0.4 = 0.45 s, so shakes started on successive frames overlap and must
  // run side by side, not replace one another.
  EXPECT_GT(shake.activeShakes(), 20);
  EXPECT_GT(maxOffset, 0.05f);
  const RenderCamera& rc = lastFrame().cameras.front();
  EXPECT_FALSE(rc.position == cam->transform().position()) << "the drawn camera is offset";
  frames(40);  // longer than fade-in plus fade-out
  EXPECT_EQ(shake.activeShakes(), 0);
  EXPECT_TRUE(exactlyEqual(cam->renderPositionOffset, Vec3{}));
  EXPECT_TRUE(exactlyEqual(cam->renderRotationOffset, Vec3{}));
  EXPECT_TRUE(lastFrame().cameras.front().position == cam->transform().position());
}

TEST_F(CameraShakeTest, FadeInRampsUpAndStopAllReleasesEarly) {
  auto& shake = cam->gameObject().addComponent<CameraShake>();
  shake.shakeOnce(1.0f, 20.0f, 0.5f, 0.5f, {1, 1, 1}, {0, 0, 0});
  frame();
  float early = shake.positionOffset().length();
  float peak = 0;
  for (int i = 0; i < 30; ++i) {
    frame();
    peak = std::max(peak, shake.positionOffset().length());
  }
  // The early sample is one frame into a 0.5 s fade-in, so it must be under a fifth of the later
  // peak.
  EXPECT_LT(early, peak * 0.2f);
  EXPECT_TRUE(exactlyEqual(shake.rotationOffset(), Vec3{}));
  shake.stopAll(0.1f);
  frames(8);
  EXPECT_EQ(shake.activeShakes(), 0);
  EXPECT_TRUE(exactlyEqual(cam->renderPositionOffset, Vec3{}));
}

TEST_F(CameraShakeTest, ReducedMotionLetsNoNewShakeStart) {
  auto& shake = cam->gameObject().addComponent<CameraShake>();
  MotionPreference::setReduced(true);
  shake.shakeOnce(4, 4, 0.1f, 1);
  frames(3);
  EXPECT_EQ(shake.activeShakes(), 0);
  EXPECT_TRUE(exactlyEqual(cam->renderPositionOffset, Vec3{}));
  // The preference is static and outlives the fixture, so it has to be switched back before other
  // tests run.
  MotionPreference::setReduced(false);
  shake.shakeOnce(4, 4, 0.1f, 1);
  frames(3);
  EXPECT_EQ(shake.activeShakes(), 1);
  EXPECT_GT(shake.positionOffset().length(), 0);
}

}  // namespace
}  // namespace eng::testing
