/*
 * Builds the four things that go under the press and paints the picker picture for each, both
 * selected by the same index, so an item and its picture must be changed together. Every item is a
 * root with an ItemCompressor on it, two dust puffs and one or more shapes; the flags set in the
 * switch decide how ItemCompressor later makes it give way. The index must lie within 0 to kItems
 * - 1: the switches send any other value to the vase, but the colour table has no entry for it.
 */
#include "game/toys/destruction/compressor/compressor_items.h"

#include "engine/physics3d/colliders.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/dust_puff.h"
#include "game/toys/common/fragment_ledger.h"
#include "game/toys/common/mesh_destroy.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/destruction/compressor/item_compressor.h"

#include <algorithm>
#include <string>

namespace calmora::compressor_items {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

const Color kColors[kItems] = {{0.98f, 0.55f, 0.62f, 1}, {0.35f, 0.7f, 0.95f, 1}, {0.98f, 0.78f, 0.3f, 1},
                               {0.5f, 0.78f, 0.62f, 1}};

// ItemCompressor looks for MeshDestroy components among the children of its own object, so `part`
// has to sit under `root` to be broken.
void shatters(eng::GameObject& part, eng::GameObject& root, FragmentLedger& ledger, int cascades) {
  auto& m = part.addComponent<MeshDestroy>();
  m.CutCascades = cascades;
  m.ExplodeForce = 2.5f;
  m.mass = 0.08f;
  m.posSet = &root.transform();  // fragments stay with the item and go with it
  m.ledger = &ledger;
}

}  // namespace

// The root marks the item's base: shapes are placed upwards from height 0 and `top` is measured
// from there, so the two must change together. `compressor` stays unset here, and until it is set
// the item's update() does nothing. The root is returned active.
eng::GameObject& buildItem(eng::Transform& parent, int index, ToyPlay& play, FragmentLedger& ledger) {
  auto& root = node(parent, "Model" + std::to_string(index));
  auto& item = root.addComponent<ItemCompressor>();
  item.play = &play;
  // This small puff belongs to the first drop and plays with oneBreakClip; the bigger one below
  // goes with the final burst.
  auto& dust = node(root.transform(), "Puff", {0, 0.5f, 0});
  item.particle = &addDustPuff(dust, 10, 1.2f);
  auto& boom = node(root.transform(), "Boom", {0, 0.5f, 0});
  item.particleBoom = &addDustPuff(boom, 30, 3.5f);
  item.oneBreakClip = calmora::recipes::crunch(static_cast<uint32_t>(30 + index));
  const Color c = kColors[index];
  switch (index) {
    case 0: {  // a candy crate
      auto& crate = shape(root.transform(), "Crate", eng::meshes::roundedBox({1, 1, 1}, 0.12f, 3), mats::glossy(c),
                          {0, 0.5f, 0});
      shatters(crate, root, ledger, 3);
      item.isMeshBreak = true;
      // A box 1 high centred at 0.5 ends at 1.
      item.top = 1;
      item.breakClip = calmora::recipes::crunch(41);
      break;
    }
    case 1: {  // a rubber ball
      shape(root.transform(), "Ball", eng::meshes::uvSphere(0.55f, 32, 16), mats::softBody(c), {0, 0.55f, 0});
      // Makes the item squash on contact, without stopping the plate, and shortens its build-up
      // from 700 to 300 ms.
      item.isScaleY = true;
      item.top = 1.1f;
      item.breakClip = calmora::recipes::squish(3);
      break;
    }
    case 2: {  // a tower of blocks: three come off first
      int k = 0;
      for (int level = 0; level < 3; ++level)
        for (int side = 0; side < 2; ++side) {
          // Levels alternate direction. Level 0 has blocks at x -0.26 and 0.26 running along z,
          // level 1 has them at z -0.26 and 0.26 running along x. Centres are at 0.2, 0.6 and 1.0,
          // and blocks 0.38 high leave a gap of 0.02 between levels.
          const Vec3 at{level % 2 == 0 ? (side == 0 ? -0.26f : 0.26f) : 0, 0.2f + 0.4f * static_cast<float>(level),
                        level % 2 == 0 ? 0 : (side == 0 ? -0.26f : 0.26f)};
          const Vec3 size = level % 2 == 0 ? Vec3{0.5f, 0.38f, 1} : Vec3{1, 0.38f, 0.5f};
          const Color tone = k % 2 ? Color{0.95f, 0.9f, 0.8f, 1} : c;
          auto& block = shape(root.transform(), "Block" + std::to_string(k), eng::meshes::roundedBox(size, 0.05f, 2),
                              mats::toyPlastic(tone), at);
          ++k;
          auto& col = block.addComponent<eng::BoxCollider>();
          col.setSize(size);
          // Until ItemCompressor::loosen() frees them the blocks are kinematic triggers, so the
          // tower stands still without resting on contacts.
          col.setTrigger(true);
          auto& body = block.addComponent<eng::Rigidbody>();
          body.setKinematic(true);
          body.setUseGravity(false);
          body.setMass(0.3f);
          item.bodyRigids.emplace_back(&body);
        }
      // The top ones come off first.
      std::reverse(item.bodyRigids.begin(), item.bodyRigids.end());
      // Asks for one partial drop before the burst. After the reversal its three blocks are
      // numbers 5, 4 and 3: the whole top level and one from the middle.
      item.countDrop = 1;
      item.top = 1.2f;
      item.breakClip = calmora::recipes::crunch(47);
      break;
    }
    default: {  // a glazed vase that breaks twice
      // Pairs of radius and height. The outline starts and ends at radius 0, which closes the foot
      // and the top.
      const Vec2 profile[] = {{0, 0},       {0.34f, 0},   {0.46f, 0.3f}, {0.42f, 0.62f},
                              {0.24f, 0.9f}, {0.26f, 1.1f}, {0, 1.1f}};
      auto& vase = shape(root.transform(), "Vase", eng::meshes::lathe(profile, 28), mats::glossy(c));
      shatters(vase, root, ledger, 2);
      item.isMeshBreak = true;
      // Two passes of breakMeshes(), the second on whatever MeshDestroy parts are under the root
      // by then.
      item.countBreak = 2;
      item.top = 1.1f;
      item.breakClip = calmora::recipes::glassClink(5);
      break;
    }
  }
  return root;
}

std::shared_ptr<eng::Sprite> picture(int index) {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  eng::paint::Painter p(*tex);
  p.clear();
  namespace paint = eng::paint;
  const Color c = kColors[index];
  switch (index) {
    case 0: p.fill(paint::Path::roundedRect({30, 24, 68, 68}, 12), c); break;
    case 1: p.fill(paint::Path::circle({64, 60}, 36), c); break;
    case 2:
      // Bars 22 high at a step of 26 start at 20, 46 and 72, which leaves 4 between them; the
      // middle one takes the pale tone.
      for (int l = 0; l < 3; ++l) p.fill(paint::Path::roundedRect({30, 20 + 26.0f * l, 68, 22}, 4), l % 2 ? Color{0.95f, 0.9f, 0.8f, 1} : c);
      break;
    default: {
      const Vec2 vase[] = {{50, 16}, {78, 16}, {94, 50}, {88, 80}, {74, 104}, {76, 116}, {52, 116}, {54, 104}, {40, 80}, {34, 50}};
      p.fill(paint::Path::polygon(vase), c);
    }
  }
  // The drawing has to be finished before this, as the sprite is made from the applied texture.
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

}  // namespace calmora::compressor_items
