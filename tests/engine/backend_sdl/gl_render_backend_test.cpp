/*
 * Draws small scenes through the GL backend and reads back pixels and counters to check lighting,
 * culling, texture upload, clip rectangles, blending, post effects and the handling of broken
 * input. A test fills a RenderFrame with cameras and items, passes it to draw(), and examines the
 * returned image, often against kClear. The frame refers to property blocks and post effects by
 * pointer, so these must outlive the draw. The last test replaces the fixture's backend with a new
 * one for each GLSL dialect.
 */
#include <cmath>

#include "tests/engine/backend_sdl/gl_test_scene.h"

namespace eng::testing {
namespace {

TEST_F(GlTest, LitSphereIsLitAtTheCentreAndCornersShowTheClearColour) {
  Mesh sphere = meshes::uvSphere(0.5f, 32, 16);
  Material lit(ShaderId::Lit);
  lit.color = {0.95f, 0.6f, 0.7f, 1};
  RenderFrame f;
  f.cameras.push_back(camera({0, 0, -3}, Quat::identity()));
  // The light travels right, down and away from the camera at z = -3, so it strikes the visible
  // side from the upper left.
  f.lights.push_back({LightType::Directional, {}, Vec3{0.3f, -0.5f, 1}.normalized(), Color::white(), 1.0f});
  f.items.push_back(item(sphere, lit, Mat4::identity()));
  Texture2D shot = draw(f);
  // Image rows count from the bottom, which is why the upper-left sample below is taken at kH / 2
  // + 12.
  Rgba8 centre = shot.getPixel(kW / 2, kH / 2), corner = shot.getPixel(2, 2);
  EXPECT_TRUE(near(corner, kClear)) << int(corner.r) << "," << int(corner.g) << "," << int(corner.b);
  EXPECT_GT(luminance(centre), 120);
  EXPECT_GT(centre.r, centre.b);  // the pink survives lighting
  // Lit from the upper left: the upper-left of the sphere is brighter than its lower-right.
  EXPECT_GT(luminance(shot.getPixel(kW / 2 - 12, kH / 2 + 12)), luminance(shot.getPixel(kW / 2 + 12, kH / 2 - 12)));
  EXPECT_EQ(backend_->shaderFailures(), 0);
  EXPECT_EQ(backend_->stats().drawCalls, 1u);
}

TEST_F(GlTest, BackFacesAreCulledUnlessTheMaterialSaysOtherwise) {
  Mesh quad = meshes::quad({1, 1});
  Material unlit(ShaderId::Unlit);
  unlit.color = Color::white();
  Material twoSided(ShaderId::Unlit);
  // The colour is left at its default, which has to be white for the two-sided case to count as
  // visible.
  twoSided.cull = CullMode::Off;
  struct Case {
    const char* name;
    const Material* mat;
    Quat rot;
    bool visible;
  };
  const Case cases[] = {{"front", &unlit, Quat::identity(), true},
                        {"back", &unlit, Quat::angleAxis(180, Vec3::up()), false},
                        {"back two-sided", &twoSided, Quat::angleAxis(180, Vec3::up()), true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RenderFrame f;
    f.cameras.push_back(camera({0, 0, -3}, Quat::identity()));
    f.items.push_back(item(quad, *c.mat, Mat4::trs({}, c.rot, Vec3::one())));
    Texture2D shot = draw(f);
    EXPECT_EQ(near(shot.getPixel(kW / 2, kH / 2), Rgba8{255, 255, 255, 255}), c.visible);
  }
}

TEST_F(GlTest, TexturesReuploadAfterApplyAndPropertyBlocksAffectOneRenderer) {
  Mesh quad = meshes::quad({0.9f, 0.9f});
  auto tex = std::make_shared<Texture2D>(1, 1, Rgba8{255, 0, 0, 255});
  Material mat(ShaderId::Dissolve);
  mat.mainTexture = tex;
  PropertyBlock gone;
  gone.setFloat("_Level", 1.0f);
  RenderFrame f;
  f.cameras.push_back(camera({0, 0, -3}, Quat::identity()));
  // The frame has no lights, so ambient is the only scene light the shader can draw on.
  f.ambient.sky = f.ambient.ground = Color::white();
  f.items.push_back(item(quad, mat, Mat4::translate({-0.5f, 0, 0}), 0));
  f.items.push_back(item(quad, mat, Mat4::translate({0.5f, 0, 0}), 1));
  // Both items share one material, so a block value that leaked into the material or the shader
  // state could dissolve the left quad too.
  f.items[1].properties = &gone;
  Texture2D shot = draw(f);
  Rgba8 left = shot.getPixel(kW / 2 - 25, kH / 2), right = shot.getPixel(kW / 2 + 25, kH / 2);
  EXPECT_GT(left.r, 150);
  EXPECT_LT(left.g, 60);
  EXPECT_TRUE(near(right, kClear));  // dissolved away by its own block only

  // Changes the CPU copy only; the GPU keeps its red texel until the draw that follows apply().
  tex->setPixel(0, 0, {0, 255, 0, 255});
  shot = draw(f);
  EXPECT_GT(shot.getPixel(kW / 2 - 25, kH / 2).r, 150) << "changed pixels must wait for apply()";
  tex->apply();
  shot = draw(f);
  left = shot.getPixel(kW / 2 - 25, kH / 2);
  EXPECT_GT(left.g, 150);
  EXPECT_LT(left.r, 60);
}

TEST_F(GlTest, AClipRectOfOneDrawDoesNotClipTheNextDrawOfTheSameShader) {
  Mesh quad = meshes::quad({0.9f, 0.9f});
  for (ShaderId id : {ShaderId::Sprite, ShaderId::UiImage, ShaderId::Text}) {
    SCOPED_TRACE(shaderName(id));
    Material mat(id);
    mat.mainTexture = std::make_shared<Texture2D>(1, 1, Rgba8{255, 255, 255, 255});
    PropertyBlock clipped;
    clipped.setVector("_ClipRect", {0, 0, 1, 1});  // one pixel in the corner
    RenderFrame f;
    f.cameras.push_back(camera({0, 0, -3}, Quat::identity()));
    f.items.push_back(item(quad, mat, Mat4::translate({-0.5f, 0, 0}), 0));
    // Uniform values stay in a GL program between draws, so this item's rectangle would still clip
    // the second one, which has no block of its own, unless the backend resets it.
    f.items[0].properties = &clipped;
    f.items.push_back(item(quad, mat, Mat4::translate({0.5f, 0, 0}), 1));
    Texture2D shot = draw(f);
    EXPECT_TRUE(near(shot.getPixel(kW / 2 - 25, kH / 2), kClear)) << "the clipped draw is clipped";
    EXPECT_TRUE(near(shot.getPixel(kW / 2 + 25, kH / 2), Rgba8{255, 255, 255, 255})) << "the next one is not";
  }
}

TEST_F(GlTest, PostEffectRewritesTheCameraImageAndTransparencyBlends) {
  auto invert = std::make_shared<ShaderSource>();
  invert->name = "Invert";
  // _MainTex and o_Color are used without being declared, so the backend has to supply both.
  invert->fragment = "in vec2 v_Uv;\nvoid main() { vec4 c = texture(_MainTex, v_Uv); o_Color = vec4(1.0 - c.rgb, 1.0); }\n";
  Material post(invert);
  Mesh quad = meshes::quad({1, 1});
  Material half(ShaderId::Sprite);
  half.color = {1, 1, 1, 0.5f};
  RenderFrame f;
  f.cameras.push_back(camera({0, 0, -3}, Quat::identity()));
  f.items.push_back(item(quad, half, Mat4::identity()));
  Texture2D plain = draw(f);
  Rgba8 mid = plain.getPixel(kW / 2, kH / 2);
  // Half-transparent white over the clear colour averages the two: a clear channel of 51 would
  // give (255 + 51) / 2 = 153.
  EXPECT_NEAR(mid.r, (255 + kClear.r) / 2, 3);
  EXPECT_NEAR(mid.b, (255 + kClear.b) / 2, 3);
  f.cameras[0].postEffect = &post;
  Texture2D inverted = draw(f);
  EXPECT_EQ(backend_->shaderFailures(), 0);
  // The quad does not reach this corner, so an inverted clear colour here shows that the effect
  // covers the background as well.
  Rgba8 corner = inverted.getPixel(1, 1);
  EXPECT_NEAR(corner.r, 255 - kClear.r, 2);
  EXPECT_NEAR(corner.b, 255 - kClear.b, 2);
}

TEST_F(GlTest, BrokenShaderAndBadMeshAreSkippedWithoutStoppingTheFrame) {
  auto broken = std::make_shared<ShaderSource>();
  broken->name = "Broken";
  broken->fragment = "void main() { this is not glsl; }";
  Material bad(broken);
  Material ok(ShaderId::Unlit);
  Mesh quad = meshes::quad({1, 1});
  Mesh junk = meshes::quad();
  std::vector<std::uint32_t> outOfRange = {0, 1, 42};
  junk.setTriangles(outOfRange);
  RenderFrame f;
  f.cameras.push_back(camera({0, 0, -3}, Quat::identity()));
  // Placed nearer the camera than the good quad, so anything it drew would cover the centre pixel
  // tested below.
  f.items.push_back(item(quad, bad, Mat4::translate({0, 0, -0.5f})));
  f.items.push_back(item(junk, ok, Mat4::identity()));
  f.items.push_back(item(quad, ok, Mat4::identity()));
  Texture2D shot = draw(f);
  // Only the broken shader counts here; the rejected mesh is not a shader failure.
  EXPECT_EQ(backend_->shaderFailures(), 1);
  EXPECT_TRUE(near(shot.getPixel(kW / 2, kH / 2), Rgba8{255, 255, 255, 255}));
}

}  // namespace
}  // namespace eng::testing

namespace eng::testing {
namespace {

// Every built-in shader compiles and links as desktop GLSL 3.30 and as GLSL ES 3.00 (the
// desktop context accepts ES shaders through its ES3 compatibility).
TEST_F(GlTest, EveryBuiltInShaderBuildsForDesktopAndEs) {
  for (bool gles : {false, true}) {
    SCOPED_TRACE(gles ? "GLSL ES 3.00" : "GLSL 3.30");
    // The old backend is destroyed first; a plain assignment would build the new one while the old
    // one still existed.
    backend_.reset();
    backend_ = GlRenderBackend::create(&SdlWindow::getProcAddress, {.msaaSamples = 1, .presentToWindow = false, .gles = gles});
    ASSERT_NE(backend_, nullptr);
    Mesh quad = meshes::quad({0.2f, 0.2f});
    std::vector<std::unique_ptr<Material>> mats;
    for (ShaderId id : {ShaderId::Unlit, ShaderId::Lit, ShaderId::Sprite, ShaderId::UiImage, ShaderId::Text,
                        ShaderId::Particles, ShaderId::Dissolve})
      mats.push_back(std::make_unique<Material>(id));
    Material post(ShaderId::Custom);  // the copy shader
    RenderFrame f;
    f.cameras.push_back(camera({0, 0, -3}, Quat::identity()));
    f.cameras[0].postEffect = &post;
    // Seven quads 0.2 wide sit 0.3 apart, from x = -0.9 to 0.9, so they do not overlap.
    for (std::size_t i = 0; i < mats.size(); ++i)
      f.items.push_back(item(quad, *mats[i], Mat4::translate({-0.9f + 0.3f * static_cast<float>(i), 0, 0}),
                             static_cast<std::uint32_t>(i)));
    draw(f);
    EXPECT_EQ(backend_->shaderFailures(), 0);
    // One call per material plus one for the post effect pass: 7 + 1 = 8.
    EXPECT_EQ(backend_->stats().drawCalls, mats.size() + 1);
  }
}

}  // namespace
}  // namespace eng::testing
