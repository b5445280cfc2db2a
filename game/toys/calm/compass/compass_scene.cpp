/*
 * Builds the compass as layers of meshes in which a smaller z lies nearer the viewer. The scaffold
 * comes first, then a fixed body holding the case, rim, bowl, lubber and glass. The card is a
 * child of that body and carries the Compass component, so whatever is parented to the card turns
 * with it while the rest stands still.
 */
#include "game/toys/calm/compass/compass_scene.h"

#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/toys/calm/compass/compass.h"
#include "game/toys/calm/compass/compass_look.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"

#include <array>
#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

// The card's radius; the case, rim, bowl, lubber, needle, glass and shadow are sized from it.
constexpr float kCard = 2.2f;
const Color kBrass{0.80f, 0.60f, 0.30f, 1};

// Half of the needle: a flat diamond from the centre to `length` along +Y, bevelled.
eng::Mesh needleHalf(float length, float width) {
  // Widest at 28% of the length. The tail reaches 0.02 past the centre so that the two opposed
  // halves overlap there.
  const std::array<Vec2, 4> outline{Vec2{0, -0.02f}, Vec2{width, length * 0.28f}, Vec2{0, length}, Vec2{-width, length * 0.28f}};
  return eng::meshes::extrude(outline, {.depth = 0.06f, .bevel = 0.02f, .bevelSegments = 2, .smoothAngle = 20});
}

}  // namespace

void buildCompass(ToyBuild& toy) {
  GameObject& root = toy.root;
  ToyLook scaffoldLook;
  ToyStageLook& look = scaffoldLook.stageLook;
  look.focus = {0, -0.1f, 0};
  look.halfExtent = {2.9f, 4.4f};
  look.backdropBottom = {0.72f, 0.80f, 0.78f, 1};
  look.backdropTop = {0.92f, 0.94f, 0.90f, 1};
  look.lightDirection = {0.35f, -0.5f, 0.8f};
  buildToyScaffold(toy, scaffoldLook);

  auto& body = root.world().createObject("CompassBody", &root.transform());
  Transform& b = body.transform();
  auto brass = mats::metallic(kBrass);
  // The case: a brass drum with a rolled rim, the lubber mark at the top.
  shape(b, "Case", eng::meshes::cylinder(kCard + 0.35f, 0.5f, 96), brass, {0, 0, 0.3f}, {90, 0, 0});
  // The tube spans radii 2.25 to 2.59, which hides the edges of the bowl (2.28) and the case
  // (2.55).
  shape(b, "Rim", eng::meshes::torus(kCard + 0.22f, 0.17f, 96, 16), mats::metallic(kBrass), {0, 0, -0.02f}, {90, 0, 0});
  shape(b, "Bowl", eng::meshes::disc(kCard + 0.08f, 96), mats::matte({0.16f, 0.13f, 0.11f, 1}), {0, 0, 0.04f});
  // The triangle points inward: its tip at 2.15 just overlaps the card's edge at 2.2.
  const std::array<Vec2, 3> lubber{Vec2{0, kCard - 0.05f}, Vec2{0.14f, kCard + 0.18f}, Vec2{-0.14f, kCard + 0.18f}};
  shape(b, "Lubber", eng::meshes::extrude(lubber, {.depth = 0.08f, .bevel = 0.02f}), mats::glossy(kBrass),
        {0, 0, -0.2f});

  // The card turns; its needle and pivot turn with it.
  auto cardMat = mats::matte(Color::white());
  cardMat->mainTexture = compass_look::cardFace();
  auto& card = shape(b, "CompassCard", eng::meshes::disc(kCard, 128), cardMat, {0, 0, -0.02f});
  Transform& c = card.transform();
  shape(c, "NeedleNorth", needleHalf(kCard * 0.8f, 0.2f), mats::glossy({0.80f, 0.16f, 0.14f, 1}), {0, 0, -0.1f});
  shape(c, "NeedleSouth", needleHalf(kCard * 0.8f, 0.2f), mats::glossy({0.95f, 0.94f, 0.90f, 1}), {0, 0, -0.1f},
        {0, 0, 180});
  // Scale applies before the turn, so y is the dome's height: 0.16 * 0.6 puts its top at z -0.236,
  // under the glass, which peaks near -0.418.
  shape(c, "Pivot", eng::meshes::hemisphere(0.16f, 24, 8, true), mats::glossy(kBrass), {0, 0, -0.14f}, {-90, 0, 0},
        {1, 0.6f, 1});
  // Compass does nothing while `play` is null, so without this the card would never turn.
  card.addComponent<Compass>().play = &toy.play;

  // The glass: a shallow dome catching the light.
  auto glass = mats::glossy({0.9f, 0.95f, 1.0f, 0.14f});
  glass->makeTransparent();
  shape(b, "Glass", eng::meshes::hemisphere(kCard + 0.1f, 64, 12, false), glass, {0, 0, -0.05f}, {-90, 0, 0},
        {1, 0.16f, 1});

  // Its shadow on the table, to the light's far side.
  auto& shadow = root.world().createObject("Shadow", &root.transform());
  // The x and y offset is about 0.7 of the light direction's 0.35 and -0.5; if the light moves,
  // move this too.
  shadow.transform().setLocalPosition({0.25f, -0.35f, 0.6f});
  shadow.transform().setLocalScale({(kCard + 0.5f) * 2.6f, (kCard + 0.5f) * 2.6f, 1});
  shadow.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial())
      .propertyBlock()
      .setColor("_Color", Color{0.05f, 0.08f, 0.07f, 0.4f});
}

}  // namespace calmora
