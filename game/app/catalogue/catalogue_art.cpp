/*
 * A request for a picture goes through pick, which asks the interface icons first and calls a
 * painting function when they have none. The painters draw a star or a badge on a new texture and
 * hand it to finish, which turns it into a named sprite. Painted sprites are kept in one map
 * shared by the four public functions, so later requests get the same object.
 */
#include "game/app/catalogue/catalogue_art.h"

#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "game/app/hub_look.h"

#include <cmath>
#include <map>
#include <string>
#include <numbers>
#include <vector>

namespace calmora::catalogue::art {
namespace {

namespace paint = eng::paint;

std::shared_ptr<eng::Sprite> finish(const std::shared_ptr<eng::Texture2D>& tex, const char* name) {
  tex->apply();
  auto s = eng::Sprite::fromTexture(tex);
  s->name = name;
  return s;
}

std::shared_ptr<eng::Sprite> paintStar(bool on) {
  auto tex = std::make_shared<eng::Texture2D>(128, 128);
  paint::Painter p(*tex);
  p.clear();
  std::vector<eng::Vec2> pts;
  for (int i = 0; i < 10; ++i) {
    // Corners lie 36 degrees apart and alternate between radius 56 and 24, which gives five
    // points. Corner 0 is at 90 degrees, so it lands on (64, 118).
    float a = std::numbers::pi_v<float> / 2 + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    float r = i % 2 == 0 ? 56.0f : 24.0f;
    pts.push_back({64 + r * std::cos(a), 62 + r * std::sin(a)});
  }
  auto star = paint::Path::polygon(pts);
  if (on) {
    p.dropShadow(star, {{0, -3}, 3, {0.6f, 0.35f, 0.05f, 0.35f}});
    p.fill(star, paint::Brush::linear({64, 120}, {64, 10}, {1.0f, 0.86f, 0.35f, 1}, {0.98f, 0.64f, 0.18f, 1}));
  } else {
    p.stroke(star, 7, paint::Brush(eng::Color{0.70f, 0.65f, 0.62f, 1}));
  }
  return finish(tex, on ? "StarOn" : "StarOff");
}

std::shared_ptr<eng::Sprite> paintBadge(const char* text, eng::Color fill, const char* name) {
  auto tex = std::make_shared<eng::Texture2D>(128, 64);
  paint::Painter p(*tex);
  p.clear();
  // The radius 26 is half the height 52, so both ends are half circles.
  auto pill = paint::Path::roundedRect({4, 6, 120, 52}, 26);
  p.dropShadow(pill, {{0, -2}, 2, {0, 0, 0, 0.2f}});
  p.fill(pill, paint::Brush(fill));
  // The width is measured first to centre the word: a text 50 wide starts at x = 39.
  float w = p.measureText(text, 30);
  p.text(text, {64 - w / 2, 21}, 30, paint::Brush(eng::Color::white()));
  return finish(tex, name);
}

std::shared_ptr<eng::Sprite> pick(const char* name, std::shared_ptr<eng::Sprite> (*paintFallback)()) {
  if (auto s = look::uiIcon(name)) return s;
  static std::map<std::string, std::shared_ptr<eng::Sprite>> painted;
  // A new name gets an empty slot here, and the reference stores the painted sprite straight into
  // it.
  auto& s = painted[name];
  if (!s) s = paintFallback();
  return s;
}

}  // namespace

std::shared_ptr<eng::Sprite> starOn() {
  return pick("STAR_ON", +[] { return paintStar(true); });
}
std::shared_ptr<eng::Sprite> starOff() { return pick("STAR_OFF", +[] { return paintStar(false); }); }
std::shared_ptr<eng::Sprite> badgeNew() {
  return pick("BADGE_NEW", +[] { return paintBadge("NEW", {0.36f, 0.72f, 0.66f, 1}, "BadgeNew"); });
}
std::shared_ptr<eng::Sprite> badgeHot() {
  return pick("BADGE_HOT", +[] { return paintBadge("HOT", {0.93f, 0.45f, 0.38f, 1}, "BadgeHot"); });
}

}  // namespace calmora::catalogue::art
