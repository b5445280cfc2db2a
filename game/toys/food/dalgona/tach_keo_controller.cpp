/*
 * Draws the needle's line, scrapes the outline and lets chunks fall. OnSetPos takes a line from
 * the pool that start() filled and raises isPaint; while it is up, update adds finger points and
 * casts a ray for pieces, until OnReset or ClearLines lowers it. A scraped piece leaves its
 * CandyCell's list and is hidden, and the cell's own update, finding the list empty, releases the
 * chunk once, until CandyReset refills it.
 */
#include "game/toys/food/dalgona/tach_keo_controller.h"

#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/mesh_renderer.h"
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
  line = pool_.take();
  if (auto* lr = line.get()) {
    const eng::Vec3 p[] = {posLine};
    lr->setPositions(p);
  }
  play->figures().add("lines");
}

void TachKeoController::start() {
  if (eng::GameObject* tmpl = lineObj.get()) pool_.fill(*tmpl, transform(), kLines, kLinePoints, LinePool::WhenFull::Recycle);
}

void TachKeoController::OnReset(const ToyFinger&) { isMove = isPaint = false; }

void TachKeoController::ClearLines() {
  // Lowering isPaint here also means a finger still on the candy draws and scrapes nothing until
  // DalgonaTracer sees it leave and come back.
  pool_.clear();
  line = nullptr;
  isMove = isPaint = false;
}

void TachKeoController::update() {
  if (play->paused() || !isPaint) return;
  auto fingers = play->fingers();
  const eng::Camera* c = cam.get();
  if (fingers.empty() || !c) return;
  const ToyFinger& f = fingers[0];
  // Kept aside because the next assignment replaces all of posLine, while the line has to stay at
  // the template's depth.
  const float z = posLine.z;
  posLine = screenToPlane(*c, f.position).value_or(posLine);
  posLine.z = z;
  // A still finger adds no points, and a line at kLinePoints stops growing, yet the scraping below
  // goes on.
  if (eng::LineRenderer* lr = line.get(); lr && f.delta.sqrMagnitude() > 0 && lr->positionCount() < kLinePoints) {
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
        if (eng::GameObject* s = cc->split.get()) s->setActive(true);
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
  // An empty list means free, so the scene has to fill colliders before the first update or the
  // chunk drops at once.
  if (loose || !colliders.empty()) return;
  loose = true;
  // The chunk drops away through everything (a trigger), tipping out from the candy's middle.
  if (auto* c = getComponent<eng::Collider>()) c->setTrigger(true);
  if (auto* body = getComponent<eng::Rigidbody>()) {
    body->setKinematic(false);
    body->setUseGravity(true);
    // The scene leaves each chunk's transform at the candy's middle, so the way out comes from its
    // mesh's centre.
    const eng::Vec3 out = transform().rotation() * getComponent<eng::MeshRenderer>()->sharedMesh->bounds().center;
    // Normalizing gives each chunk the same outward push of 0.8, before the lift and the z push
    // are added.
    body->setVelocity(eng::Vec3{out.x, out.y, 0}.normalized() * 0.8f + eng::Vec3{0, 0.6f, -0.5f});
    body->setAngularVelocity({0.5f, 0.4f, out.x > 0 ? -1.2f : 1.2f});
  }
  if (play) {
    play->sfx(snap, {.volume = 0.9f, .pitch = 0.8f, .randomPitch = 0.15f});
    play->buzz();
    play->figures().add("cells");
  }
}

}  // namespace calmora
