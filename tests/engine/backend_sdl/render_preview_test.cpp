// Renders a few toy meshes to /tmp/calmora_render_preview.png so a developer can look at the
// lighting; the checks only make sure the picture has the pieces in it.
#include <cmath>
#include <vector>

#include "engine/render/font.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture_procedural.h"
#include "tests/engine/backend_sdl/gl_test_scene.h"

namespace eng::testing {
namespace {

// Samples a closed heart curve at n points, clockwise from the notch at the top. The first point
// is not repeated at the end, because i / n never reaches a full turn.
std::vector<Vec2> heartOutline(int n) {
  std::vector<Vec2> pts;
  for (int i = 0; i < n; ++i) {
    // The float factor comes first, so i / n is not cut to zero by integer division.
    float t = 6.2831853f * i / n;
    float x = 16 * std::pow(std::sin(t), 3.0f);
    float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
    // The raw curve is 32 wide and its tip is at y = -17, so dividing by 34 gives a heart a little
    // under one unit wide with its tip at -0.5.
    pts.push_back({x / 34.0f, y / 34.0f});
  }
  return pts;
}

TEST_F(GlTest, PreviewOfLitToysIsWrittenToTmp) {
  constexpr int w = 640, h = 480;
  Mesh floor = meshes::plane({12, 12}, 8, 8);
  Mesh box = meshes::roundedBox({1, 1, 1}, 0.22f, 10);
  Mesh torus = meshes::torus(0.45f, 0.18f, 64, 32);
  Mesh sphere = meshes::uvSphere(0.5f, 48, 24);
  Mesh heart = meshes::extrude(heartOutline(96), {0.3f, 0.1f, 6, 40});
  Mesh popper = meshes::hemisphere(0.16f, 32, 10, false);

  // Returns an owning pointer, so each material keeps its address while the draw items refer to
  // it.
  auto mat = [](Color c, float gloss = 0.55f) {
    auto m = std::make_unique<Material>(ShaderId::Lit);
    m->color = c;
    m->setFloat("_Glossiness", gloss);
    return m;
  };
  auto floorMat = mat({0.86f, 0.8f, 0.76f, 1}, 0.15f);
  floorMat->setFloat("_Specular", 0.1f);
  floorMat->mainTexture = std::make_shared<Texture2D>(
      proctex::softNoise(128, 128, 32, 3, {228, 220, 212, 255}, {255, 250, 244, 255}));
  // A texture scale of 3 takes the coordinates past 1, so the noise has to repeat to cover the
  // floor.
  floorMat->mainTexture->setWrap(WrapMode::Repeat);
  floorMat->textureScale = {3, 3};
  auto mint = mat({0.62f, 0.88f, 0.78f, 1});
  auto peach = mat({1.0f, 0.74f, 0.6f, 1}, 0.7f);
  auto lavender = mat({0.74f, 0.68f, 0.95f, 1}, 0.8f);
  auto pink = mat({1.0f, 0.58f, 0.72f, 1}, 0.6f);
  auto yellow = mat({1.0f, 0.88f, 0.5f, 1}, 0.7f);

  CameraMath cm;
  cm.targetSize = {w, h};
  cm.fieldOfView = 35;
  cm.setPose({0, 3.2f, -6.2f}, Quat::euler(26, 0, 0));
  RenderCamera cam = camera(cm.position, cm.rotation, w, h);
  // The camera helper sets the shared test clear colour, so the pale sky is put in afterwards.
  cam.clearColor = {0.86f, 0.9f, 0.97f, 1};

  RenderFrame f;
  f.cameras.push_back(cam);
  f.lights.push_back({LightType::Directional, {}, Vec3{0.45f, -0.8f, 0.55f}.normalized(), {1.0f, 0.96f, 0.9f, 1}, 1.05f});
  f.lights.push_back({LightType::Point, {1.5f, 1.2f, -1.2f}, {}, {1.0f, 0.8f, 0.9f, 1}, 0.6f, 4.0f});
  f.ambient.sky = {0.7f, 0.76f, 0.9f, 1};
  f.ambient.ground = {0.62f, 0.55f, 0.52f, 1};
  // Gives each item its own creation number, in the order of adding.
  std::uint32_t n = 0;
  // The floor lies at y = -0.5, so toys one unit high and centred at y = 0 stand on it.
  f.items.push_back(item(floor, *floorMat, Mat4::translate({0, -0.5f, 0}), n++));
  // Soft contact shadows: a dark radial blob under each toy.
  Mesh blob = meshes::quad({1, 1});
  Material shadow(ShaderId::Sprite);
  shadow.mainTexture = std::make_shared<Texture2D>(proctex::radialGradient(64, 64, {40, 30, 40, 120}, {40, 30, 40, 0}));
  // The points repeat the x and z of the four toys placed below, so a toy that moves needs its
  // shadow moved too. The quads are turned flat and lie at -0.49, just above the floor, to keep
  // the two surfaces from fighting for the same depth.
  for (Vec3 p : {Vec3{-1.7f, 0, 0.4f}, Vec3{0, 0, -0.6f}, Vec3{1.6f, 0, 0.5f}, Vec3{0.1f, 0, 1.3f}})
    f.items.push_back(item(blob, shadow, Mat4::trs({p.x, -0.49f, p.z}, Quat::euler(90, 0, 0), {1.6f, 1.6f, 1}), n++));
  f.items.push_back(item(box, *mint, Mat4::trs({-1.7f, 0, 0.4f}, Quat::euler(0, 25, 0), Vec3::one()), n++));
  f.items.push_back(item(torus, *peach, Mat4::trs({0, -0.05f, -0.6f}, Quat::euler(-55, 0, 0), Vec3::one()), n++));
  f.items.push_back(item(sphere, *lavender, Mat4::translate({1.6f, 0, 0.5f}), n++));
  f.items.push_back(item(heart, *pink, Mat4::trs({0.1f, 0.35f, 1.3f}, Quat::euler(10, 0, 0), {1.3f, 1.3f, 1.3f}), n++));
  // The poppers sit at x = -2.05, -1.7 and -1.35, at the height of the box's top face, y = 0.5.
  for (int i = 0; i < 3; ++i)
    f.items.push_back(item(popper, *yellow, Mat4::translate({-2.05f + 0.35f * i, 0.5f, 0.05f}), n++));

  Texture2D shot = draw(f, w, h);
  const char* path = "/tmp/calmora_render_preview.png";
  ASSERT_TRUE(shot.writePng(path));
  Texture2D back;
  std::FILE* file = std::fopen(path, "rb");
  ASSERT_NE(file, nullptr);
  // Four MiB is ample: the raw 640 x 480 image with four channels is about 1.2 MB. The vector is
  // then cut to the number of bytes actually read.
  std::vector<std::uint8_t> bytes(1 << 22);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
  std::fclose(file);
  ASSERT_TRUE(back.loadImage(bytes));
  EXPECT_EQ(back.width(), w);
  // Each toy lands roughly where it was placed, in its own colour family.
  auto at = [&](Vec3 p) { Vec3 s = cm.worldToScreenPoint(p); return shot.getPixel(int(s.x), int(s.y)); };
  // Compares channels with each other instead of with fixed values, since the tinted lights shift
  // every colour. Lavender has more blue than green, mint more green than red.
  Rgba8 lav = at({1.6f, 0, 0.5f}), mnt = at({-1.7f, 0, 0.4f});
  EXPECT_GT(lav.b, lav.g);
  EXPECT_GT(mnt.g, mnt.r);
  EXPECT_EQ(backend_->shaderFailures(), 0);

  // Close-up: rim shading of the rounded box and the glowing edge of a half-dissolved sphere.
  Material dissolve(ShaderId::Dissolve);
  dissolve.color = {0.7f, 0.85f, 1.0f, 1};
  PropertyBlock half;
  // A level between 0 and 1 leaves part of the sphere standing, so the dissolve edge is in view.
  half.setFloat("_Level", 0.45f);
  CameraMath close = cm;
  close.setPose({0.3f, 1.4f, -2.6f}, Quat::euler(24, 0, 0));
  f.cameras[0] = camera(close.position, close.rotation, w, h);
  // The new camera comes with the test clear colour again, so the sky has to be set once more.
  f.cameras[0].clearColor = {0.86f, 0.9f, 0.97f, 1};
  // Keeps only the floor, which was added first with creation number 0; the two close-up items
  // continue with 1 and 2.
  f.items.resize(1);
  f.items.push_back(item(box, *mint, Mat4::trs({-0.45f, 0, 0}, Quat::euler(0, 30, 0), {0.9f, 0.9f, 0.9f}), 1));
  f.items.push_back(item(sphere, dissolve, Mat4::translate({0.75f, 0, 0}), 2));
  // Applies to the item just added, the sphere, so this must come before anything else is pushed.
  f.items.back().properties = &half;
  Texture2D closeShot = draw(f, w, h);
  ASSERT_TRUE(closeShot.writePng("/tmp/calmora_render_closeup.png"));
  EXPECT_EQ(backend_->shaderFailures(), 0);
}

TEST_F(GlTest, PreviewOfTextAtSeveralSizesIsWrittenToTmp) {
  auto font = Font::defaultFont();
  if (!font) GTEST_SKIP() << "DejaVuSans.ttf is not installed";
  constexpr int w = 480, h = 320;
  CameraMath cm;
  // The view is as high as the image and centred on (w / 2, h / 2), so one world unit is one pixel
  // with the origin at the lower left. The text boxes below can then be given in pixels.
  cm.projection = Projection::Orthographic;
  cm.targetSize = {w, h};
  cm.orthographicSize = h * 0.5f;
  cm.setPose({w * 0.5f, h * 0.5f, -10}, Quat::identity());
  // Filled by hand because the camera helper builds only perspective views.
  RenderCamera cam;
  cam.view = cm.viewMatrix();
  cam.projection = cm.projectionMatrix();
  cam.position = cm.position;
  cam.forward = cm.forward();
  cam.orthographic = true;
  cam.clearColor = {0.98f, 0.95f, 0.92f, 1};

  TextLayout layout;
  // Meshes and materials are held by pointer because the items keep their addresses while these
  // vectors still grow. Storing them by value would leave earlier items dangling after a
  // reallocation.
  std::vector<std::unique_ptr<Mesh>> meshes;
  std::vector<std::unique_ptr<Material>> mats;
  RenderFrame f;
  f.cameras.push_back(cam);
  // The top edge of the next line of text, starting 12 pixels below the top of the image.
  float y = h - 12;
  std::uint32_t n = 0;
  for (float size : {11.0f, 14.0f, 18.0f, 26.0f, 40.0f}) {
    TextStyle st;
    st.size = size;
    // The box reaches from the bottom up to y with 12 pixels of margin at each side, so lowering y
    // moves the text down.
    st.box = {12, 0, w - 24, y};
    st.color = {0.25f, 0.2f, 0.3f, 1};
    meshes.push_back(std::make_unique<Mesh>());
    // The string mixes ASCII with multi-byte UTF-8, so the layout has to decode characters and not
    // bytes.
    TextLayoutResult r = layout.build(font.get(), "Pop it! Slime, cubes & tiles — Ж é ♥", st, *meshes.back());
    mats.push_back(std::make_unique<Material>(ShaderId::Text));
    mats.back()->mainTexture = r.atlas->texture();
    DrawItem it = item(*meshes.back(), *mats.back(), Mat4::identity(), n++);
    it.sortByDistance = false;
    f.items.push_back(it);
    // Moves down by the measured height and a gap of 14, so larger sizes do not run into each
    // other.
    y -= r.height + 14;
  }
  TextStyle para;
  para.size = 15;
  para.box = {12, 10, w - 24, y - 10};
  para.align = TextAlign::Center;
  para.color = {0.45f, 0.3f, 0.55f, 1};
  meshes.push_back(std::make_unique<Mesh>());
  TextLayoutResult r = layout.build(font.get(), "Wrapped and centred: tap the bubbles to pop them, then flip the board and start again.", para,
                                    *meshes.back());
  // The sentence is too long for 456 pixels at size 15, so a single line would mean that wrapping
  // did not happen.
  EXPECT_GT(r.lines, 1);
  mats.push_back(std::make_unique<Material>(ShaderId::Text));
  mats.back()->mainTexture = r.atlas->texture();
  f.items.push_back(item(*meshes.back(), *mats.back(), Mat4::identity(), n++));

  Texture2D shot = draw(f, w, h);
  ASSERT_TRUE(shot.writePng("/tmp/calmora_text_preview.png"));
  int ink = 0;
  // Both text colours have a luminance below 100 and the paper is near 243, so 120 separates ink
  // from background.
  for (Rgba8 p : shot.pixels()) ink += luminance(p) < 120;
  EXPECT_GT(ink, 2000);
  EXPECT_EQ(backend_->shaderFailures(), 0);
}

}  // namespace
}  // namespace eng::testing
