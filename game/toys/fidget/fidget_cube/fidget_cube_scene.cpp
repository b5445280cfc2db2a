// The fidget cube's scene: camera and lights, the cube with one kind of control on each face,
// the relax meter and the design strip, all wired to FidgetCube's handlers.
#include "game/toys/fidget/fidget_cube/fidget_cube_scene.h"

#include "engine/audio/components/audio_source.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/play/design_picker.h"
#include "game/audio/sound_library.h"
#include "game/input/toy_touch.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/fidget_cube/cube_view.h"
#include "game/toys/fidget/fidget_cube/fidget_cube.h"
#include "game/toys/fidget/fidget_cube/fidget_cube_look.h"
#include "game/toys/fidget/fidget_cube/fidget_cube_sounds.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::GameObject;
using eng::Quat;
using eng::Transform;
using eng::Vec3;
namespace look = fidget_cube_look;
namespace mats = eng::materials;

constexpr float kStripBottom = BannerAdView::kCollapsedHeight + 24;
constexpr float kHalf = 2.5f;  // the cube is 5 units wide: a button's 0.2 travel reads as a real press


// A mesh moved into its owner's frame: scaled, turned, then placed.
eng::Mesh placed(eng::Mesh m, Vec3 at, Quat turn, Vec3 scale) {
  for (auto& v : m.editPositions()) v = at + turn * Vec3{v.x * scale.x, v.y * scale.y, v.z * scale.z};
  for (auto& n : m.editNormals()) n = (turn * Vec3{n.x / scale.x, n.y / scale.y, n.z / scale.z}).normalized();
  m.recalculateBounds();
  return m;
}

ToyTouch& touchable(GameObject& o) { return o.addComponent<ToyTouch>(); }

eng::BoxCollider& box(GameObject& o, Vec3 size, Vec3 centre = {}) {
  auto& c = o.addComponent<eng::BoxCollider>();
  c.setSize(size);
  c.setCenter(centre);
  return c;
}

eng::AudioSource& loopSource(GameObject& o, eng::audio::ClipPtr clip) {
  auto& s = o.addComponent<eng::AudioSource>();
  s.clip = std::move(clip);
  s.loop = true;
  s.volume = 0;
  return s;
}

// A face of the cube: local Y is its outward normal; `spin` turns its layout about the normal.
Transform& face(Transform& cube, const std::string& name, Vec3 normal, float spin) {
  Quat toNormal = Quat::fromToRotation(Vec3::up(), normal);
  if (normal.y < -0.5f) toNormal = Quat::angleAxis(180, Vec3::right());
  auto& f = node(cube, name, normal * kHalf);
  f.transform().setLocalRotation(toNormal * Quat::angleAxis(spin, Vec3::up()));
  return f.transform();
}

// A soft ring round a control: where the control sits in the face.
void well(Transform& f, const std::string& name, Vec3 pos, float radius, float thickness = 0.07f) {
  shape(f, name, eng::meshes::torus(radius, thickness, 40, 12), mats::matte(look::kPlate), pos);
}

void buildButtons(Transform& f, FidgetCube& cube) {
  // Three above, two below, like a phone's keys.
  const Vec3 at[FidgetCube::kButtons] = {{-1.3f, 0, 0.75f}, {0, 0, 0.75f}, {1.3f, 0, 0.75f}, {-0.65f, 0, -0.75f},
                                         {0.65f, 0, -0.75f}};
  for (int i = 0; i < FidgetCube::kButtons; ++i) {
    std::string n = std::to_string(i + 1);
    well(f, "ButtonWell" + n, at[i] + Vec3{0, 0.02f, 0}, 0.55f);
    auto& b = node(f, "FidgetButton" + n, at[i] + Vec3{0, 0.02f, 0});
    shape(b.transform(), "Stem", eng::meshes::cylinder(0.45f, 0.3f, 40), mats::toyPlastic(look::kCream), {0, 0.15f, 0});
    shape(b.transform(), "Cap", eng::meshes::hemisphere(0.45f, 40, 10, false), mats::toyPlastic(look::kCream),
          {0, 0.3f, 0}, {}, {1, 0.32f, 1});
    box(b, {0.95f, 0.5f, 0.95f}, {0, 0.25f, 0});
    auto& t = touchable(b);
    t.onPress.addWired(cube, &FidgetCube::PremiBottone, i);
    cube.buttons[static_cast<size_t>(i)] = &b.transform();
  }
}

