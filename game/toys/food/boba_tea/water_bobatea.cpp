#include "game/toys/food/boba_tea/water_bobatea.h"

#include "engine/render/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/boba_tea/boba_tea_controller.h"

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

constexpr float kDeg = 3.14159265f / 180;
constexpr float kBand = 0.12f;  // the lighter surface band's depth
constexpr float kZ = 0.35f;     // the tea's plane, behind the toppings
constexpr float kDregs = 0.25f;  // how near the bottom the tip takes the last sips
constexpr size_t kCorners = 8;    // a four-cornered cup cut by a line has at most six

}  // namespace

float WaterBobatea::level() const {
  const eng::Transform* t = transform().childCount() > 0 ? transform().child(0) : nullptr;
  return t ? t->localPosition().y : kEmpty;
}

float WaterBobatea::angle() const { return transform().localEulerAngles().z; }

bool WaterBobatea::contains(eng::Vec2 p) const {
  if (inside.size() < 3) return false;
  // Within the cup (convex, counter-clockwise: inside every edge)...
  float bottom = inside.front().y;
  for (size_t i = 0; i < inside.size(); ++i) {
    const eng::Vec2 a = inside[i], b = inside[(i + 1) % inside.size()];
    bottom = std::min(bottom, a.y);
    if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
  }
  // ...and under the surface; at the very bottom the straw still draws the last of it.
  if (p.y < bottom + kDregs && level() > kEmpty) return true;
  const float a = angle() * kDeg;
  const eng::Vec2 n{-std::sin(a), std::cos(a)};
  const eng::Vec2 c = eng::Vec2{transform().position().x, transform().position().y} + eng::Vec2{0, level()};
  return eng::dot(p - c, n) <= 0;
}

void WaterBobatea::start() {
  clipped_.reserve(inside.size() + 4);
  pos_.reserve(32);
  nrm_.reserve(32);
  tris_.reserve(64);
  rebuild();
}

void WaterBobatea::onDisable() { setDrinking(false); }

void WaterBobatea::update() {
  rebuild();
  eng::Transform* tip = point.get();
  const bool in = tip && contains({tip->position().x, tip->position().y});
  if (in != isDrink) setDrinking(in);
}

void WaterBobatea::setDrinking(bool on) {
  isDrink = on;
  if (!play) return;
  if (on && !loop_) {
    loop_ = play->sfx(audioDrink, {.volume = 0.8f, .loop = true});
    play->figures().add("sips");  // each time the straw's tip goes into the tea
  }
  if (!on && loop_) {
    play->stop(loop_);
    loop_ = nullptr;
  }
}

void WaterBobatea::physicsUpdate() {
  if (!isDrink || (play && play->paused())) return;
  eng::Transform* t = transform().childCount() > 0 ? transform().child(0) : nullptr;
  if (!t) return;
  eng::Vec3 p = t->localPosition();
  t->setLocalPosition({0, p.y - speed * eng::Time::deltaTime(), 0});
  if (p.y - speed * eng::Time::deltaTime() < kEmpty) {
    if (BobaTeaController* c = bobaTeaController.get()) c->CompleteTea();
    setDrinking(false);
  }
}

void WaterBobatea::rebuild() {
  // The cup's inside below the level line through (0, level) turned by the pivot; nothing to do
  // while neither moves.
  const eng::Vec3 at = transform().position();
  const eng::Vec3 key{level(), angle(), at.x + at.y};
  if (key == drawn_ && body && body->vertexCount() > 0) return;
  drawn_ = key;
  const float a = angle() * kDeg;
  const eng::Vec2 n{-std::sin(a), std::cos(a)};
  const eng::Vec2 c = eng::Vec2{transform().position().x, transform().position().y} + eng::Vec2{0, level()};
  clipped_.clear();
  for (size_t i = 0; i < inside.size(); ++i) {
    const eng::Vec2 p = inside[i], q = inside[(i + 1) % inside.size()];
    const float dp = eng::dot(p - c, n), dq = eng::dot(q - c, n);
    if (dp <= 0) clipped_.push_back(p);
    if ((dp < 0) != (dq < 0)) clipped_.push_back(p + (q - p) * (dp / (dp - dq)));
  }
  auto fan = [&](eng::Mesh& m, const std::vector<eng::Vec2>& poly) {
    pos_.clear();
    nrm_.clear();
    tris_.clear();
    // Always kCorners corners (the last one repeated), so the mesh keeps its size and its
    // upload reuses what it had.
    for (size_t i = 0; i < kCorners; ++i) {
      const eng::Vec2 v = poly.empty() ? c : poly[std::min(i, poly.size() - 1)];
      pos_.push_back({v.x, v.y, kZ});
      nrm_.push_back({0, 0, -1});
    }
    for (std::uint32_t i = 1; i + 1 < kCorners; ++i) {
      tris_.push_back(0);
      tris_.push_back(i);
      tris_.push_back(i + 1);
    }
    m.setTriangles({});
    m.setPositions(pos_);
    m.setNormals(nrm_);
    m.setTriangles(tris_);
    m.recalculateBounds();
  };
  if (body) fan(*body, clipped_);
  if (!surface) return;
  // The surface band: the part of the tea within kBand of the level line.
  band_.clear();
  for (size_t i = 0; i < clipped_.size(); ++i) {
    const eng::Vec2 p = clipped_[i], q = clipped_[(i + 1) % clipped_.size()];
    const float dp = eng::dot(p - c, n) + kBand, dq = eng::dot(q - c, n) + kBand;
    if (dp >= 0) band_.push_back(p);
    if ((dp < 0) != (dq < 0)) band_.push_back(p + (q - p) * (dp / (dp - dq)));
  }
  fan(*surface, band_);
  for (auto& v : pos_) v.z = kZ - 0.01f;
  surface->setPositions(pos_);
}

}  // namespace calmora
