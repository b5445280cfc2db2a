/*
 * Lays out a floor panel and four walls as children of the parent, all offset from the look's
 * centre. Only the walls get colliders, with the same width and height as their meshes.
 */
#include "game/toys/common/walled_box.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"

namespace calmora {

void buildWalledBox(eng::Transform& parent, const WalledBoxLook& look) {
  using eng::Vec2;
  using eng::Vec3;
  eng::World& w = parent.gameObject().world();
  const Vec2 in = look.inner;
  const float t = look.wall;
  auto& floor = w.createObject("BoxFloor", &parent);
  floor.transform().setLocalPosition(look.centre + Vec3{0, 0, 0.62f});
  floor.addComponent<eng::MeshRenderer>(
      std::make_shared<eng::Mesh>(eng::meshes::roundedBox({in.x + 2 * t, in.y + 2 * t, 0.3f}, 0.12f, 6)), look.floor);
  // The side walls run the full height and own the corners, and the top and bottom fit between
  // them. By default a side wall's centre is 2.46 out and its inner face 2.46 - 0.16 = 2.3, half
  // of the 4.6 wide free space.
  const struct {
    const char* name;
    Vec2 at, size;
  } walls[] = {
      {"WallLeft", {-(in.x + t) / 2, 0}, {t, in.y + 2 * t}},
      {"WallRight", {(in.x + t) / 2, 0}, {t, in.y + 2 * t}},
      {"WallTop", {0, (in.y + t) / 2}, {in.x, t}},
      {"WallBottom", {0, -(in.y + t) / 2}, {in.x, t}},
  };
  for (const auto& d : walls) {
    auto& o = w.createObject(d.name, &parent);
    o.setTag("Wall");
    // One deep and centred at 0.05, a wall reaches back to 0.55, past the floor's front at 0.47,
    // so no gap shows.
    o.transform().setLocalPosition(look.centre + Vec3{d.at.x, d.at.y, 0.05f});
    o.addComponent<eng::MeshRenderer>(
        std::make_shared<eng::Mesh>(eng::meshes::roundedBox({d.size.x, d.size.y, 1.0f}, 0.12f, 6)), look.walls);
    o.addComponent<eng::BoxCollider2D>().setSize(d.size);
  }
}

}  // namespace calmora
