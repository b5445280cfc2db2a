/*
 * Builds the pairs of dice and their picker pictures from a table of looks. buildPair() makes two
 * dice of one look that share a buzz gate but have their own rattle clips. buildDie() gives each a
 * physics body, a marker per face for Dice::face(), pips merged into two meshes, and a larger
 * trigger whose ColliderDado reports knocks back to the die.
 */
#include "game/toys/chance/dice/dice_models.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/chance/dice/dice.h"
#include "game/toys/common/buzz_gate.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/mesh_batch.h"
#include "game/toys/common/scene_parts.h"

#include <array>
#include <string>

namespace calmora::dice_models {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr Look kLooks[] = {
    {"Ivory", {0.98f, 0.96f, 0.9f, 1}, {0.12f, 0.12f, 0.16f, 1}, {0.85f, 0.15f, 0.2f, 1}, 0.85f, false},
    {"Casino", {0.9f, 0.12f, 0.18f, 1}, {0.98f, 0.98f, 0.96f, 1}, {0.98f, 0.98f, 0.96f, 1}, 0.95f, true},
    {"Midnight", {0.12f, 0.16f, 0.32f, 1}, {0.98f, 0.8f, 0.35f, 1}, {0.98f, 0.8f, 0.35f, 1}, 0.9f, false},
    {"Mint", {0.62f, 0.9f, 0.8f, 1}, {0.98f, 0.98f, 0.98f, 1}, {0.95f, 0.45f, 0.55f, 1}, 0.8f, false},
};

// Pip places on a face, in steps of the pip grid: faces 1 to 6.
using Pips = std::array<Vec2, 6>;
// Entry f belongs to face f + 1. The arrays hold six places whatever the face, so the count in
// front tells how many are real; the unused ones are (0, 0) and would otherwise add pips in the
// centre.
constexpr std::array<std::pair<int, Pips>, 6> kPips = {{
    {1, {{{0, 0}}}},
    {2, {{{-1, -1}, {1, 1}}}},
    {3, {{{-1, -1}, {0, 0}, {1, 1}}}},
    {4, {{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}}}},
    {5, {{{-1, -1}, {-1, 1}, {1, -1}, {1, 1}, {0, 0}}}},
    {6, {{{-1, -1}, {-1, 0}, {-1, 1}, {1, -1}, {1, 0}, {1, 1}}}},
}};

// The u and v axes span the face, so a grid place (x, y) becomes a point at u * x + v * y from its
// centre.
struct Face {
  Vec3 normal, u, v;
};
// Face n's outward normal; opposite faces add up to seven.
constexpr Face kFaces[6] = {
    {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
};

// The look's gloss is set after the preset is made, so it applies to the see-through and the solid
// finish alike.
std::shared_ptr<eng::Material> bodyOf(const Look& l) {
  auto m = l.clear ? mats::jelly(l.body, 0.82f) : mats::glossy(l.body);
  m->setFloat("_Glossiness", l.gloss);
  return m;
}

// The pair's node is the parent, and the mesh, box and body sit on the die itself, so markers,
// pips and trigger follow as its children when it tumbles.
eng::GameObject& buildDie(eng::Transform& pair, const char* name, Vec3 at, Vec3 euler, const Look& look, ToyPlay& play,
                          BuzzGate& gate, const eng::audio::ClipPtr& rattle) {
  auto& die = shape(pair, name, eng::meshes::roundedBox({kEdge, kEdge, kEdge}, 0.13f, 5), bodyOf(look), at, euler);
  auto& box = die.addComponent<eng::BoxCollider>();
  box.setSize({kEdge, kEdge, kEdge});
  box.setSharedMaterial(std::make_shared<eng::PhysicMaterial>(eng::PhysicMaterial{0.45f, 0.35f}));
  auto& body = die.addComponent<eng::Rigidbody>();
  body.setMass(1);
  body.setAngularDrag(0.4f);
  body.setDrag(0.05f);
  body.maxAngularVelocity = 30;
  auto& dice = die.addComponent<Dice>();
  dice.rigid = &body;
  dice.play = &play;
  dice.buzzGate = &gate;
  dice.rattleClip = rattle;

  // With an edge of 0.72 these are 0.36 and about 0.187. Pips of radius 0.068 that are one grid
  // step apart therefore keep a gap of about 0.05.
  const float half = kEdge * 0.5f, grid = kEdge * 0.26f;
  // All pips of a colour are one mesh, so a tumbling die moves three objects, not twenty-two.
  static const eng::Mesh pipMesh = eng::meshes::uvSphere(0.068f, 14, 8);
  // Face 1's pip goes into its own batch because it can have another colour, as on the ivory and
  // mint dice.
  MeshBatch pips, one;
  for (int f = 0; f < 6; ++f) {
    const Face& face = kFaces[f];
    // Markers sit at the face centres and are listed in face order, since Dice::face() turns the
    // list index into the number rolled.
    auto& marker = node(die.transform(), "Face" + std::to_string(f + 1), face.normal * half);
    dice.numeri.push_back(&marker.transform());
    // Squashes the pip to 0.35 along the face's normal and leaves the other two axes round. Its
    // centre lies 0.004 under the surface and its flattened radius is about 0.024, so it reaches
    // 0.02 beyond the face.
    const Vec3 flat{face.normal.x != 0 ? 0.35f : 1, face.normal.y != 0 ? 0.35f : 1, face.normal.z != 0 ? 0.35f : 1};
    const auto& [count, places] = kPips[static_cast<std::size_t>(f)];
    for (int p = 0; p < count; ++p) {
      const Vec2 g = places[static_cast<std::size_t>(p)];
      (f == 0 ? one : pips).add(pipMesh, face.normal * (half - 0.004f) + face.u * (g.x * grid) + face.v * (g.y * grid), flat);
    }
  }
  shape(die.transform(), "Pips", pips.build(), mats::matte(look.pip));
  shape(die.transform(), "PipOne", one.build(), mats::glossy(look.one));
  // The rattle's trigger, a little larger than the die, rides with it.
  auto& ear = node(die.transform(), "Rattle");
  auto& trigger = ear.addComponent<eng::BoxCollider>();
  // An edge of 0.864 reaches 0.072 past the die on each side, so the trigger meets a surface just
  // before the die does.
  trigger.setSize({kEdge * 1.2f, kEdge * 1.2f, kEdge * 1.2f});
  // As a trigger it reports overlaps without pushing anything, so the larger box does not change
  // how the die rolls.
  trigger.setTrigger(true);
  auto& dado = ear.addComponent<ColliderDado>();
  dado.dado = &dice;
  dado.play = &play;
  return die;
}

}  // namespace

