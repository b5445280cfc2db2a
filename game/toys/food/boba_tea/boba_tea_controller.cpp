/*
 * Runs a cup of boba tea from pour to finished serving, mostly through countdowns. OnEarnedCup
 * swaps the tea's materials and calls InitGame, which clears the toppings and starts the pour;
 * update() raises the water, and when the pour ends isRotateWater lets postUpdate() level the tea
 * against the tilt. Toppings are admitted by CanAddTopping, created by OnEarnedTopping, pushed by
 * physicsUpdate() and removed by Swallow. CompleteTea closes the serving until the next InitGame.
 */
#include "game/toys/food/boba_tea/boba_tea_controller.h"

#include "engine/core/random.h"
#include "engine/input/input.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/boba_tea/water_bobatea.h"

#include <algorithm>
#include <functional>
#include <cmath>

namespace calmora {
namespace {

// Counts the reward badges now showing; a null picker or badge adds nothing.
int activeBadges(const DesignPicker* p) {
  if (!p) return 0;
  int n = 0;
  for (const auto& b : p->iconRewards) n += b && b->activeSelf();
  return n;
}

// Quick at first, then slowing to rest: 0.5 gives 0.75, while 0 and 1 stay as they are.
float easeOut(float t) { return 1 - (1 - t) * (1 - t); }

}  // namespace

void BobaTeaController::start() {
  if (DesignPicker* t = toppingPicker.get()) {
    eng::Ref<BobaTeaController> self(this);
    t->canChoose = [self](int id) { return self && self->CanAddTopping(id); };
  }
  if (eng::GameObject* n = fullNotice.get()) n->setActive(false);
}

void BobaTeaController::InitGame() {
  for (auto& t : topPingRigids)
    if (eng::Rigidbody2D* b = t.get()) world().destroy(b->gameObject());
  topPingRigids.clear();
  countTopping = 0;
  completed_ = false;
  if (play) play->stopSharedEffects();
  if (eng::GameObject* b = btnReset.get()) b->setActive(false);
  if (eng::Transform* pivot = waterRotate.get()) {
    pivot->setLocalEulerAngles({0, 0, 0});
    if (pivot->childCount() > 0) pivot->child(0)->setLocalPosition({0, waterStart, 0});
  }
  // The tilt must wait: update() turns this on again once the pour is over.
  isRotateWater = false;
  // The pour fills the cup over the pour's own length.
  fillLength_ = clipInitWater ? std::max(0.5f, static_cast<float>(clipInitWater->lengthSeconds())) : 2;
  // The length is at least half a second, so update() can divide by it.
  fillLeft_ = fillLength_;
  fillFrom_ = waterStart;
  if (play) play->sfx(clipInitWater);
}

// The materials change only for an id in range; the figure and the fresh pour follow either way.
void BobaTeaController::OnEarnedCup(int id) {
  if (id >= 0 && id < static_cast<int>(bGBobaTeas.size())) {
    if (eng::MeshRenderer* s = waterSurface.get()) s->setSharedMaterial(bGBobaTeas[static_cast<size_t>(id)].waterSurface);
    if (eng::MeshRenderer* b = inWater.get()) b->setSharedMaterial(bGBobaTeas[static_cast<size_t>(id)].inWater);
  }
  if (play) play->figures().set("cup", id);
  InitGame();
}

// Asked by the topping picker before a choice. A full cup refuses and shows the notice; during the
// short lock after a spawn it refuses silently.
bool BobaTeaController::CanAddTopping(int) {
  if (countTopping >= toppingMax) {
    showNotice();
    return false;
  }
  return !isToppingSpawn;
}

void BobaTeaController::OnEarnedTopping(int id) {
  if (id < 0 || id >= static_cast<int>(toppingPfs.size())) return;
  eng::GameObject* source = toppingPfs[static_cast<size_t>(id)].get();
  if (!source) return;
  if (play) {
    play->sfx(clipToppingInit, {.randomPitch = 0.12f});
    play->figures().add("toppings");
  }
  SetTopping(1);
  const eng::Vec3 at = posSpawnTopping ? posSpawnTopping->position() : eng::Vec3{};
  auto& t = world().instantiate(*source, at, eng::Quat::identity(), &transform());
  t.setActive(true);
  if (auto* b = t.getComponent<eng::Rigidbody2D>()) {
    // Scattered up to 0.3 to either side, so toppings don't all drop in one column.
    b->setPosition({at.x + eng::Random::global().range(-0.3f, 0.3f), at.y});
    topPingRigids.emplace_back(b);
  }
  isToppingSpawn = true;
  spawnLeft_ = kSpawnLock;
}

void BobaTeaController::SetTopping(int count) { countTopping = std::max(0, countTopping + count); }

void BobaTeaController::Swallow(eng::Rigidbody2D& topping) {
  SetTopping(-1);
  // Drops this topping and any reference already dead. The object is destroyed last because its
  // address is compared here.
  std::erase_if(topPingRigids, [&](const eng::Ref<eng::Rigidbody2D>& r) { return r.get() == &topping || !r; });
  if (play) play->figures().add("swallowed");
  world().destroy(topping.gameObject());
}

// Counts one serving per fill: completed_ turns repeated calls away until InitGame clears it.
void BobaTeaController::CompleteTea() {
  if (completed_) return;
  completed_ = true;
  isRotateWater = false;
  if (play) {
    play->sfx(clipComplete);
    play->figures().add("servings");
  }
  if (eng::GameObject* b = btnReset.get()) b->setActive(true);
}

void BobaTeaController::showNotice() {
  eng::GameObject* n = fullNotice.get();
  if (!n) return;
  n->setActive(true);
  noticeLeft_ = kNoticeSeconds;
}

// Prefers the list that has badges. With badges on both, or on neither, the flip decides: on both,
// 1 means cups and 0 toppings; on neither, 1 means toppings and 0 cups.
bool BobaTeaController::offerCups(int flip) const {
  if (flip == 1) return activeBadges(cupPicker.get()) > 0;
  return activeBadges(toppingPicker.get()) == 0;
}

void BobaTeaController::update() {
  const bool held = play && play->paused();
  const float dt = eng::Time::deltaTime();
  if (!held) {
    // The spawn lock, the pour and the offer all stand still while the toy is paused.
    if (spawnLeft_ > 0 && (spawnLeft_ -= dt) <= 0) isToppingSpawn = false;
    if (fillLeft_ > 0) {
      fillLeft_ = std::max(0.0f, fillLeft_ - dt);
      if (eng::Transform* pivot = waterRotate.get(); pivot && pivot->childCount() > 0) {
        const float t = easeOut(1 - fillLeft_ / fillLength_);
        pivot->child(0)->setLocalPosition({0, fillFrom_ + (waterSizeY - fillFrom_) * t, 0});
      }
      if (fillLeft_ <= 0) isRotateWater = true;
    }
    // The model offer, from one list or the other by a coin flip each frame.
    if (countTopping < toppingMax) {
      const bool cups = offerCups(eng::Random::global().range(0, 2));
      // The offer's picture: a cup at 0.55 of its size, a topping at 1.
      ToyPlay* tp = play;
      std::function<void()> scale;
      if (cups) scale = [tp] { tp->setOfferIconScale(0.55f); };
      else scale = [tp] { tp->setOfferIconScale(1); };
      if (DesignPicker* p = (cups ? cupPicker : toppingPicker).get()) p->CheckModelOfferBuyTime(std::move(scale), cups ? 0 : 1);
    }
  }
  // The notice fades over 1.5 s and rises 150 over the first second, then goes.
  if (noticeLeft_ > 0) {
    // Outside the pause check, so the notice still fades and goes while the toy is paused.
    noticeLeft_ -= dt;
    if (eng::GameObject* n = fullNotice.get()) {
      const float t = 1 - std::max(0.0f, noticeLeft_) / kNoticeSeconds;
      if (auto* g = n->getComponentInChildren<eng::ui::CanvasGroup>()) g->setAlpha(1 - t);
      if (n->transform().childCount() > 0)
        if (auto* rt = n->transform().child(0)->gameObject().getComponent<eng::ui::RectTransform>())
          rt->setAnchoredPosition({0, 150 * easeOut(std::min(1.0f, t * kNoticeSeconds))});
      if (noticeLeft_ <= 0) n->setActive(false);
    }
  }
}

void BobaTeaController::postUpdate() {
  // The tea turns toward level under the tilt; a phone lying flat (hardly any pull across the
  // screen) leaves it as it is.
  if (!isRotateWater || (play && play->paused())) return;
  eng::Transform* pivot = waterRotate.get();
  if (!pivot) return;
  const eng::Vec3 a = eng::Input::acceleration();
  if (eng::Vec2{a.x, a.y}.length() < 0.2f) return;
  // The angle of the pull away from straight down: (0, -1) gives 0 degrees and (1, 0) gives 90.
  const float target = std::atan2(a.x, -a.y) * 57.29578f;
  const float current = pivot->localEulerAngles().z;
  // Takes the shorter way round: from 350 to 10 the difference of -340 becomes +20.
  const float delta = std::remainder(target - current, 360.0f);
  // Held to 1, so a slow frame lands on the target rather than swinging past it.
  const float step = std::clamp(eng::Time::deltaTime() * rotationSpeed, 0.0f, 1.0f);
  pivot->setLocalEulerAngles({0, 0, current + delta * step});
}

void BobaTeaController::physicsUpdate() {
  if (play && play->paused()) return;
  const eng::Vec3 a = eng::Input::acceleration();
  eng::Vec2 d{a.x, a.y};
  // Too small a pull has no usable direction, and dividing by its length would blow up.
  if (d.length() < 1e-4f) return;
  // Only the direction is kept, so a slight tilt pushes the toppings as hard as a steep one, with
  // forceRb setting the strength.
  d = d * (1 / d.length());
  for (auto& t : topPingRigids)
    if (eng::Rigidbody2D* b = t.get()) b->addForce(d * forceRb);
}

}  // namespace calmora
