#include "game/toys/food/lemonade/nuocchanh.h"

#include "engine/core/random.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/input/input_acceleration.h"

namespace calmora {

void NUOCCHANH::start() {
  homes_.clear();
  for (auto& g : cup) homes_.push_back(g ? g->transform().position() : eng::Vec3{});
  countToppings.assign(topping.size(), 0);
  index = 0;
  showGlass();
  if (DesignPicker* p = picker.get()) {
    eng::Ref<NUOCCHANH> self(this);
    p->canChoose = [self](int id) {
      const NUOCCHANH* n = self.get();
      return n && n->canAdd(id);
    };
  }
}

void NUOCCHANH::update() {
  if (play && !play->paused()) play->modelOfferByTime();
}

InputAcceleration* NUOCCHANH::rolling() const {
  eng::GameObject* glass = cupSp.get();
  if (!glass || glass->transform().childCount() < 2) return nullptr;
  return glass->transform().child(1)->gameObject().getComponent<InputAcceleration>();
}

void NUOCCHANH::park(size_t i) {
  eng::GameObject* o = topping[i].get();
  if (!o) return;
  // Put away out of sight, each in a place of its own, still in the physics world: switching a
  // body off and on again rebuilds it.
  const eng::Vec3 away{kParked.x + 3 * static_cast<float>(i), kParked.y, 0};
  o->transform().setPosition(away);
  if (auto* rb = o->getComponent<eng::Rigidbody2D>()) {
    rb->setPosition({away.x, away.y});
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(0);
  }
}

void NUOCCHANH::showGlass() {
  for (size_t i = 0; i < topping.size(); ++i) park(i);
  cupSp = nullptr;
  // The glass shown stands in its place; the others wait out of sight, for the same reason.
  for (size_t i = 0; i < cup.size(); ++i)
    if (eng::GameObject* g = cup[i].get()) {
      const bool shown = static_cast<int>(i) == index;
      if (i < homes_.size()) g->transform().setPosition(shown ? homes_[i] : homes_[i] + kParked);
      if (shown) cupSp = eng::Ref<eng::GameObject>(g);
    }
  if (InputAcceleration* tilt = rolling()) {
    const size_t n = index < static_cast<int>(holds.size()) ? static_cast<size_t>(holds[static_cast<size_t>(index)]) : 0;
    tilt->palle.assign(n, nullptr);
    if (tilt->drinkingStrawTp) tilt->drinkingStrawTp->setActive(true);
    tilt->Init(false);
  }
  if (play) play->figures().set("glass", index);
}

void NUOCCHANH::ChangeGlass() {
  if (cup.empty()) return;
  countToppings.assign(topping.size(), 0);
  index = (index + 1) % static_cast<int>(cup.size());
  showGlass();
  if (DesignPicker* p = picker.get()) p->ClearMarks();
  if (play) {
    play->sfx(swap, {.volume = 0.7f, .randomPitch = 0.08f});
    play->figures().add("glasses");
  }
}

void NUOCCHANH::PressGlass(const ToyFinger&) {
  if (play && play->paused()) return;
  ChangeGlass();
}

void NUOCCHANH::TopPing(int id) {
  if (DesignPicker* p = picker.get()) p->OnClickChooseItem(id);
}

bool NUOCCHANH::canAdd(int id) const {
  if (id < 0 || id >= static_cast<int>(topping.size()) || id >= static_cast<int>(countToppings.size())) return false;
  if (countToppings[static_cast<size_t>(id)] != 0) return false;
  const InputAcceleration* tilt = rolling();
  if (!tilt) return false;
  for (const auto& slot : tilt->palle)
    if (!slot) return true;
  return false;  // every slot taken: nothing more goes in
}

void NUOCCHANH::OnEarned(int id) {
  // The picker has recorded the unlock; a pick that no longer fits (the model offer's reward
  // for a topping already in, a full glass) adds nothing.
  if (!canAdd(id)) return;
  InputAcceleration* tilt = rolling();
  eng::GameObject* piece = topping[static_cast<size_t>(id)].get();
  eng::GameObject* glass = cupSp.get();
  if (!tilt || !piece || !glass) return;
  auto& rnd = eng::Random::global();
  // Dropped in from above the middle of the glass, turning a little as it falls.
  const eng::Vec3 drop = glass->transform().transformPoint({rnd.range(-0.3f, 0.3f), 1.2f, 0});
  piece->transform().setPosition(drop);
  piece->transform().setRotation(eng::Quat::identity());
  if (auto* rb = piece->getComponent<eng::Rigidbody2D>()) {
    rb->setPosition({drop.x, drop.y});
    rb->setRotation(0);
    rb->setVelocity({0, 0});
    rb->setAngularVelocity(rnd.range(-90.0f, 90.0f));
  }
  eng::GameObject& copy = *piece;
  for (auto& slot : tilt->palle)
    if (!slot) {
      slot = eng::Ref<eng::GameObject>(&copy);
      break;
    }
  countToppings[static_cast<size_t>(id)] = 1;
  if (id == kStraw && tilt->drinkingStrawTp) tilt->drinkingStrawTp->setActive(false);
  tilt->Init(false);
  if (play) {
    play->sfx(plop, {.volume = 0.8f, .randomPitch = 0.12f});
    play->figures().add("toppings");
  }
}

}  // namespace calmora
