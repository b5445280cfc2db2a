#include "game/toys/destruction/rocket/rocket.h"

#include "engine/core/random.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/particle_system.h"
#include "engine/render/components/trail_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"

namespace calmora {

void SplineRk::Use() {
  isMove = true;
  callLater("free", 2, [this] { isMove = false; });
}

void Rocket::update() {
  if (play->paused()) return;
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
  SplineRk* path = splineRks[static_cast<std::size_t>(eng::Random::global().range(0, static_cast<int>(splineRks.size())))].get();
  if (!path || path->isMove) return;
  // A free rocket of the pool; every one is in the air only while its path is taken, and
  // the paths are fewer than the rockets.
  eng::GameObject* r = nullptr;
  for (const auto& ref : rockets) {
    eng::GameObject* o = ref.get();
    auto* d = o ? o->getComponent<DestroyRK>() : nullptr;
    if (d && !d->isCanDestroy) {
      r = o;
      break;
    }
  }
  if (!r) return;
  DestroyRK& d = *r->getComponent<DestroyRK>();
  d.isCanDestroy = true;
  path->transform().setLocalPosition({posX, 0, 0});
  eng::Transform& t = r->transform();
  t.setPositionAndRotation({posX, kStartY, 0}, eng::Quat::lookRotation({0, 1, 0}, {0, 0, -1}));
  r->setActive(true);
  if (auto* trail = r->getComponent<eng::TrailRenderer>()) {
    trail->clear();
    trail->emitting = true;
  }
  if (!texture2Ds.empty())
    if (auto* body = r->transform().find("RocketModel/RocketBody"))
      if (auto* mr = body->gameObject().getComponent<eng::MeshRenderer>())
        mr->setSharedMaterial(
            texture2Ds[static_cast<std::size_t>(eng::Random::global().range(0, static_cast<int>(texture2Ds.size())))]);
  std::vector<eng::Vec3> way;
  way.reserve(path->waypoints.size());
  for (const eng::Vec3& w : path->waypoints) way.push_back(path->transform().transformPoint(w));
  eng::Ref<Rocket> self = this;
  eng::Ref<eng::GameObject> flying = r;
  eng::tween::followPath(t, std::move(way), kFlight, {.constantSpeed = true, .lookAhead = 0.02f})
      .ease(eng::Ease::InOutSine)
      .onComplete([self, flying] {
        if (Rocket* s = self.get())
          if (eng::GameObject* o = flying.get()) s->explode(*o);
      });
  path->Use();
  play->sfx(sound, {.volume = 0.9f, .randomPitch = 0.12f});
  play->relax(1, true, 0.2f);
  play->figures().add("rockets");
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
  }
  if (auto* trail = rocket.getComponent<eng::TrailRenderer>()) trail->emitting = false;
  rocket.setActive(false);
  play->sfx(bang, {.volume = 1, .randomPitch = 0.15f});
  play->figures().add("bursts");
}

}  // namespace calmora
