/*
 * Draws six symbols as vector shapes, lays them out in a strip texture for a reel, and makes the
 * two clips that pose the lever. For each cell `reelStrip` looks up a symbol number in `kOrder`,
 * picks the drawing function from `kDraw` and runs it through a `Kit` on the already transformed
 * painter. The symbols share one coordinate square centred on {128, 128}, with y pointing up. Each
 * call makes a new texture or clip.
 */
#include "game/toys/chance/slot_machine/slot_machine_look.h"

#include "engine/render/paint/painter.h"
#include "game/app/icons/icon_kit.h"

#include <numbers>

namespace calmora::slot_machine {
namespace {

using namespace calmora::icons;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kStrip = rgb(0xFFF8EE);

void drawSeven(Kit& k) {
  Path seven = Kit::roundedPolygon({{58, 212}, {198, 212}, {198, 180}, {128, 40}, {88, 40}, {154, 176}, {58, 176}}, 8);
  k.body(seven, rgb(0xE8566B));
  k.gloss({92, 200}, 22, 6);
}

void drawCherries(Kit& k) {
  const Color stem = rgb(0x7E9B52);
  k.line(Path().moveTo({86, 100}).quadTo({100, 168}, {146, 206}), stem, 8);
  k.line(Path().moveTo({172, 86}).quadTo({164, 158}, {146, 206}), stem, 8);
  k.ball({84, 84}, 42, pal::coral);
  k.ball({172, 72}, 42, tint(pal::coral, -0.1f));
}

void drawBell(Kit& k) {
  Path bell;
  bell.moveTo({128, 214})
      .cubicTo({84, 214}, {74, 160}, {70, 110})
      .cubicTo({66, 80}, {48, 70}, {44, 62})
      .lineTo({212, 62})
      .cubicTo({208, 70}, {190, 80}, {186, 110})
      .cubicTo({182, 160}, {172, 214}, {128, 214})
      .close();
  // The clapper goes first: its top reaches y = 68 and the bell's rim lies at 62, so the body
  // covers the join.
  k.ball({128, 48}, 20, tint(pal::honey, -0.15f));
  k.body(bell, pal::honey);
  k.gloss({100, 168}, 12, 26);
}

void drawStar(Kit& k) {
  k.body(Kit::star({128, 124}, 96, 42, 5, 0, 10), pal::butter);
  k.gloss({108, 150}, 16, 11);
}

void drawLemon(Kit& k) {
  Path lemon;
  lemon.addEllipse({128, 128}, 88, 66);
  k.body(lemon, rgb(0xF6D85C));
  k.ball({40, 128}, 12, rgb(0xF6D85C), false);
  k.ball({216, 128}, 12, rgb(0xF6D85C), false);
  k.gloss({100, 158}, 26, 12);
}

void drawClover(Kit& k) {
  Path leaves;
  for (Vec2 c : {Vec2{128, 176}, Vec2{80, 128}, Vec2{176, 128}, Vec2{128, 80}}) leaves.addEllipse(c, 40, 40);
  k.line(Path().moveTo({128, 120}).quadTo({140, 60}, {168, 34}), rgb(0x5E9E62), 10);
  k.body(leaves, pal::sage);
}

using Draw = void (*)(Kit&);
// A symbol's number is its place here: `kOrder[1][2]` is 5, so the third cell of reel 1 gets the
// clover. Both tables must change together.
constexpr Draw kDraw[kSymbols] = {drawSeven, drawCherries, drawBell, drawStar, drawLemon, drawClover};
// Each reel's order of symbols round its rim.
constexpr int kOrder[3][kSymbols] = {{0, 1, 2, 3, 4, 5}, {3, 0, 5, 1, 2, 4}, {1, 4, 0, 5, 3, 2}};

}  // namespace

std::shared_ptr<eng::Texture2D> reelStrip(int reel, int cell) {
  // In C++ % keeps the sign, hence the second step: -1 becomes 2, and 3 becomes 0.
  reel = ((reel % 3) + 3) % 3;
  auto tex = std::make_shared<eng::Texture2D>(cell * kSymbols, cell);
  eng::paint::Painter p(*tex);
  p.clear(kStrip);
  const float s = static_cast<float>(cell) / kDesign;
  for (int i = 0; i < kSymbols; ++i) {
    p.save();
    p.translate({static_cast<float>(cell * i), 0});
    p.scale(s, s);
    // A thin rule between symbols, then the symbol turned a quarter so its top points along
    // the strip.
    p.fill(Path::roundedRect({0, 8, 6, 240}, 3), tint(kStrip, -0.08f));
    p.rotate(-kPi / 2, {128, 128});
    // Shrinks about the cell's middle: (128 + 32) * 0.8 is 128 again, and the square's edges land
    // at 25.6 and 230.4.
    p.scale(0.8f, 0.8f);
    p.translate({32, 32});
    // The strip is seen from outside the reel, which mirrors it.
    p.translate({256, 0});
    p.scale(-1, 1);
    Kit kit(p);
    kDraw[kOrder[reel][i]](kit);
    p.restore();
  }
  tex->apply();
  return tex;
}

// The paths name nodes that `buildLever` makes, so a rename there must be made here too. Both
// tracks end where they began, so the next pull starts without a jump.
std::shared_ptr<eng::AnimationClip> pullClip() {
  auto clip = std::make_shared<eng::AnimationClip>("SlotMachine");
  // Down with a tug, a short hold at the bottom, then a springy way back.
  clip->setKeys("Lever", "rotation.x", {{0, 0}, {0.18f, -62}, {0.3f, -58}, {0.55f, 8}, {0.7f, -3}, {0.8f, 0}});
  clip->setKeys("Lever/Knob", "scale.y", {{0, 1}, {0.18f, 0.88f}, {0.4f, 1.06f}, {0.8f, 1}});
  clip->setLength(0.8f);
  return clip;
}

std::shared_ptr<eng::AnimationClip> idleClip() {
  auto clip = std::make_shared<eng::AnimationClip>("Idle");
  clip->setKeys("Lever", "rotation.x", {{0, 0}, {1, 0}}, false);
  return clip;
}

}  // namespace calmora::slot_machine
