#include "game/toys/food/dalgona/tach_keo_controller.h"

#include "engine/core/log.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/common/toy_space.h"

#include <algorithm>

namespace calmora {

void TachKeoController::OnSetPos(const ToyFinger& f) {
  if (play->paused()) return;
  isMove = isPaint = true;
  const eng::Camera* c = cam.get();
  eng::GameObject* tmpl = lineObj.get();
  if (!c || !tmpl) return;
  posLine = screenToPlane(*c, f.position).value_or(eng::Vec3{});
  posLine.z = tmpl->transform().position().z;
  eng::GameObject& l = world().instantiate(*tmpl, posLine, tmpl->transform().rotation(), &transform());
  l.setActive(true);
  lines.push_back(&l);
  line = l.getComponent<eng::LineRenderer>();
  if (auto* lr = line.get()) {
    const eng::Vec3 p[] = {posLine};
    lr->setPositions(p);
  }
  play->figures().add("lines");
}

void TachKeoController::OnReset(const ToyFinger&) { isMove = isPaint = false; }

void TachKeoController::ClearLines() {
  for (auto& l : lines)
    if (eng::GameObject* o = l.get()) world().destroy(*o);
  lines.clear();
  line = nullptr;
  isMove = isPaint = false;
}

void TachKeoController::update() {
  if (play->paused() || !isPaint) return;
  auto fingers = play->fingers();
  const eng::Camera* c = cam.get();
  if (fingers.empty() || !c) return;
  const ToyFinger& f = fingers[0];
  const float z = posLine.z;
  posLine = screenToPlane(*c, f.position).value_or(posLine);
  posLine.z = z;
  if (eng::LineRenderer* lr = line.get(); lr && f.delta.sqrMagnitude() > 0) {
    const int n = lr->positionCount();
    lr->setPositionCount(n + 1);
    lr->setPosition(n, posLine);
  }
  eng::RaycastHit hit;
  if (eng::Physics::raycast(c->screenPointToRay(f.position), hit, 100, layerMask) && hit.transform) {
    eng::GameObject& piece = hit.transform->gameObject();
    if (auto* cc = piece.getComponent<CandyCollider>())
      if (CandyCell* cell = cc->candyCell.get()) {
        eng::log::info("Remove: {}", piece.name());
        cell->Remove(piece);
        piece.setActive(false);
        play->sfx(crack, {.volume = 0.7f, .randomPitch = 0.2f});
        play->figures().add("scraped");
      }
  }
}

void CandyCell::Remove(eng::GameObject& piece) {
  colliders.erase(std::remove_if(colliders.begin(), colliders.end(),
                                 [&](const eng::Ref<eng::GameObject>& r) { return r.get() == &piece; }),
                  colliders.end());
}

void CandyCell::update() {
  if (loose || !colliders.empty()) return;
  loose = true;
  if (auto* body = getComponent<eng::Rigidbody>()) {
    body->setKinematic(false);
    body->setUseGravity(true);
  }
  if (play) play->figures().add("cells");
}

}  // namespace calmora