void buildGearsAndBall(Transform& f, FidgetCube& cube) {
  // Three rollers side by side in a slot, the ball below them.
  shape(f, "GearSlot", eng::meshes::roundedBox({2.4f, 0.1f, 1.3f}, 0.05f, 4), mats::matte(look::kPlate),
        {0, 0.0f, 0.75f});
  const eng::Color tones[] = {look::kTeal, look::kSun, look::kCoral};
  for (int i = 0; i < 3; ++i) {
    std::string n = std::to_string(i + 1);
    auto& g = shape(f, "FidgetGear" + n, look::gearMesh(0.8f, 0.52f, 11), mats::toyPlastic(tones[i]),
                    {-0.72f + 0.72f * i, 0.02f, 0.75f});
    box(g, {0.52f, 1.6f, 1.6f});
    auto& t = touchable(g);
    t.onPress.addWired(cube, &FidgetCube::PrendiIngranaggio, i);
    t.onDrag.addWired(cube, &FidgetCube::GiraIngranaggio);
    cube.ingranaggi.emplace_back(&g.transform());
  }
  well(f, "BallWell", {0, 0.03f, -1.0f}, 0.7f, 0.1f);
  auto& ball = node(f, "FidgetBall", {0, 0.2f, -1.0f});
  auto& inner = node(ball.transform(), "BallInner");
  auto mat = mats::glossy(eng::Color::white());
  mat->mainTexture = look::ballTexture();
  shape(inner.transform(), "BallMesh", eng::meshes::uvSphere(0.6f, 40, 20), mat);
  ball.addComponent<eng::SphereCollider>().setRadius(0.6f);
  auto& t = touchable(ball);
  t.onDrag.addWired(cube, &FidgetCube::GiraSfera);
  t.onRelease.addWired(cube, &FidgetCube::GiraRele);
  cube.sfera = &ball.transform();
  cube.sferaY = &inner.transform();
}

void buildJoystick(Transform& f, FidgetCube& cube) {
  well(f, "StickWell", {0, 0.02f, 0}, 1.0f, 0.1f);
  shape(f, "StickBase", eng::meshes::hemisphere(0.9f, 40, 10, false), mats::softBody(look::kPlateSoft), {0, 0, 0}, {},
        {1, 0.3f, 1});
  auto& base = node(f, "StickCentre", {0, -0.05f, 0});
  cube.centroJoystick = &base.transform();
  // The stick's forward points into the cube; its shaft and knob stand out behind it.
  auto& stick = node(f, "FidgetJoystick", {0, 0.12f, 0});
  shape(stick.transform(), "Shaft", eng::meshes::cylinder(0.14f, 0.6f, 24), mats::toyPlastic(look::kPlate),
        {0, 0, -0.3f}, {-90, 0, 0});
  shape(stick.transform(), "Knob", eng::meshes::cylinder(0.46f, 0.2f, 40), mats::toyPlastic(look::kCoral),
        {0, 0, -0.62f}, {-90, 0, 0});
  // The knob's top is drawn by the stick itself, so the stick shows (and is pressed) at the knob.
  stick.addComponent<eng::MeshRenderer>(
      std::make_shared<eng::Mesh>(placed(eng::meshes::hemisphere(0.46f, 40, 10, false), {0, 0, -0.72f},
                                         Quat::euler(-90, 0, 0), {1, 0.3f, 1})),
      mats::toyPlastic(look::kCoral));
  box(stick, {1.0f, 1.0f, 0.5f}, {0, 0, -0.66f});
  auto& t = touchable(stick);
  t.onEnter.addWiredNoArgs(cube, &FidgetCube::EntraJoystick);
  t.onHold.addWired(cube, &FidgetCube::KeepJoystick);
  t.onHold.addWired(cube, &FidgetCube::GiraJoystick);
  t.onRelease.addWiredNoArgs(cube, &FidgetCube::LasciaJoystick);
  cube.joystick = &stick.transform();
  cube.audioSourceJoystick = &loopSource(stick, fidget_cube_sounds::joystickRub());
}

