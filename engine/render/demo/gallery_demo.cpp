/*
 * Assembles a showcase scene under one root object, with a few small components that keep it
 * moving. buildGalleryDemo() registers the "Land" operation, sets up camera, light and backdrop,
 * and then runs one add function per exhibit. The camera comes first because its CameraShake is
 * handed to addJelly(). From then on the scene runs by itself: Spin and Orbit advance in update(),
 * and the jelly's animation clip calls JellyLanding::land() through its event.
 */
#include "engine/render/demo/gallery_demo.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/loop/context.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/camera_shake.h"
#include "engine/render/components/light.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/particle_textures.h"
#include "engine/render/components/render_system.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/render/demo/gallery_pictures.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Returns 0 without a current context, so Spin and Orbit hold still instead of failing.
float frameDt() {
  Context* c = Context::current();
  return c ? c->time().deltaTime : 0.0f;
}

struct Spin : Component {
  ENG_COMPONENT(Spin)
 public:
  Vec3 degreesPerSecond{0, 40, 0};
  // Turning about world axes keeps an object's initial tilt: the box set to {20, 30, 0} turns
  // about the vertical, not about its own leaning axis.
  void update() override { transform().rotate(degreesPerSecond * frameDt(), Space::World); }
};

// Circles an ellipse round `centre`, bobbing toward and away from the camera.
struct Orbit : Component {
  ENG_COMPONENT(Orbit)
 public:
  Vec3 centre;
  Vec2 radius{1, 1};
  float speed = 1.5f;  // radians per second
  float angle = 0;
  void update() override {
    angle += speed * frameDt();
    // The depth term uses twice the angle, so it swings two times per lap: z is 0.35 nearer the
    // camera at the left and right ends and 0.35 farther at the top and bottom. The position is
    // set in world space, so `centre` is a world point too.
    transform().setPosition(centre + Vec3{std::cos(angle) * radius.x, std::sin(angle) * radius.y, -0.35f * std::cos(angle * 2)});
  }
};

// Receives the jelly's "Land" animation event: a small camera shake and a puff of dust.
struct JellyLanding : Component {
  ENG_COMPONENT(JellyLanding)
 public:
  // Both pointers are borrowed and may stay null, in which case land() skips that effect. When
  // set, their targets must live as long as this component can receive events.
  CameraShake* shake = nullptr;
  ParticleSystem* dust = nullptr;
  int landings = 0;
  void land() {
    ++landings;
    // Every third landing (3, 6, 9 and so on) shakes with 1.4 instead of 0.6, which breaks up the
    // steady rhythm of the loop.
    if (shake) shake->shakeOnce(landings % 3 == 0 ? 1.4f : 0.6f, 9.0f, 0.02f, 0.45f);
    if (dust) dust->emit(14);
  }
};

// Creates the object in the parent's own world and places it relative to the parent, so tilting or
// moving the parent carries it along.
GameObject& child(GameObject& parent, const char* name, Vec3 pos) {
  GameObject& o = parent.world().createObject(name, &parent.transform());
  o.transform().setLocalPosition(pos);
  return o;
}

// The mesh and material are shared pointers, so several objects can use the same ones, as the
// bubbles of the pop-it board do.
MeshRenderer& meshObject(GameObject& parent, const char* name, Vec3 pos, std::shared_ptr<Mesh> mesh,
                         std::shared_ptr<Material> mat) {
  // Returns the renderer rather than the object. Callers reach the rest through transform() and
  // gameObject().
  return child(parent, name, pos).addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
}

// Both lines of text hang from the root at x = 0, the subtitle 0.5 below the title.
void addTitle(GameObject& root) {
  auto& title = child(root, "Title", {0, 2.95f, 0}).addComponent<TextMesh>("Calmora");
  title.characterSize = 0.66f;
  title.color = {0.42f, 0.29f, 0.56f, 1};
  auto& sub = child(root, "Subtitle", {0, 2.45f, 0}).addComponent<TextMesh>("render gallery");
  sub.characterSize = 0.25f;
  sub.color = {0.55f, 0.48f, 0.62f, 1};
}

