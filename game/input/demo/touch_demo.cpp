/*
 * Builds a gallery scene in code for trying the touch, drag, soft-body, tilt and shake components
 * by hand. buildTouchDemo sets up camera and light, then the event board, then one toy after
 * another, hung under the given root apart from the jelly's corner template. Wired events carry
 * touches and shakes from the input components to small handlers, which hold a pointer to the
 * board. The board therefore has to exist before the toys that report to it, and the jelly before
 * the motion object that pokes it.
 */
#include "game/input/demo/touch_demo.h"

#include "engine/audio/components/audio_source.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/resources/resources.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/audio/sound_library.h"
#include "game/input/demo/touch_demo_handlers.h"
#include "game/input/input_acceleration.h"
#include "game/input/input_from_keyboard.h"
#include "game/input/jellybody.h"
#include "game/input/mesh_deformer_input_new.h"
#include "game/input/mesh_deformer_new.h"
#include "game/input/multi_drag_rigidbody_3d.h"
#include "game/input/shake_trigger.h"
#include "game/input/touchable.h"
#include "game/input/touchable_v2.h"
#include "game/ui/widgets.h"

#include <memory>
#include <string>

namespace calmora {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec3;

// Makes a visible child of root; the mesh is moved into a shared pointer of its own, so no two
// shapes share geometry. Colliders are left to the caller.
GameObject& shape(GameObject& root, const std::string& name, eng::Mesh mesh, std::shared_ptr<eng::Material> look,
                  Vec3 pos) {
  auto& o = root.world().createObject(name, &root.transform());
  o.transform().setPosition(pos);
  o.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(std::move(mesh)), std::move(look));
  return o;
}

// A static collider without a look: the room that keeps the bodies in view.
void wall(GameObject& root, Vec3 pos, Vec3 size) {
  auto& o = root.world().createObject("Wall", &root.transform());
  o.transform().setPosition(pos);
  o.addComponent<eng::BoxCollider>().setSize(size);
}

// The 2D twin of wall: it holds the tilt balls and does nothing to the 3D toys, as the two kinds
// of collider belong to separate physics modules.
void wall2d(GameObject& root, Vec3 pos, eng::Vec2 size) {
  auto& o = root.world().createObject("Wall2D", &root.transform());
  o.transform().setPosition(pos);
  o.addComponent<eng::BoxCollider2D>().setSize(size);
}

TouchDemoBoard& makeBoard(GameObject& root) {
  auto& canvas = eng::ui::makeCanvas("Touch Board", {}, &root.transform());
  auto& label = themed::makeLabel("Events", canvas.transform(), "", 30, Color{0.25f, 0.22f, 0.3f, 1},
                                   eng::ui::TextAnchor::UpperLeft);
  label.raycastTarget = false;  // the board must not hide the toys from the trackers
  eng::ui::placeAt(*label.rectTransform(), {0.5f, 1}, {0, -24}, {1000, 430});
  auto& board = canvas.gameObject().addComponent<TouchDemoBoard>();
  board.text = &label;
  board.hint =
      "Tap, double-tap or flick the cube. Pinch or turn the ring.\n"
      "Drag the ball or the jelly, press the soft ball.\n"
      "Arrows tilt the balls below, space shakes, J pokes the jelly.";
  // Comes after text and hint are set, so the first write has a label to show on.
  board.write("Touch gallery ready");
  return board;
}

void makeCube(GameObject& root, TouchDemoBoard& board) {
  auto& o = shape(root, "Tap Cube", eng::meshes::roundedBox({1.3f, 1.3f, 1.3f}, 0.18f, 4),
                  eng::materials::toyPlastic(eng::materials::pastel(0)), {-1.6f, 2, 0});
  o.addComponent<eng::BoxCollider>().setSize({1.3f, 1.3f, 1.3f});
  // Added before Touchable, as the events below are wired straight to this handler; both sit on
  // the cube and so go away together.
  auto& handler = o.addComponent<DemoCube>();
  handler.board = &board;
  auto& t = o.addComponent<Touchable>();
  t.layerMask = eng::kAllLayers;
  t.onFirstEnter.addWired(handler, &DemoCube::FirstEnter);
  t.onEnter.addWired(handler, &DemoCube::Enter);
  t.onExit.addWired(handler, &DemoCube::Exit);
  t.onPress.addWired(handler, &DemoCube::Press);
  t.onRelease.addWired(handler, &DemoCube::Release);
  t.onBeginDrag.addWired(handler, &DemoCube::BeginDrag);
  t.onDrag.addWired(handler, &DemoCube::Drag);
  t.onTap.addWired(handler, &DemoCube::Tap);
  t.onDoubleTap.addWired(handler, &DemoCube::DoubleTap);
  t.onSwipe.addWired(handler, &DemoCube::Swipe);
}