void buildSwitch(Transform& f, FidgetCube& cube) {
  shape(f, "SwitchPlate", eng::meshes::roundedBox({2.2f, 0.16f, 1.3f}, 0.07f, 4), mats::matte(look::kPlate),
        {0, 0.0f, 0});
  shape(f, "SwitchSlot", eng::meshes::roundedBox({1.2f, 0.05f, 0.42f}, 0.02f, 4), mats::matte(eng::Color{0.3f, 0.31f, 0.37f, 1}),
        {0, 0.09f, 0});
  auto& lever = node(f, "SwitchLever", {0, 0.1f, 0});
  // The lever leans 20 degrees to one side when on and to the other when off.
  auto& lean = node(lever.transform(), "Lean", {}, {0, 0, 20});
  shape(lean.transform(), "Stick", eng::meshes::capsule(0.17f, 1.1f, 24, 6), mats::toyPlastic(look::kCream),
        {0, 0.5f, 0});
  shape(lean.transform(), "Tip", eng::meshes::uvSphere(0.27f, 24, 12), mats::toyPlastic(look::kTeal), {0, 1.05f, 0});
  cube.battat = &lever.transform();
  // The two halves of the switch; only the half the lever leans into takes a tap.
  auto& low = node(f, "FidgetSwitchLow", {-0.6f, 0.7f, 0});
  cube.boxColliderInterruttoreGiu = &box(low, {1.2f, 1.4f, 1.3f});
  touchable(low).onTap.addWired(cube, &FidgetCube::TocchiInterruttore);
  auto& high = node(f, "FidgetSwitchHigh", {0.6f, 0.7f, 0});
  cube.boxColliderInterruttoreSu = &box(high, {1.2f, 1.4f, 1.3f});
  cube.boxColliderInterruttoreSu->setEnabled(false);
  touchable(high).onTap.addWired(cube, &FidgetCube::TocchiInterruttore);
}

void buildDial(Transform& f, FidgetCube& cube) {
  well(f, "DialWell", {0, 0.02f, 0}, 1.32f, 0.09f);
  // The centre's forward is the face's normal, at the dial's top, so touches on the dial lie in
  // its plane.
  auto& centre = node(f, "DialCentre", {0, 0.3f, 0}, {-90, 0, 0});
  auto& dial = node(centre.transform(), "FidgetDial");
  shape(dial.transform(), "Disc", eng::meshes::cylinder(1.2f, 0.28f, 56), mats::toyPlastic(look::kCream),
        {0, 0, -0.14f}, {90, 0, 0});
  shape(dial.transform(), "Grip", eng::meshes::torus(1.12f, 0.06f, 56, 10), mats::toyPlastic(look::kPlateSoft),
        {0, 0, 0}, {90, 0, 0});
  for (int i = 0; i < 24; ++i) {
    float a = 360.0f * static_cast<float>(i) / 24;
    auto& ridge = node(dial.transform(), "Ridge", {}, {0, 0, a});
    shape(ridge.transform(), "Bump", eng::meshes::capsule(0.06f, 0.3f, 10, 3), mats::toyPlastic(look::kPlateSoft),
          {0, 1.16f, -0.14f}, {90, 0, 0});
  }
  shape(dial.transform(), "Pointer", eng::meshes::uvSphere(0.2f, 20, 10), mats::toyPlastic(look::kCoral),
        {0, 0.78f, 0}, {}, {1, 1, 0.6f});
  box(dial, {2.4f, 2.4f, 0.3f}, {0, 0, -0.15f});
  auto& t = touchable(dial);
  t.onEnter.addWiredNoArgs(cube, &FidgetCube::EntraGirello);
  t.onHold.addWired(cube, &FidgetCube::KeepGirello);
  t.onHold.addWired(cube, &FidgetCube::GiraGirello);
  t.onRelease.addWiredNoArgs(cube, &FidgetCube::LasciaGirello);
  cube.girello = &dial.transform();
  cube.centroGirello = &centre.transform();
  cube.audioSourceGirello = &loopSource(dial, fidget_cube_sounds::dialTicks());
}

void buildPad(Transform& f, FidgetCube& cube) {
  well(f, "PadWell", {0, 0.02f, 0}, 1.45f, 0.09f);
  auto& pad = node(f, "FidgetPad", {0, 0.02f, 0});
  // The press squashes this parent; the dome keeps its own flat scale below it.
  auto& squash = node(pad.transform(), "PadSquash");
  shape(squash.transform(), "PadDome", eng::meshes::hemisphere(1.35f, 48, 12, false),
        mats::softBody(eng::Color{0.98f, 0.74f, 0.78f, 1}), {}, {}, {1, 0.22f, 1});
  box(pad, {2.7f, 0.4f, 2.7f}, {0, 0.15f, 0});
  auto& t = touchable(pad);
  t.onEnter.addWiredNoArgs(cube, &FidgetCube::EntraBreathe);
  t.onHold.addWired(cube, &FidgetCube::KeepBreathe);
  t.onDrag.addWired(cube, &FidgetCube::Breathe);
  t.onRelease.addWiredNoArgs(cube, &FidgetCube::LasciaBreathe);
  cube.breathePad = &squash.transform();
  cube.audioSourceBreathe = &loopSource(pad, fidget_cube_sounds::breatheAir());
}