// The four shapes share one row at y = 1.5, spaced 0.92 apart from -1.38 to 1.38.
void addShapes(GameObject& root) {
  auto box = std::make_shared<Mesh>(meshes::roundedBox({0.58f, 0.58f, 0.58f}, 0.14f, 8));
  auto& a = meshObject(root, "RoundedBox", {-1.38f, 1.5f, 0}, box, materials::toyPlastic(materials::pastel(0)));
  a.transform().setLocalEulerAngles({20, 30, 0});
  a.gameObject().addComponent<Spin>().degreesPerSecond = {0, 35, 0};

  auto torus = std::make_shared<Mesh>(meshes::torus(0.25f, 0.1f, 48, 24));
  auto& b = meshObject(root, "Torus", {-0.46f, 1.5f, 0}, torus, materials::glossy(materials::pastel(2)));
  b.transform().setLocalEulerAngles({-60, 0, 0});
  // The ring is tilted about x but spins about world z, so its tilt direction sweeps round instead
  // of the ring turning unnoticed about its own axis.
  b.gameObject().addComponent<Spin>().degreesPerSecond = {0, 0, 50};

  auto sphere = std::make_shared<Mesh>(meshes::uvSphere(0.31f, 40, 20));
  // The sphere gets no Spin, since turning an evenly coloured ball would hardly show.
  meshObject(root, "SoftSphere", {0.46f, 1.5f, 0}, sphere, materials::softBody(materials::pastel(1)));

  auto capsule = std::make_shared<Mesh>(meshes::capsule(0.17f, 0.62f, 32, 8));
  auto& d = meshObject(root, "Capsule", {1.38f, 1.5f, 0}, capsule, materials::glossy(materials::pastel(5)));
  d.transform().setLocalEulerAngles({0, 0, -30});
  d.gameObject().addComponent<Spin>().degreesPerSecond = {0, 45, 0};

  // Sparkles round the glossy ring.
  auto& sparkles = b.gameObject().world().createObject("Sparkles", &root.transform()).addComponent<ParticleSystem>();
  // The emitter is a child of the root, not of the ring, so the ring's spin does not turn it. Its
  // position repeats the ring's x and y by hand and must be changed along with them; z sits 0.1
  // nearer the camera.
  sparkles.transform().setLocalPosition({-0.46f, 1.5f, -0.1f});
  sparkles.shape.type = ParticleShapeType::Sphere;
  sparkles.shape.radius = 0.42f;
  sparkles.shape.radiusThickness = 0.2f;
  sparkles.rateOverTime = 14;
  sparkles.startSpeed = {0.05f, 0.25f};
  sparkles.startLifetime = {0.7f, 1.4f};
  sparkles.startSize = {0.07f, 0.16f};
  sparkles.startRotation = {0, 45};
  sparkles.startColor = {Color{1, 0.92f, 0.6f, 1}, Color{1, 0.75f, 0.95f, 1}};
  sparkles.colorOverLifetimeEnabled = true;
  sparkles.sizeOverLifetimeEnabled = true;
  // Each sparkle grows from 0.2 to full size in the first quarter of its life, then shrinks to
  // nothing, so none vanishes abruptly.
  sparkles.sizeOverLifetime = AnimationCurve({{0, 0.2f, 0, 6}, {0.25f, 1, 0, 0}, {1, 0, -1.3f, 0}});
  sparkles.texture = particle_textures::sparkle();
  sparkles.simulationSpace = SimulationSpace::World;
}

void addPopIt(GameObject& root) {
  GameObject& board = child(root, "PopIt", {0, 0.3f, 0.2f});
  // The tilt belongs to the board's parent object, so the slab and the bubbles lean together.
  board.transform().setLocalEulerAngles({-18, 0, 0});
  auto slab = std::make_shared<Mesh>(meshes::roundedBox({3.1f, 1.62f, 0.24f}, 0.11f, 8));
  meshObject(board, "Board", {0, 0, 0}, slab, materials::toyPlastic(Color{0.97f, 0.93f, 0.97f, 1}));
  auto dome = std::make_shared<Mesh>(meshes::hemisphere(0.5f, 32, 10, false));
  // Turns the dome's up axis toward the camera, which stands on the negative z side. After this, a
  // bubble's local y is its height out of the board.
  const Quat facing = Quat::fromToRotation(Vec3::up(), Vec3::back());
  const int cols = 6, rows = 3;
  for (int r = 0; r < rows; ++r) {
    // One material serves a whole row, so changing it later recolours or reshines six bubbles at
    // once.
    auto mat = materials::toyPlastic(materials::pastel(r == 0 ? 7 : (r == 1 ? 4 : 6)));
    mat->setFloat("_Glossiness", 0.7f);
    for (int c = 0; c < cols; ++c) {
      // Both grid axes are centred on the board: columns 0 to 5 give x from -1.2 to 1.2, rows 0 to
      // 2 give y 0.47, 0 and -0.47. The z of -0.12 is half the slab's 0.24 depth, which puts the
      // domes on its front face.
      auto& m = meshObject(board, "Bubble", {(static_cast<float>(c) - 2.5f) * 0.48f, (1.0f - static_cast<float>(r)) * 0.47f, -0.12f},
                           dome, mat);
      m.transform().setLocalRotation(facing);
      // A few are already popped: pressed flat into the board.
      bool popped = (r * cols + c) % 7 == 3;
      // With six columns the test picks indices 3, 10 and 17, that is row 0 column 3, row 1 column
      // 4 and row 2 column 5: a diagonal. Only local y shrinks for them, so their outline on the
      // board stays the same.
      m.transform().setLocalScale({0.38f, popped ? 0.06f : 0.19f, 0.38f});
    }
  }
}