// The span views a constant table that lives as long as the program, so callers may keep it.
std::span<const Look> looks() { return kLooks; }

std::shared_ptr<eng::Sprite> picture(const Look& l) {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  eng::paint::Painter p(*tex);
  p.clear();
  // The same square in a darker shade, 6 lower in y, is painted first and shows along one edge as
  // the die's thickness.
  p.fill(eng::paint::Path::roundedRect({14, 10, 100, 100}, 22), eng::paint::Brush(eng::lerp(l.body, Color::black(), 0.25f)));
  p.fill(eng::paint::Path::roundedRect({14, 16, 100, 100}, 22), eng::paint::Brush(l.body));
  // Five pips, the face a player knows at once.
  const Vec2 at[] = {{40, 42}, {88, 42}, {64, 66}, {40, 90}, {88, 90}};
  for (Vec2 c : at) p.fill(eng::paint::Path::circle(c, 9), eng::paint::Brush(l.pip));
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

// The index has to lie within looks(), as it is not checked. The caller gets a template that stays
// inactive.
eng::GameObject& buildPair(eng::Transform& parent, int index, ToyPlay& play, BuzzGate& gate) {
  const Look& look = kLooks[index];
  auto& pair = node(parent, ("Pair" + std::to_string(index)).c_str());
  // Half an edge up puts the die on the floor at y = 0. Die0 starts with face 1 up; Die1, tipped
  // 90 degrees about x, starts with face 5 up. The rattle numbers 2 * index and 2 * index + 1 do
  // not repeat between dice: pair 1 uses 2 and 3.
  buildDie(pair.transform(), "Die0", {-0.7f, kEdge * 0.5f, 0.1f}, {0, 20, 0}, look, play, gate,
           calmora::recipes::diceRoll(static_cast<std::uint32_t>(2 * index)));
  buildDie(pair.transform(), "Die1", {0.7f, kEdge * 0.5f, -0.1f}, {90, -15, 0}, look, play, gate,
           calmora::recipes::diceRoll(static_cast<std::uint32_t>(2 * index + 1)));
  // Soft shadows on the felt after the dice, which stay children 0 and 1.
  for (int k = 0; k < 2; ++k)
    buildFloorShadow(pair.transform(), pair.transform().child(k), 0.025f, {kEdge * 1.6f, kEdge * 1.6f}, 0.45f).reach = 2;
  pair.setActive(false);
  return pair;
}

}  // namespace calmora::dice_models
