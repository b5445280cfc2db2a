#include "game/toys/calm/petals/petal_manager.h"

#include "engine/core/random.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/layer_matrix.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_finger.h"
#include "game/toys/calm/petals/flower_manager.h"
#include "game/toys/common/toy_space.h"

#include <vector>

namespace calmora {
namespace {

// The collider drawn on top at a point: petals overlap near the middle and the player plucks
// the one they see, not whichever the physics lists first; the flower's heart covers them all.
eng::Collider2D* topAt(eng::Vec2 p) {
  static std::vector<eng::Collider2D*> found;
  eng::Physics2DWorld* w = eng::Physics2DWorld::current();
  if (!w || w->overlapPointAll(p, eng::kAllLayers, true, found) == 0) return nullptr;
  eng::Collider2D* best = nullptr;
  int bestOrder = 0;
  uint64_t bestMade = 0;
  for (eng::Collider2D* c : found) {
    auto* r = c->getComponent<eng::SpriteRenderer>();
    const int order = r ? r->sortingOrder : -1000;
    const uint64_t made = r ? r->creationOrder() : 0;
    if (!best || order > bestOrder || (order == bestOrder && made > bestMade)) best = c, bestOrder = order, bestMade = made;
  }
  return best;
}

}  // namespace

void PetalManager::start() {
  if (!col) col = getComponent<eng::Collider2D>();
  if (!rigid) rigid = getComponent<eng::Rigidbody2D>();
  if (!image) image = getComponent<eng::SpriteRenderer>();
}

bool PetalManager::attached() const {
  const eng::Rigidbody2D* b = rigid.get();
  return b && b->gravityScale() == 0;
}

void PetalManager::update() {
  if (!play || play->paused()) return;
  // A petal that fell far below the screen is parked there until the flower is shown again.
  if (eng::Rigidbody2D* b = rigid.get(); b && !attached() && !b->isKinematic() && b->position().y < kParkBelow) {
    b->setBodyType(eng::RigidbodyType2D::Kinematic);
    b->setVelocity({});
    b->setAngularVelocity(0);
  }
  eng::Camera* cam = eng::Camera::main();
  for (const ToyFinger& f : play->fingers()) {
    if (f.began && cam && attached()) {
      const auto at = screenToPlane(*cam, f.position);
      if (at && topAt({at->x, at->y}) == col.get()) pluck();
    }
    if (f.ended && !attached())
      if (eng::Rigidbody2D* b = rigid.get()) {
        b->setLinearDrag(0);
        b->setGravityScale(gravita);
      }
  }
}

void PetalManager::pluck() {
  FlowerManager* m = flowerManager.get();
  if (m) {
    ++m->torn;
    if (m->sound) play->sfx(m->sound, {.randomPitch = 0.1f});
  }
  if (eng::Rigidbody2D* b = rigid.get()) {
    b->setBodyType(eng::RigidbodyType2D::Dynamic);
    b->setGravityScale(gravita);
    // A little drag and a turn, so it flutters down like a petal rather than a stone.
    b->setLinearDrag(1.2f);
    b->setAngularVelocity(eng::Random::global().range(-90.0f, 90.0f));
  }
  if (eng::SpriteRenderer* r = image.get()) r->sortingOrder = -1;
  play->buzz();
  play->relax();
  play->figures().add("petals");
}

void PetalManager::onTriggerEnter2D(eng::Collider2D&) {
  if (attached()) return;
  if (FlowerManager* m = flowerManager.get(); m && indice >= 0 && indice < static_cast<int>(m->visible.size()))
    m->visible[static_cast<size_t>(indice)] = false;
}

}  // namespace calmora
