#include "game/toys/food/glass_water/water_beads.h"

#include "engine/core/random.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace calmora {
namespace {
constexpr int kBeads = 22;
}

eng::Vec3 WaterBeads::onGlass(float y, float angle) const {
  // The radius of the outer wall at height y, on the side facing the camera (-z).
  const float f = std::clamp((y + height_ / 2) / height_, 0.0f, 1.0f);
  const float r = foot_ + (lip_ - foot_) * f + 0.01f;
  return {r * std::sin(angle), y, -r * std::cos(angle)};
}

void WaterBeads::build(float foot, float lip, float height) {
  foot_ = foot, lip_ = lip, height_ = height;
  static const std::shared_ptr<eng::Mesh> drop = std::make_shared<eng::Mesh>(eng::meshes::icosphere(0.5f, 1));
  auto mat = eng::materials::jelly({0.92f, 0.97f, 1.0f, 1}, 0.7f);
  mat->setFloat("_Glossiness", 0.95f);
  eng::Random rng(0x64726f70);
  for (int i = 0; i < kBeads; ++i) {
    auto& o = world().createObject("Bead" + std::to_string(i), &transform());
    o.addComponent<eng::MeshRenderer>(drop, mat);
    Bead b;
    b.t = &o.transform();
    b.y = rng.range(-height / 2 + 0.35f, height / 2 - 0.35f);
    b.size = rng.range(0.04f, 0.09f);
    const float angle = rng.range(-1.1f, 1.1f);
    o.transform().setLocalPosition(onGlass(b.y, angle));
    o.transform().setLocalScale({b.size, b.size * 1.15f, b.size * 0.6f});
    beads_.push_back(b);
  }
}

void WaterBeads::runOne() {
  if (beads_.empty()) return;
  // The bead highest up that is not running yet: it has the longest way down.
  Bead* pick = nullptr;
  for (auto& b : beads_)
    if (b.speed == 0 && b.grow >= 1 && (!pick || b.y > pick->y)) pick = &b;
  if (pick) pick->speed = 0.4f;
}

int WaterBeads::running() const {
  return static_cast<int>(std::count_if(beads_.begin(), beads_.end(), [](const Bead& b) { return b.speed > 0; }));
}

void WaterBeads::update() {
  if (play && play->paused()) return;
  const float dt = eng::Time::deltaTime();
  for (auto& b : beads_) {
    eng::Transform* t = b.t.get();
    if (!t) continue;
    if (b.speed > 0) {
      // Runs faster as it goes, gathering water, and stretches into a streak.
      b.speed += 1.6f * dt;
      b.y -= b.speed * dt;
      eng::Vec3 p = t->localPosition();
      const float angle = std::atan2(p.x, -p.z);
      if (b.y < -height_ / 2 + 0.05f) {
        // Gone into the tray; a new bead forms high on the glass.
        b.speed = 0;
        b.grow = 0;
        b.y = eng::Random::global().range(0.0f, height_ / 2 - 0.3f);
      }
      t->setLocalPosition(onGlass(b.y, angle));
      const float s = b.size * (1 + b.speed);
      t->setLocalScale({b.size, s * 1.3f, b.size * 0.6f});
    } else if (b.grow < 1) {
      b.grow = std::min(1.0f, b.grow + dt / 1.5f);
      const float s = b.size * b.grow;
      t->setLocalScale({s, s * 1.15f, s * 0.6f});
    }
  }
}

}  // namespace calmora
