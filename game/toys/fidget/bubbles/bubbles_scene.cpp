// The bubbles' scene: the stage seen face on, a dozen soap bubbles spread up the screen, each
// with its own Bubble and drift, and the relax meter.
#include "game/toys/fidget/bubbles/bubbles_scene.h"

#include "engine/core/random.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/particle_textures.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material.h"
#include "engine/render/material_presets.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/texture2d.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/fidget/bubbles/bubble.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

namespace paint = eng::paint;
using eng::Color;

constexpr int kBubbles = 12;
constexpr int kSize = 256;  // pixels; 100 a unit, so the sprite is 2.56 units across

// A lit soap film: a tinted body, a saturated rainbow toward its rim, a bright rim and a window
// of light with a smaller glint beside it.
std::shared_ptr<eng::Sprite> bubbleSprite() {
  static const std::shared_ptr<eng::Sprite> sprite = [] {
    auto tex = std::make_shared<eng::Texture2D>(kSize, kSize);
    paint::Painter p(*tex);
    p.clear(Color::clear());
    const eng::Vec2 c{kSize / 2.0f, kSize / 2.0f};
    const float r = kSize * 0.47f;
    p.fill(paint::Path::circle(c, r),
           paint::Brush::radial(c + eng::Vec2{-r * 0.2f, r * 0.2f}, r * 1.1f, Color{0.80f, 0.95f, 1.0f, 0.18f},
                                Color{0.62f, 0.55f, 0.95f, 0.55f}));
    const Color sheen[] = {{1.0f, 0.42f, 0.66f, 1}, {1.0f, 0.78f, 0.30f, 1}, {0.36f, 0.86f, 0.62f, 1},
                           {0.30f, 0.66f, 1.0f, 1},  {0.66f, 0.44f, 1.0f, 1}};
    for (int i = 0; i < 5; ++i)
      p.stroke(paint::Path::circle(c + eng::Vec2{1.6f * i, -1.2f * i}, r - 4 - 4.5f * i), 5, paint::Brush(sheen[i]),
               0.7f);
    p.stroke(paint::Path::circle(c, r - 1.5f), 3.5f, paint::Brush(Color{0.42f, 0.36f, 0.70f, 1}), 0.55f);
    p.stroke(paint::Path::circle(c, r - 4), 2.5f, paint::Brush(Color::white()), 0.9f);
    p.fill(paint::Path::ellipse(c + eng::Vec2{-r * 0.36f, r * 0.4f}, r * 0.24f, r * 0.14f), paint::Brush(Color::white()),
           0.95f);
    p.fill(paint::Path::circle(c + eng::Vec2{-r * 0.08f, r * 0.6f}, r * 0.06f), paint::Brush(Color::white()), 0.9f);
    p.fill(paint::Path::ellipse(c + eng::Vec2{r * 0.42f, -r * 0.44f}, r * 0.14f, r * 0.07f), paint::Brush(Color::white()),
           0.5f);
    tex->apply();
    return eng::Sprite::fromTexture(tex);
  }();
  return sprite;
}

// The spray a pop bursts into: small bright drops thrown out that fall and shrink.
eng::ParticleSystem& buildDroplets(eng::GameObject& root) {
  auto& s = root.world().createObject("Droplets", &root.transform()).addComponent<eng::ParticleSystem>();
  s.playOnAwake = false;
  s.looping = false;
  s.rateOverTime = 0;
  s.maxParticles = 160;
  s.simulationSpace = eng::SimulationSpace::World;
  s.shape.type = eng::ParticleShapeType::Sphere;
  s.shape.radius = 0.5f;
  s.startSpeed = {1.6f, 3.4f};
  s.startLifetime = {0.35f, 0.7f};
  s.startSize = {0.36f, 0.62f};
  s.gravityModifier = 0.45f;
  s.drag = 1.2f;
  s.startColor = {Color{0.55f, 0.85f, 1.0f, 1}, Color{0.85f, 0.62f, 1.0f, 1}};
  s.sharedMaterial = eng::materials::particlesAlpha();
  s.sizeOverLifetimeEnabled = true;
  s.sizeOverLifetime = eng::AnimationCurve({{0, 1, 0, 0}, {1, 0.2f, -0.8f, 0}});
  s.texture = eng::particle_textures::softDot();
  return s;
}

}  // namespace

void buildBubbles(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  ToyLook look;
  look.stageLook.halfExtent = {3.0f, 5.0f};
  look.stageLook.backdropBottom = {0.80f, 0.90f, 0.97f, 1};
  look.stageLook.backdropTop = {0.96f, 0.90f, 0.97f, 1};
  buildToyScaffold(toy, look);

  std::vector<eng::audio::ClipPtr> pops;
  for (unsigned i = 0; i < 4; ++i) pops.push_back(calmora::recipes::bubblePop(i));
  // The dissolve of a popped bubble, see-through like the film itself.
  auto material = std::make_shared<eng::Material>(eng::ShaderId::Dissolve);
  material->makeTransparent();
  material->cull = eng::CullMode::Off;
  material->setColor("_EdgeColor", Color{1.0f, 0.97f, 1.0f, 0.8f});

  eng::ParticleSystem& droplets = buildDroplets(root);
  eng::Random rng(0x62756262);
  for (int i = 0; i < kBubbles; ++i) {
    auto& o = root.world().createObject("Bubble" + std::to_string(i), &root.transform());
    // Spread up the screen at the start, as if they had been rising a while.
    const float y = -5.5f + 11.0f * (static_cast<float>(i) + rng.range(0.0f, 0.6f)) / kBubbles;
    o.transform().setLocalPosition({rng.range(-2.4f, 2.4f), y, 0});
    const float size = rng.range(0.38f, 0.62f);
    o.transform().setLocalScale({size, size, size});
    auto& filmObj = root.world().createObject("Film", &o.transform());
    auto& sr = filmObj.addComponent<eng::SpriteRenderer>(bubbleSprite());
    sr.sharedMaterial = material;
    auto& col = o.addComponent<eng::CircleCollider2D>();
    col.setRadius(kSize * 0.47f / 100);
    auto& b = o.addComponent<Bubble>();
    b.film = &filmObj.transform();
    b._renderer = &sr;
    b.velocitaAnimazione = rng.range(1.6f, 2.6f);
    b.tempoAnimazione = 0.45f;
    b.suoni = pops;
    b.play = &toy.play;
    b.droplets = &droplets;
    auto& d = o.addComponent<BubbleDrift>();
    d.speed = rng.range(0.45f, 0.8f);
    d.phase = rng.range(0.0f, 6.0f);
    d.play = &toy.play;
  }
}

}  // namespace calmora