void addSprites(GameObject& root) {
  auto card = gallery::cardPicture(64, 18, Color{1.0f, 0.95f, 0.86f, 1});
  // The border of 20 pixels covers the card's 2 pixel inset plus its corner radius of 18. The
  // corners thus keep their shape when the panel is stretched to 3.4 by 1.05; a larger radius
  // needs a larger border.
  auto cardSprite = Sprite::create(card, {0, 0, 64, 64}, {0.5f, 0.5f}, 64, {20, 20, 20, 20});
  auto& panel = child(root, "Panel", {0, -0.95f, -0.1f}).addComponent<SpriteRenderer>(cardSprite);
  panel.drawMode = SpriteDrawMode::Sliced;
  panel.size = {3.4f, 1.05f};
  panel.sortingOrder = 0;

  // At 150 pixels per unit the 128 pixel picture is about 0.85 units across.
  auto star = Sprite::fromTexture(gallery::starPicture(128, materials::pastel(3), Color{0.9f, 0.55f, 0.3f, 1}), 150);
  auto heart = Sprite::fromTexture(gallery::heartPicture(128, materials::pastel(0)), 150);
  struct Place {
    const char* name;
    // Points at the local `star` or `heart`, so both hearts use one sprite. The table must not
    // outlive this function.
    const std::shared_ptr<Sprite>* sprite;
    Vec3 pos;
    float angle;
    int order;
    bool flip;
  };
  const Place places[] = {{"StarL", &star, {-1.15f, -0.95f, -0.2f}, 12, 1, false},
                          {"Heart", &heart, {-0.1f, -0.95f, -0.2f}, 0, 1, false},
                          {"HeartSmall", &heart, {0.5f, -1.1f, -0.2f}, -18, 3, true},
                          {"StarR", &star, {0.95f, -0.9f, -0.2f}, -8, 2, false}};
  for (const Place& p : places) {
    auto& s = child(root, p.name, p.pos).addComponent<SpriteRenderer>(*p.sprite);
    s.transform().setLocalEulerAngles({0, 0, p.angle});
    // These sprites share z = -0.2, so the explicit order settles overlaps: the panel has 0 and
    // the small heart, with 3, has the highest.
    s.sortingOrder = p.order;
    s.flipX = p.flip;
    if (std::string_view(p.name) == "HeartSmall") s.transform().setLocalScale({0.6f, 0.6f, 1});
  }
}

void addLine(GameObject& root) {
  auto& line = child(root, "Wave", {0, -1.95f, 0}).addComponent<LineRenderer>();
  // The points are local, so the wave moves with its object at y = -1.95.
  line.useWorldSpace = false;
  std::vector<Vec3> pts;
  for (int i = 0; i <= 48; ++i) {
    // 49 points cover 48 equal steps: i = 0 gives -1.65, i = 24 gives 0 and i = 48 gives 1.65. The
    // sine then runs through about 2.2 periods.
    float x = -1.65f + 3.3f * static_cast<float>(i) / 48.0f;
    pts.push_back({x, 0.16f * std::sin(x * 4.2f), 0});
  }
  line.setPositions(pts);
  line.widthCurve = AnimationCurve({{0, 0.03f, 0, 0}, {0.5f, 0.09f, 0, 0}, {1, 0.03f, 0, 0}});
  // With a multiplier of 1 the curve's values are the widths themselves: 0.03 at the ends and 0.09
  // in the middle.
  line.widthMultiplier = 1;
  line.colorGradient = Gradient::evenly({materials::pastel(0), materials::pastel(3), materials::pastel(1),
                                         materials::pastel(4), materials::pastel(2)});
  line.numCapVertices = 4;
  line.numCornerVertices = 2;
}

