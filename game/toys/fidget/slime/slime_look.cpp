/*
 * Paints the slime's designs in code and supplies its blob mesh and squish clip. One painting
 * routine serves both the 256 by 128 textures and the square picker pictures, choosing its pattern
 * by the look's kind. Textures and clip stay in function statics, while pictures and meshes are
 * made anew on each call. Each random generator is seeded from the design number, so repainting a
 * design starts from the same seed.
 */
#include "game/toys/fidget/slime/slime_look.h"

#include "engine/core/random.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "game/audio/recipes/recipes.h"

#include <array>
#include <cmath>

namespace calmora::slime_look {
namespace {

namespace paint = eng::paint;
using eng::Color;
using paint::Brush;
using paint::Path;

// One design's palette and pattern; swirl is read only for kinds 1 and 4, fleck only for kinds 0,
// 1 and 4.
struct Look {
  Color base, swirl, fleck;
  int kind;  // 0 glitter, 1 swirl, 2 sprinkles, 3 beads, 4 galaxy
};

// The position in this table is the design number, so reordering it changes what an id means for
// textures and pictures alike.
const std::array<Look, kDesigns> kLooks{{
    {{0.72f, 0.60f, 0.96f, 1}, {0.84f, 0.76f, 1.0f, 1}, {1.0f, 0.96f, 0.80f, 1}, 0},
    {{0.30f, 0.70f, 0.92f, 1}, {0.70f, 0.92f, 1.0f, 1}, {1, 1, 1, 1}, 1},
    {{1.0f, 0.76f, 0.84f, 1}, {1.0f, 0.88f, 0.92f, 1}, {0.9f, 0.3f, 0.5f, 1}, 2},
    {{0.56f, 0.90f, 0.72f, 1}, {0.78f, 0.98f, 0.86f, 1}, {1, 1, 1, 1}, 3},
    {{0.20f, 0.16f, 0.42f, 1}, {0.52f, 0.30f, 0.72f, 1}, {1, 1, 0.9f, 1}, 4},
}};

void paintLook(paint::Painter& p, const Look& l, int w, int h, eng::Random& rng) {
  // A fill, not a clear, so a clip shapes it.
  p.fill(Path::rect({0, 0, static_cast<float>(w), static_cast<float>(h)}), Brush(l.base));
  const float fw = static_cast<float>(w), fh = static_cast<float>(h);
  // The translucent ribbons go down before the flecks, so the flecks lie on top of them.
  if (l.kind == 1 || l.kind == 4) {
    for (int i = 0; i < 10; ++i) {
      const float y = rng.range(0.0f, fh), x = rng.range(0.0f, fw);
      p.stroke(Path::curve({x - fw * 0.2f, y}, {x, y + fh * 0.15f}, {x + fw * 0.1f, y - fh * 0.15f}, {x + fw * 0.3f, y}),
               rng.range(4.0f, 10.0f), Brush(Color{l.swirl.r, l.swirl.g, l.swirl.b, 0.55f}));
    }
  }
  const int flecks = l.kind == 2 ? 90 : l.kind == 3 ? 60 : 160;
  for (int i = 0; i < flecks; ++i) {
    const float x = rng.range(0.0f, fw), y = rng.range(0.0f, fh);
    if (l.kind == 2) {
      const std::array<Color, 4> sprinkle{Color{0.95f, 0.35f, 0.5f, 1}, Color{1, 0.85f, 0.3f, 1}, Color{0.4f, 0.7f, 1, 1},
                                          Color{1, 1, 1, 1}};
      p.save();
      // Turning about the sprinkle's own centre keeps it at x, y, and half a turn is enough
      // because the bar looks the same upside down.
      p.rotate(rng.range(0.0f, 3.14f), {x, y});
      p.fill(Path::roundedRect({x - 5, y - 1.5f, 10, 3}, 1.5f), Brush(sprinkle[static_cast<size_t>(i % 4)]));
      p.restore();
    } else if (l.kind == 3) {
      const float r = rng.range(2.0f, 5.0f);
      p.fill(Path::circle({x, y}, r), Brush(Color{1, 1, 1, 0.7f}));
      p.fill(Path::circle({x - r * 0.3f, y + r * 0.3f}, r * 0.35f), Brush(Color{1, 1, 1, 0.95f}));
    } else {
      p.fill(Path::circle({x, y}, rng.range(0.6f, 1.8f)), Brush(Color{l.fleck.r, l.fleck.g, l.fleck.b, rng.range(0.5f, 1.0f)}));
    }
  }
}

std::shared_ptr<eng::Texture2D> make(int d) {
  auto t = std::make_shared<eng::Texture2D>(256, 128);
  paint::Painter p(*t);
  eng::Random rng(0x736c696d + static_cast<unsigned>(d));
  paintLook(p, kLooks[static_cast<size_t>(d)], 256, 128, rng);
  t->apply();
  return t;
}

}  // namespace

const std::shared_ptr<eng::Texture2D>& texture(int design) {
  static const std::array<std::shared_ptr<eng::Texture2D>, kDesigns> all{make(0), make(1), make(2), make(3), make(4)};
  // The remainder keeps its sign in C++, so adding kDesigns brings negatives into range: -1 gives
  // -1, then 4, and picks the last design; 5 gives 0.
  return all[static_cast<size_t>(((design % kDesigns) + kDesigns) % kDesigns)];
}

std::shared_ptr<eng::Sprite> picture(int design) {
  const Look& l = kLooks[static_cast<size_t>(design % kDesigns)];
  auto t = std::make_shared<eng::Texture2D>(128, 128);
  paint::Painter p(*t);
  p.clear();
  const Path puddle = Path::ellipse({64, 60}, 54, 40);
  p.dropShadow(puddle, {{0, -3}, 4, Color{0, 0, 0, 0.25f}});
  // The clip comes after the shadow, which has to show beyond the puddle's edge; the paint that
  // follows is cut to the puddle.
  p.clipTo(puddle);
  eng::Random rng(0x70696374 + static_cast<unsigned>(design));
  paintLook(p, l, 128, 128, rng);
  p.fill(Path::ellipse({44, 80}, 18, 8), Brush(Color{1, 1, 1, 0.5f}));
  t->apply();
  return eng::Sprite::fromTexture(t);
}

eng::Mesh blob(float radius, float depth) {
  eng::Mesh m = eng::meshes::uvSphere(radius, 64, 32);
  auto& pos = m.editPositions();
  for (eng::Vec3& v : pos) {
    // Flattened toward the camera, and a touch wider at the base, like a settled puddle.
    v.z *= depth;
    // At the bottom, where y is -radius, this is 1.06; at the top it is 0.94, and the middle keeps
    // its width.
    const float sag = 1 + 0.06f * (-v.y / radius);
    v.x *= sag;
  }
  // The vertices have moved, so the sphere's own normals and bounds no longer fit.
  m.recalculateNormals();
  m.recalculateBounds();
  return m;
}

eng::audio::ClipPtr squish() {
  static const auto c = calmora::recipes::slime(3);
  return c;
}

}  // namespace calmora::slime_look
