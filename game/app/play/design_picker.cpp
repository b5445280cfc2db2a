/*
 * Turns a press on a design into a choice, either at once or after a rewarded video. Every choice
 * ends in OnEarned, whether it comes from Init, a free press, a video or a model offer, so the
 * toy's action, the badge, the marks and the stored unlock stay in step. The lock state is read
 * from the badge itself: an active badge means locked.
 */
#include "game/app/play/design_picker.h"

#include "engine/ui/image.h"
#include "game/ads/ads_controller.h"
#include "game/app/orv_calmora_controller.h"

namespace calmora {
namespace {

// Climbs from the badge to its button and takes child 1, so the badge must be a direct child of
// the button. Gives null when that layout is missing.
eng::ui::Image* markOf(eng::GameObject* badge) {
  if (!badge) return nullptr;
  eng::Transform* button = badge->transform().parent();
  if (!button || button->childCount() < 2) return nullptr;
  return button->child(1)->gameObject().getComponent<eng::ui::Image>();
}

}  // namespace

DesignPicker::ModelOffer& DesignPicker::modelOffer() {
  // One offer shared by all pickers, made on first use.
  static ModelOffer m;
  return m;
}

void DesignPicker::start() {
  if (initOnStart) Init();
  if (auto& offer = modelOffer(); offer.prepare) offer.prepare();
}

void DesignPicker::Init() {
  auto* hub = eng::service<OrvCalmoraController>();
  // Badges are only hidden here, not shown again, so a design's badge must start active if it is
  // to be locked.
  for (size_t i = 0; i < iconRewards.size(); ++i)
    if (hub && hub->GetItemSkinReward(static_cast<int>(i), mode))
      if (auto* badge = iconRewards[i].get()) badge->setActive(false);
  if (chooseFirst)
    OnClickChooseItem(0);
  else
    ClearMarks();
}

void DesignPicker::ClearMarks() {
  for (auto& badge : iconRewards)
    if (auto* mark = markOf(badge.get())) mark->setColor(DesignPicker::kMarkOther);
}

bool DesignPicker::isLocked(int id) const {
  // Design 0 and ids outside the list count as unlocked.
  if (id <= 0 || id >= static_cast<int>(iconRewards.size())) return false;
  eng::GameObject* badge = iconRewards[static_cast<size_t>(id)].get();
  return badge && badge->activeSelf();
}

void DesignPicker::OnClickChooseItem(int id) {
  if (canChoose && !canChoose(id)) return;
  if (!isLocked(id)) {
    OnEarned(id);
    return;
  }
  auto* hub = eng::service<OrvCalmoraController>();
  auto* ads = eng::service<AdsController>();
  if (!hub || !ads) return;
  eng::Ref<DesignPicker> self(this);
  // The reward name counts from 1: id 2 in a toy named POPIT asks for POPIT_3. The Ref lets a
  // reward that arrives after the picker is gone do nothing.
  ads->ShowVideoReward(
      hub->nameToySelect + "_" + std::to_string(id + 1),
      [self, id] {
        if (auto* p = self.get()) p->OnEarned(id);
      },
      nullptr, nameEvent);
}

void DesignPicker::OnEarned(int id) {
  // Set before the event, so a handler that reads selected() gets the new id.
  selected_ = id;
  onEarned.invoke(id);
  if (id >= 0 && id < static_cast<int>(iconRewards.size()))
    if (auto* badge = iconRewards[static_cast<size_t>(id)].get()) badge->setActive(false);
  // All marks are reset first; doing it after the next step would wipe the chosen one.
  ClearMarks();
  if (id >= 0 && id < static_cast<int>(iconRewards.size()))
    if (auto* mark = markOf(iconRewards[static_cast<size_t>(id)].get())) mark->setColor(DesignPicker::kMarkChosen);
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->SetItemSkinReward(id, mode);
}

namespace {

// The reward's way back to the picker, by its slot: trivially copyable, so the function object
// made from it at every check holds it inline instead of on the heap.
struct EarnedBySlot {
  eng::SlotId slot;
  void operator()(int id) const {
    if (auto* p = dynamic_cast<DesignPicker*>(eng::detail::resolveComponent(slot))) p->OnEarned(id);
  }
};

}  // namespace

void DesignPicker::CheckModelOfferBuyCount(std::function<void()> callBack) {
  auto& offer = modelOffer();
  // Without an installed offer callBack is dropped uncalled, so a toy must not wait for it.
  if (!offer.byCount) return;
  offer.byCount(iconRewards, std::move(callBack), EarnedBySlot{eng::Ref<DesignPicker>(this).id()});
}

void DesignPicker::CheckModelOfferBuyTime(std::function<void()> callBack, int isType) {
  auto& offer = modelOffer();
  if (!offer.byTime) return;
  offer.byTime(iconRewards, std::move(callBack), EarnedBySlot{eng::Ref<DesignPicker>(this).id()}, isType);
}

}  // namespace calmora
