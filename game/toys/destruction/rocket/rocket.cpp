#include "game/toys/destruction/rocket/rocket.h"

#include "engine/core/math/ease.h"
#include "engine/core/random.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"

namespace calmora {

namespace {
constexpr float kPathRest = 2;
constexpr float kLookAhead = 0.02f;
constexpr float kParkBelow = 30;  // out of sight under the town
}  // namespace

void SplineRk::Use() {
  isMove = true;
  rest_ = kPathRest;
}

void SplineRk::update() {
  if (isMove && (rest_ -= eng::Time::deltaTime()) <= 0) isMove = false;
}

void Rocket::start() {
  pathHomes_.clear();
  for (const auto& s : splineRks) pathHomes_.push_back(s ? s->transform().position() : eng::Vec3{});
  const eng::Vec3 from{0, kStartY, 0};
  for (const auto& ref : rockets) {
    eng::GameObject* o = ref.get();
    DestroyRK* d = o ? o->getComponent<DestroyRK>() : nullptr;
    if (!d) continue;
    d->curves.resize(splineRks.size());
    for (std::size_t i = 0; i < splineRks.size(); ++i) {
      SplineRk* path = splineRks[i].get();
      if (!path) continue;
      std::vector<eng::Vec3> way;
      for (const eng::Vec3& w : path->waypoints) way.push_back(path->transform().transformPoint(w));
      d->curves[i].setWaypoints(std::move(way));
      d->curves[i].build(from, {});  // its tables made now, refilled in place at each launch
    }
    park(*o);
  }
}

void Rocket::update() {
  if (play->paused()) return;
  const float dt = eng::Time::deltaTime();
  for (const auto& ref : rockets)
    if (eng::GameObject* o = ref.get())
      if (DestroyRK* d = o->getComponent<DestroyRK>(); d && d->isCanDestroy) fly(*o, *d, dt);
  for (const ToyFinger& f : play->fingers()) {
    if (!f.began) continue;
    if (const eng::Camera* c = cam.get())
      if (auto p = screenToPlane(*c, f.position)) posX = p->x;
    SpawnRoket();
  }
  noMoveCount = 0;
  for (const auto& s : splineRks)
    if (const SplineRk* rk = s.get(); rk && !rk->isMove) ++noMoveCount;
}

void Rocket::SpawnRoket() {
  if (splineRks.empty()) return;
  const int which = eng::Random::global().range(0, static_cast<int>(splineRks.size()));
  SplineRk* path = splineRks[static_cast<std::size_t>(which)].get();
  if (!path || path->isMove) return;
  // A free rocket of the pool; every one is in the air only while its path is taken, and
  // the paths are fewer than the rockets.
  eng::GameObject* r = nullptr;
  for (const auto& ref : rockets) {
    eng::GameObject* o = ref.get();
    auto* d = o ? o->getComponent<DestroyRK>() : nullptr;
    if (d && !d->isCanDestroy && static_cast<std::size_t>(which) < d->curves.size()) {
      r = o;
      break;
    }
  }
  if (!r) return;
  DestroyRK& d = *r->getComponent<DestroyRK>();
  d.isCanDestroy = true;
  d.flying = which;
  d.t = 0;
  path->transform().setLocalPosition({posX, 0, 0});
  const eng::Vec3 start{posX, kStartY, 0};
  d.curves[static_cast<std::size_t>(which)].build(start, path->transform().position() - pathHomes_[static_cast<std::size_t>(which)]);
  r->transform().setPositionAndRotation(start, eng::Quat::lookRotation({0, 1, 0}, {0, 0, -1}));
  if (auto* trail = r->getComponent<eng::TrailRenderer>()) {
    trail->clear();
    trail->emitting = true;
  }
  if (!texture2Ds.empty())
    if (auto* body = r->transform().find("RocketModel/RocketBody"))
      if (auto* mr = body->gameObject().getComponent<eng::MeshRenderer>())
        mr->setSharedMaterial(
            texture2Ds[static_cast<std::size_t>(eng::Random::global().range(0, static_cast<int>(texture2Ds.size())))]);
  path->Use();
  play->sfx(sound, {.volume = 0.9f, .randomPitch = 0.12f});
  play->relax(1, true, 0.2f);
  play->figures().add("rockets");
}

// Eased up its curve at an even speed, facing a little way ahead, as a path tween would.
void Rocket::fly(eng::GameObject& rocket, DestroyRK& d, float dt) {
  if (d.flying < 0 || static_cast<std::size_t>(d.flying) >= d.curves.size()) return;
  const eng::TweenPath& curve = d.curves[static_cast<std::size_t>(d.flying)];
  d.t += dt;
  const float s = eng::evaluateEase(eng::Ease::InOutSine, std::min(d.t / kFlight, 1.0f));
  auto at = [&](float f) { return curve.pointAt(curve.parameterAtDistance(f)); };
  eng::Transform& tr = rocket.transform();
  tr.setPosition(s >= 1 ? curve.lastPoint() : at(s));
  const float s1 = std::min(s, 1 - kLookAhead);
  const eng::Vec3 dir = at(s1 + kLookAhead) - at(s1);
  if (dir.sqrMagnitude() > 1e-12f) tr.setRotation(eng::Quat::lookRotation(dir));
  if (d.t >= kFlight) explode(rocket);
}

void Rocket::park(eng::GameObject& rocket) {
  rocket.transform().setPosition({0, kStartY - kParkBelow, 0});
  if (auto* trail = rocket.getComponent<eng::TrailRenderer>()) {
    trail->emitting = false;
    trail->clear();
  }
}

void Rocket::explode(eng::GameObject& rocket) {
  auto* d = rocket.getComponent<DestroyRK>();
  if (d) {
    if (eng::ParticleSystem* b = d->burst.get()) {
      b->transform().setPosition(rocket.transform().position());
      // The burst takes this rocket's colour.
      if (auto* body = rocket.transform().find("RocketModel/RocketBody"))
        if (auto* mr = body->gameObject().getComponent<eng::MeshRenderer>(); mr && mr->sharedMaterial())
        {
          b->startColor.a = mr->sharedMaterial()->color;
          b->startColor.b = eng::Color{1, 1, 0.85f, 1};
        }
      b->emit(140);
    }
    d->isCanDestroy = false;
    d->flying = -1;
  }
  park(rocket);
  play->sfx(bang, {.volume = 1, .randomPitch = 0.15f});
  play->figures().add("bursts");
}

}  // namespace calmora