void addTrail(GameObject& root) {
  auto orb = std::make_shared<Mesh>(meshes::uvSphere(0.07f, 20, 10));
  auto& comet = meshObject(root, "Comet", {0, 0.3f, -0.4f}, orb, materials::emissive(Color{1, 0.85f, 0.45f, 1}, 1.2f));
  auto& orbit = comet.gameObject().addComponent<Orbit>();
  // Orbit::update() overwrites the position given to meshObject(), so this centre decides where
  // the comet flies.
  orbit.centre = {0, 0.3f, -0.45f};
  orbit.radius = {1.75f, 1.0f};
  // At 1.6 radians per second a lap takes about 3.9 seconds. The trail's 0.9 seconds therefore
  // cover 1.44 radians, a little under a quarter of the lap.
  orbit.speed = 1.6f;
  orbit.angle = 2.2f;
  auto& trail = comet.gameObject().addComponent<TrailRenderer>();
  trail.time = 0.9f;
  trail.setWidth(0.13f, 0.0f);
  // Colour and opacity have separate keys: opacity falls from 0.95 at the head to 0.5 at 60
  // percent of the age and reaches 0 at the end, just as the width does.
  trail.colorGradient = Gradient({{0, Color{1, 0.9f, 0.55f, 1}}, {0.5f, materials::pastel(7)}, {1, materials::pastel(2)}},
                                 {{0, 0.95f}, {0.6f, 0.5f}, {1, 0}});
  trail.minVertexDistance = 0.03f;
}

void addConfetti(GameObject& root) {
  auto& c = child(root, "Confetti", {0, -3.4f, -0.6f}).addComponent<ParticleSystem>();
  c.shape.type = ParticleShapeType::Cone;
  c.shape.angle = 28;
  c.shape.radius = 0.25f;
  c.duration = 2.4f;
  c.rateOverTime = 6;
  // The burst of 38 comes on top of the steady rate. Over one duration of 2.4 seconds that rate
  // adds about 14, so some 52 pieces in all, well below maxParticles.
  c.bursts = {{0.05f, 38}};
  c.startSpeed = {4.2f, 6.2f};
  c.startLifetime = {2.0f, 2.6f};
  c.startSize = {0.07f, 0.13f};
  c.startRotation = {0, 360};
  c.angularVelocity = {-360, 360};
  c.gravityModifier = 0.55f;
  c.drag = 0.6f;
  c.startColor = {materials::pastel(0), materials::pastel(4)};
  c.simulationSpace = SimulationSpace::World;
  c.texture = particle_textures::confetti();
  c.sharedMaterial = materials::particlesAlpha();
  c.colorOverLifetimeEnabled = true;
  c.maxParticles = 400;

  auto& bubbles = child(root, "Bubbles", {1.25f, -3.2f, -0.3f}).addComponent<ParticleSystem>();
  bubbles.shape.type = ParticleShapeType::Box;
  bubbles.shape.boxSize = {0.8f, 0.1f, 0.1f};
  // Three bubbles per second, living at most 3.5 seconds, keep only about ten in view at a time.
  bubbles.rateOverTime = 3;
  bubbles.startSpeed = {0.3f, 0.6f};
  bubbles.startLifetime = {2.5f, 3.5f};
  bubbles.startSize = {0.12f, 0.28f};
  bubbles.startColor = {Color{0.75f, 0.9f, 1, 0.9f}, Color{0.95f, 0.8f, 1, 0.9f}};
  bubbles.texture = particle_textures::ring();
  bubbles.sharedMaterial = materials::particlesAlpha();
  bubbles.colorOverLifetimeEnabled = true;
}