void makeRing(GameObject& root, TouchDemoBoard& board) {
  auto& o = shape(root, "Pinch Ring", eng::meshes::torus(0.6f, 0.22f), eng::materials::glossy(eng::materials::pastel(3)),
                  {1.6f, 2, 0});
  o.transform().setEulerAngles({90, 0, 0});  // the hole faces the camera
  // Given in the ring's own axes, before the 90 degree turn: 2 * (0.6 + 0.22) = 1.64 across and
  // 0.44 thick, rounded up. The box also covers the hole, so a finger in the middle still hits.
  o.addComponent<eng::BoxCollider>().setSize({1.7f, 0.5f, 1.7f});
  auto& handler = o.addComponent<DemoRing>();
  handler.board = &board;
  auto& m = o.addComponent<TouchableV2>();
  m.layerMask = eng::kAllLayers;
  m.eventiTocco.onTap.addWired(handler, &DemoRing::Tap);
  m.eventiTocco.onDoubleTap.addWired(handler, &DemoRing::DoubleTap);
  m.eventiTocco.onLongPress.addWired(handler, &DemoRing::LongPress);
  m.eventiGestures.onPinchBegin.addWired(handler, &DemoRing::PinchBegin);
  m.eventiGestures.onPinchChanged.addWired(handler, &DemoRing::PinchChanged);
  m.eventiGestures.onRotateBegin.addWired(handler, &DemoRing::RotateBegin);
  m.eventiGestures.onRotateChanged.addWired(handler, &DemoRing::RotateChanged);
  m.eventiGestures.onGestureEnd.addWired(handler, &DemoRing::GestureEnd);
}

void makeSoftBall(GameObject& root) {
  auto& o = shape(root, "Soft Ball", eng::meshes::uvSphere(0.9f, 40, 20), eng::materials::softBody(eng::materials::pastel(5)),
                  {-1.6f, -0.2f, 0});
  o.addComponent<eng::SphereCollider>().setRadius(0.9f);
  o.addComponent<MeshDeformerNew>();
  // The input sits on its own object, apart from the ball it presses, and brings its own looping
  // sound.
  auto& in = root.world().createObject("Soft Ball Input", &root.transform());
  auto& sound = in.addComponent<eng::AudioSource>();
  sound.clip = SoundLibrary::get("squish");
  sound.loop = true;
  sound.playOnAwake = true;
  // Disabled for now: with loop and playOnAwake set, an enabled source would squish from the first
  // moment.
  sound.setEnabled(false);
  auto& press = in.addComponent<MeshDeformerInputNew>();
  press.audioInput = &sound;
  press.enaVib = true;
}

// Floor, walls, a ball and a jelly cube, with one spring grab for every finger.
void makeRoom(GameObject& root) {
  // The floor's top is at -1.55 + 0.15 = -1.4, where the ball (centre -1, radius 0.4) just touches
  // it. The side walls have their inner faces at +-3.2, flush with the floor's ends.
  auto& floor = shape(root, "Floor", eng::meshes::box({6.4f, 0.3f, 3}), eng::materials::matte(eng::materials::pastel(8)),
                      {0, -1.55f, 0});
  floor.addComponent<eng::BoxCollider>().setSize({6.4f, 0.3f, 3});
  wall(root, {-3.35f, 0, 0}, {0.3f, 8, 3});
  wall(root, {3.35f, 0, 0}, {0.3f, 8, 3});
  wall(root, {0, 0, 1.6f}, {6.4f, 8, 0.3f});  // behind only: a front wall would catch the rays
  wall(root, {0, 4.2f, 0}, {6.4f, 0.3f, 3});

  auto& ball = shape(root, "Grab Ball", eng::meshes::uvSphere(0.4f), eng::materials::glossy(eng::materials::pastel(1)),
                     {0.1f, -1, 0});
  ball.addComponent<eng::SphereCollider>().setRadius(0.4f);
  auto& body = ball.addComponent<eng::Rigidbody>();
  body.setMass(0.5f);
  body.setConstraints(eng::kFreezePositionZ);  // kept in the room without a front wall

  auto& grab = root.world().createObject("Grab", &root.transform()).addComponent<MultiDragRigidbody3D>();
  grab.layerMask = eng::kAllLayers;
  grab.maxTouch = 3;
}