void buildFillLight(GameObject& root) {
  // A cool fill from the lower right keeps the shaded faces soft.
  auto& fill = node(root.transform(), "Fill Light", {7, -3, -9});
  auto& p = fill.addComponent<eng::Light>();
  p.type = eng::LightType::Point;
  p.range = 30;
  p.intensity = 0.3f;
  p.color = eng::Color{0.85f, 0.88f, 1.0f, 1};
}

}  // namespace

void buildFidgetCube(ToyBuild& toy) {
  GameObject& root = toy.root;
  // The cube keeps clear of the meter above and the design strip below: its area is taller than
  // the cube and centred a little below it. The strip sits above the folded banner.
  ToyLook stage;
  stage.stageLook.focus = {0, -0.6f, 0};
  stage.stageLook.halfExtent = {4.6f, 6.2f};
  stage.stageLook.lightDirection = {0.45f, -0.6f, 0.65f};
  stage.designs = look::designPictures();
  stage.pickerBottom = kStripBottom;
  ToyScaffold scaffold = buildToyScaffold(toy, stage);
  buildFillLight(root);

  auto& cubeObj = node(root.transform(), "FidgetCube");
  auto& cube = cubeObj.addComponent<FidgetCube>();
  cube.buzzGate = &cubeObj.addComponent<BuzzGate>();
  cube.play = &toy.play;
  auto& turner = cubeObj.addComponent<CubeTurner>();
  turner.play = &toy.play;
  turner.view = Quat::angleAxis(-24, Vec3::right()) * Quat::angleAxis(38, Vec3::up());
  cubeObj.transform().setRotation(turner.view);

  cube.texture2Ds = look::designTextures();
  cube.materialeFid = mats::toyPlastic(eng::Color::white());
  cube.materialeFid->mainTexture = cube.texture2Ds.front();
  auto& body = shape(cubeObj.transform(), "FidgetCubeBody", eng::meshes::roundedBox({5, 5, 5}, 0.55f, 10),
                     cube.materialeFid);
  box(body, {5, 5, 5});
  auto& bodyTouch = touchable(body);
  bodyTouch.onPress.addWired(turner, &CubeTurner::Press);
  bodyTouch.onDrag.addWired(turner, &CubeTurner::Drag);
  bodyTouch.onRelease.addWired(turner, &CubeTurner::Release);

  // Where scripts take hold of the cube to turn it: near its corner closest to the camera, bare
  // of controls, which every quarter turn brings back to the same place.
  node(root.transform(), "FidgetCubeCorner", turner.view * Vec3{0.8f, 0.8f, -0.8f} * kHalf);

  Transform& c = cubeObj.transform();
  buildButtons(face(c, "FaceButtons", {0, 0, -1}, 0), cube);
  buildGearsAndBall(face(c, "FaceGears", {1, 0, 0}, 90), cube);
  buildJoystick(face(c, "FaceJoystick", {0, 1, 0}, 0), cube);
  buildSwitch(face(c, "FaceSwitch", {0, 0, 1}, 0), cube);
  buildDial(face(c, "FaceDial", {-1, 0, 0}, 0), cube);
  buildPad(face(c, "FacePad", {0, -1, 0}, 0), cube);

  cube.suonoBottone = fidget_cube_sounds::button();
  cube.suonoSfera = fidget_cube_sounds::ballRoll();
  cube.suonoInterrutore = fidget_cube_sounds::toggle();
  cube.suonoIngranaggio = fidget_cube_sounds::ratchet();
  // The stick looks at a point this far off the cube's centre, 2.5 units below it: about 20
  // degrees of tilt under a finger at the knob's rim.
  cube.inclinazioneJoystick = 2.2f;
  // Tuned at 60 frames a second: a drag rolls the ball and the rollers about as fast as the
  // finger moves over them.
  cube.velocitaRotazioneSferaY = 30000;
  cube.velocitaRotazioneSferaX = 30000;
  cube.velocitaIngranaggio = 30000;
  turner.turnSound = SoundLibrary::get("uiSwoosh");

  scaffold.picker->onEarned.addWired(cube, &FidgetCube::ShowDesign);
}

}  // namespace calmora