// The jelly, its animation, the dust and the landing handler work as one unit. The clip's event
// calls land(), which shakes the borrowed camera component and emits the dust.
void addJelly(GameObject& root, CameraShake& shake) {
  auto pad = std::make_shared<Mesh>(meshes::roundedBox({0.9f, 0.12f, 0.6f}, 0.05f, 6));
  meshObject(root, "Pad", {-1.15f, -3.05f, 0}, pad, materials::matte(materials::pastel(6)));

  auto ball = std::make_shared<Mesh>(meshes::uvSphere(0.25f, 36, 18));
  auto& jelly = meshObject(root, "Jelly", {-1.15f, -2.3f, 0}, ball, materials::jelly(materials::pastel(7), 0.82f));
  GameObject& o = jelly.gameObject();

  auto bounce = std::make_shared<AnimationClip>("bounce");
  // The first and last keys agree in this and the scale tracks, so the clip can repeat without a
  // jump. Only y is animated; x and z stay where the object was placed.
  bounce->setKeys("", "position.y", {{0, -2.25f}, {0.42f, -2.74f}, {0.5f, -2.78f}, {0.58f, -2.74f}, {1, -2.25f}});
  bounce->setKeys("", "scale.y", {{0, 1.05f}, {0.4f, 1.1f}, {0.5f, 0.7f}, {0.62f, 1.08f}, {0.8f, 0.97f}, {1, 1.05f}});
  // Width grows as height shrinks, so the ball seems to keep its volume: at 0.5 seconds 0.7 * 1.22
  // * 1.22 is about 1.04.
  bounce->setKeys("", "scale.x", {{0, 0.97f}, {0.4f, 0.94f}, {0.5f, 1.22f}, {0.62f, 0.95f}, {0.8f, 1.02f}, {1, 0.97f}});
  bounce->setKeys("", "scale.z", {{0, 0.97f}, {0.4f, 0.94f}, {0.5f, 1.22f}, {0.62f, 0.95f}, {0.8f, 1.02f}, {1, 0.97f}});
  // Fires just before the lowest key at 0.5 seconds, so the shake and dust start as the ball
  // flattens. The name must match the one registered in buildGalleryDemo().
  bounce->addEvent(0.48f, "Land");
  bounce->setLength(1.0f);
  auto& animator = o.addComponent<Animator>();
  animator.addState("Bounce", bounce, true);

  auto& dust = child(root, "Dust", {-1.15f, -3.0f, -0.1f}).addComponent<ParticleSystem>();
  // The system stays idle by itself; its puffs come from land() calling emit(14).
  dust.playOnAwake = false;
  dust.shape.type = ParticleShapeType::Circle;
  dust.shape.radius = 0.2f;
  dust.startSpeed = {0.4f, 1.1f};
  dust.startLifetime = {0.4f, 0.7f};
  dust.startSize = {0.06f, 0.14f};
  dust.startColor = {Color{1, 1, 1, 0.8f}, materials::pastel(7).withAlpha(0.8f)};
  dust.colorOverLifetimeEnabled = true;
  dust.simulationSpace = SimulationSpace::World;

  auto& landing = o.addComponent<JellyLanding>();
  // `shake` sits on the camera object and `dust` on a sibling, so they are wired by hand here
  // rather than looked up on the jelly.
  landing.shake = &shake;
  landing.dust = &dust;

  auto& label = child(root, "Caption", {0.42f, -2.62f, -0.9f}).addComponent<TextMesh>("toys made of code");
  label.characterSize = 0.2f;
  label.color = {0.5f, 0.42f, 0.58f, 1};
}

}  // namespace

void buildGalleryDemo(GameObject& root) {
  // The static initialiser runs once per process, so building the gallery again does not register
  // the operation twice. It comes before addJelly(), whose clip refers to "Land".
  static const bool registered = [] {
    anim::registerOperation<JellyLanding>("Land", &JellyLanding::land);
    return true;
  }();
  (void)registered;
  World& world = root.world();

  GameObject& camObj = world.createObject("Main Camera", &root.transform());
  camObj.setTag("MainCamera");
  camObj.transform().setPosition({0, 0.05f, -9.6f});
  camObj.transform().setEulerAngles({0.5f, 0, 0});
  auto& cam = camObj.addComponent<Camera>();
  cam.fieldOfView = 40;
  cam.backgroundColor = {0.93f, 0.9f, 0.97f, 1};
  auto& shake = camObj.addComponent<CameraShake>();

  GameObject& sun = world.createObject("Light", &root.transform());
  // The light points right, down and into the scene, so it comes from the upper left on the
  // camera's side.
  sun.transform().setRotation(Quat::lookRotation(Vec3{0.45f, -0.62f, 0.65f}.normalized()));
  auto& light = sun.addComponent<Light>();
  light.intensity = 1.15f;
  light.color = {1.0f, 0.96f, 0.9f, 1};
  // Ambient light belongs to the render system, not to an object under `root`, so these colours
  // also affect anything else it draws. Without a current system the step is skipped.
  if (auto* rs = RenderSystem::current()) {
    rs->ambient.sky = {0.78f, 0.76f, 0.9f, 1};
    rs->ambient.ground = {0.56f, 0.48f, 0.54f, 1};
  }

  auto backdrop = std::make_shared<Mesh>(meshes::quad({14, 22}));
  // An unlit material keeps the painted gradient as it is, whatever the light and ambient colours
  // are.
  auto backMat = materials::unlit(Color::white());
  backMat->mainTexture = gallery::backdropPicture(Color{0.86f, 0.88f, 0.99f, 1}, Color{0.99f, 0.9f, 0.9f, 1});
  // At z = 8 the quad lies behind all the exhibits, which stay close to z = 0.
  meshObject(root, "Backdrop", {0, 0, 8}, backdrop, backMat);

  addTitle(root);
  addShapes(root);
  addPopIt(root);
  addSprites(root);
  addLine(root);
  addTrail(root);
  addConfetti(root);
  addJelly(root, shake);
}

}  // namespace eng