GameObject& makeJelly(GameObject& root) {
  // Parked under the world's template container rather than in the room, since it is a pattern for
  // the corner bodies, given to Jellybody by pointer.
  auto& vertex = root.world().createObject("Jelly Vertex", &root.world().templateContainer());
  vertex.addComponent<eng::SphereCollider>().setRadius(0.12f);
  auto& vertexBody = vertex.addComponent<eng::Rigidbody>();
  vertexBody.setMass(0.3f);
  // Springs hold to points fixed in each corner body, so the corners must not spin.
  vertexBody.setFreezeRotation(true);
  auto& o = shape(root, "Jelly", eng::meshes::box({1.1f, 1.1f, 1.1f}), eng::materials::jelly(eng::materials::pastel(6)),
                  {1.7f, -0.6f, 0});
  // Much smaller than the box: a corner is 0.95 from the centre and its sphere has radius 0.12, so
  // core and corners start well clear of each other.
  o.addComponent<eng::SphereCollider>().setRadius(0.2f);
  // The core stays put; the corners wobble around it.
  auto& core = o.addComponent<eng::Rigidbody>();
  core.setMass(0.3f);
  core.setFreezeRotation(true);
  auto& j = o.addComponent<Jellybody>();
  // The template has to be complete by now, with collider, mass and frozen rotation, as it is what
  // Jellybody is given for its corners.
  j._jellyVertex = &vertex;
  j._spring = 10;
  j._damper = 1;
  j._springsOnTriangles = false;
  return o;
}

void makeTiltBalls(GameObject& root) {
  // A 2D box below the room; its balls roll with the phone's tilt.
  const float top = -2.2f, bottom = -5.3f;
  // Walls are centred half their thickness outside the limits, so the inner faces lie exactly at
  // -5.3 and -2.2; the side walls leave x from -3 to 3 free.
  wall2d(root, {0, bottom - 0.15f, 0}, {6.4f, 0.3f});
  wall2d(root, {0, top + 0.15f, 0}, {6.4f, 0.3f});
  wall2d(root, {-3.15f, (top + bottom) / 2, 0}, {0.3f, top - bottom});
  wall2d(root, {3.15f, (top + bottom) / 2, 0}, {0.3f, top - bottom});
  // A backdrop without a collider: its front at z = 0.45 stays behind the balls, which reach 0.3.
  // It also carries the tilt input.
  auto& tray = shape(root, "Tilt Tray", eng::meshes::box({6.3f, top - bottom, 0.1f}),
                     eng::materials::matte(eng::materials::pastel(9)), {0, (top + bottom) / 2, 0.5f});
  auto& tilt = tray.addComponent<InputAcceleration>();
  tilt.potenzaShake = 6;
  // Centres run from -2 to 2, one unit apart; with radius 0.3 that leaves 0.4 between neighbours,
  // so none start overlapping.
  for (int i = 0; i < 5; ++i) {
    auto& b = shape(root, "Tilt Ball " + std::to_string(i + 1), eng::meshes::uvSphere(0.3f, 20, 10),
                    eng::materials::toyPlastic(eng::materials::pastel(2 + i)), {-2 + i * 1.0f, -4, 0});
    b.addComponent<eng::CircleCollider2D>().setRadius(0.3f);
    b.addComponent<eng::Rigidbody2D>();
    tilt.palle.emplace_back(&b);
  }
}

// Shake start, shake end and the J key all go to one handler, without arguments; it keeps the
// jelly by pointer, so the jelly must outlive the pokes.
void makeMotion(GameObject& root, TouchDemoBoard& board, GameObject& jelly) {
  auto& o = root.world().createObject("Motion", &root.transform());
  auto& handler = o.addComponent<DemoMotion>();
  handler.board = &board;
  handler.jelly = &jelly;
  auto& shake = o.addComponent<ShakeTrigger>();
  shake.callbackShake.addWiredNoArgs(handler, &DemoMotion::Shake);
  shake.callbackFineShake.addWiredNoArgs(handler, &DemoMotion::ShakeOver);
  auto& key = o.addComponent<InputFromKeyboard>();
  key.tasto = eng::KeyCode::J;
  key.callback.addWiredNoArgs(handler, &DemoMotion::PokeJelly);
}

}  // namespace

void buildTouchDemo(GameObject& root) {
  eng::World& w = root.world();
  auto& cam = w.createObject("Main Camera", &root.transform());
  cam.setTag("MainCamera");
  // Ten units back on -z, looking along +z, which is why the room's open side is the one at the
  // front.
  cam.transform().setPosition({0, 0, -10});
  auto& camera = cam.addComponent<eng::Camera>();
  camera.backgroundColor = Color{0.96f, 0.93f, 0.9f, 1};
  auto& sun = w.createObject("Light", &root.transform());
  sun.transform().setEulerAngles({40, -30, 0});
  sun.addComponent<eng::Light>().intensity = 1.1f;

  TouchDemoBoard& board = makeBoard(root);
  makeCube(root, board);
  makeRing(root, board);
  makeSoftBall(root);
  makeRoom(root);
  GameObject& jelly = makeJelly(root);
  makeTiltBalls(root);
  makeMotion(root, board, jelly);
}

}  // namespace calmora
