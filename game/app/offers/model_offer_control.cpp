/*
 * Decides when to offer the player a locked model in return for a rewarded video, and runs the
 * popup for it. One check counts calls and the other adds up frame time; both pick a random locked
 * model and open the offer once the quota is met and isShowOffer allows it. ShowOffer pauses the
 * game, opens the panel after a delay and wires the watch button. A reward or a close goes through
 * ResetAfterOffer, which starts the cooldown that update counts down. idItemSelect carries the
 * chosen index from the check to the reward.
 */
#include "game/app/offers/model_offer_control.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/ads_controller.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/native_ads_controller.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/remote_config_controller.h"

namespace calmora {

void ModelOfferControl::onCreate() {
  eng::provideService(*this);
  // With the toy scene (the hub has already named the running toy): the first offer of a visit
  // does not wait for the cooldown.
  if (auto* rc = eng::service<RemoteConfigController>()) modelOfferData = rc->GetModelOfferData();
  idItemSelect = kNoModel;
  countDownRate = static_cast<float>(modelOfferData.Cooldown);
  isShowOffer = true;
}

void ModelOfferControl::onDestroy() { eng::withdrawService(*this); }

void ModelOfferControl::start() {
  auto* native = eng::service<NativeAdsController>();
  // The place is chosen once, at start; an ad that loads later does not move the panel from here.
  if (auto* r = popupPosNew.get()) r->setAnchoredPosition(native && native->IsLoadNativeAds ? kPosNative : kPosNoNative);
}

void ModelOfferControl::update() {
  // The timer runs only while offers are held back, and ResetAfterOffer is what clears both the
  // flag and the timer.
  if (isShowOffer) return;
  countDownRate += eng::Time::deltaTime();
  if (countDownRate >= static_cast<float>(modelOfferData.Cooldown)) isShowOffer = true;
}

// Counts the active locks, draws a number below that count, then walks to that lock. With locks
// active at 1, 3 and 4 and a draw of 1, index 1 uses up the draw and 3 is returned. Null entries
// are skipped, and -1 means nothing is locked.
int ModelOfferControl::PickLockedModel(const Locks& iconRewards) {
  int locked = 0;
  for (const auto& lock : iconRewards)
    if (lock && lock->activeSelf()) ++locked;
  if (locked == 0) return -1;
  int pick = eng::Random::global().range(0, locked);
  for (size_t i = 0; i < iconRewards.size(); ++i)
    if (iconRewards[i] && iconRewards[i]->activeSelf() && pick-- == 0) return static_cast<int>(i);
  return -1;
}

void ModelOfferControl::CheckModelOfferBuyCount(const Locks& iconRewards, std::function<void()> callBack,
                                                std::function<void(int)> callSs) {
  int pick = PickLockedModel(iconRewards);
  if (pick < 0) return;
  idItemSelect = pick;
  ++countIntQuota;
  // Calls still count during the cooldown, so the first one after it can open the offer. With a
  // quota of 3 the third call is the earliest.
  if (countIntQuota < modelOfferData.Quota_Model || !isShowOffer) return;
  if (callBack) callBack();
  ShowOffer(&iconModels, std::move(callSs));
}

void ModelOfferControl::CheckModelOfferBuyTime(const Locks& iconRewards, std::function<void()> callBack,
                                               std::function<void(int)> callSs, int isType) {
  int pick = PickLockedModel(iconRewards);
  if (pick < 0) return;
  if (!isQuota) countFQuota += eng::Time::deltaTime();
  // The time is cut to whole seconds, so 9.9 does not meet a quota of 10. isQuota stops the
  // counting and a second offer until the reset.
  if (static_cast<int>(countFQuota) < modelOfferData.Quota_Model || isQuota || !isShowOffer) return;
  idItemSelect = pick;
  isQuota = true;
  if (callBack) callBack();
  ShowOffer(isType == 0 ? &iconModels : isType == 1 ? &iconModelsType2 : nullptr, std::move(callSs));
}

void ModelOfferControl::setPaused(bool paused) {
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->isGamePause = paused;
}

void ModelOfferControl::ShowOffer(const std::vector<std::shared_ptr<eng::Sprite>>* pictures,
                                  std::function<void(int)> callSs) {
  setPaused(true);
  // Without a list, or with an index outside it, the icon keeps its previous picture.
  if (auto* img = iconOffer.get(); img && pictures && idItemSelect >= 0 &&
                                   idItemSelect < static_cast<int>(pictures->size()))
    img->setSprite((*pictures)[static_cast<size_t>(idItemSelect)]);
  // The delayed call and the button may run after this object is gone, so they hold a Ref and test
  // it.
  eng::Ref<ModelOfferControl> self(this);
  // The name lets HideOfferPanel cancel an opening that is still waiting.
  callLater("ShowOffer", kShowDelay, [self] {
    auto* s = self.get();
    if (!s) return;
    if (auto* hub = eng::service<OrvCalmoraController>()) hub->showPopup(s->offerPanel.get(), true);
    else if (auto* panel = s->offerPanel.get()) panel->setActive(true);
    if (auto* m = eng::service<MediationController>()) m->ShowNativeAd();
    if (auto* img = s->iconOffer.get()) {
      if (!s->isNoSetSize) img->setNativeSize();
      img->transform().setLocalScale({0, 0, 0});
      eng::tween::scale(img->transform(), s->valueScale, 0.2f);
    }
  });
  auto* hub = eng::service<OrvCalmoraController>();
  const std::string toy = hub ? hub->nameToySelect : std::string();
  if (auto* rc = eng::service<RemoteConfigController>()) rc->FASetEvent("ads_showed", {{"source", "modelOffer" + toy}});
  if (auto* watch = btnWatch.get()) {
    // Old listeners go first, or a click would also run the callbacks of earlier offers.
    watch->onClick.removeAllListeners();
    watch->onClick.addListener([self, toy, callSs = std::move(callSs)] {
      auto* ads = eng::service<AdsController>();
      if (!ads) return;
      ads->ShowVideoReward(
          "modelOffer" + toy,
          [self, callSs] {
            if (auto* s = self.get()) s->Rewarded(callSs);
          },
          nullptr, "ads_viewed");
    });
  }
}

void ModelOfferControl::Rewarded(std::function<void(int)> callSs) {
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->showPopup(offerPanel.get(), false);
  else if (auto* panel = offerPanel.get()) panel->setActive(false);
  // The reset unpauses the game before the callback runs and leaves idItemSelect alone, so the
  // index is still valid below.
  ResetAfterOffer();
  if (callSs) callSs(idItemSelect);
}

void ModelOfferControl::OnClickCloseOffer() { ResetAfterOffer(); }

void ModelOfferControl::ResetAfterOffer() {
  setPaused(false);
  countFQuota = 0;
  countIntQuota = 0;
  countDownRate = 0;
  isQuota = false;
  isShowOffer = false;
  if (auto* m = eng::service<MediationController>()) m->HideNativeAd();
}

void ModelOfferControl::HideOfferPanel() {
  // Cancelling comes first, as a waiting call would otherwise open the panel again after it is
  // hidden.
  cancelCalls("ShowOffer");
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->showPopup(offerPanel.get(), false);
  else if (auto* panel = offerPanel.get()) panel->setActive(false);
}

}  // namespace calmora
