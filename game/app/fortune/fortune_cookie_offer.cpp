/*
 * Decides when the hub offers a fortune cookie and trades a rewarded video for a message. The hub
 * reaches CheckFortuneCookies through a hook set in onCreate, and the offer opens only if each
 * condition there passes. Dismissing it stamps the time, which starts the pause before the next
 * offer. The reward stamps the time too, marks the day as used and swaps the offer for the cracked
 * cookie.
 */
#include "game/app/fortune/fortune_cookie_offer.h"

#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/ads/ads_controller.h"
#include "game/ads/mediation_controller.h"
#include "game/ads/native_ads_controller.h"
#include "game/app/fortune/pop_up_crack_enjoy.h"
#include "game/app/orv_calmora_controller.h"
#include "game/services/data_controller.h"
#include "game/services/remote_config_controller.h"
#include "game/services/tool_helper.h"

namespace calmora {
namespace {

// Goes through the hub when there is one, so that it handles the popup; otherwise the object is
// switched directly. A null popup is ignored.
void show(eng::GameObject* popup, bool on) {
  if (!popup) return;
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->showPopup(popup, on);
  else popup->setActive(on);
}

}  // namespace

void FortuneCookieOffer::onCreate() {
  eng::provideService(*this);
  // The hub service has to exist by now, as the hook is set only here.
  if (auto* hub = eng::service<OrvCalmoraController>()) {
    eng::Ref<FortuneCookieOffer> self(this);
    hub->parts.checkFortuneCookie = [self] {
      if (auto* f = self.get()) f->CheckFortuneCookies();
    };
  }
}

void FortuneCookieOffer::onDestroy() {
  eng::withdrawService(*this);
  if (auto* hub = eng::service<OrvCalmoraController>()) hub->parts.checkFortuneCookie = nullptr;
}

// The checks only read state, so the hub may call this as often as it likes; a failed check leaves
// everything as it was.
void FortuneCookieOffer::CheckFortuneCookies() {
  auto* hub = eng::service<OrvCalmoraController>();
  auto* rc = eng::service<RemoteConfigController>();
  auto* data = eng::service<DataController>();
  if (!hub || !rc || !data) return;
  if (hub->nameToySelect != "MENU") return;
  if (!rc->configAds.fortuneCookiesOn) return;
  if (auto* native = eng::service<NativeAdsController>(); native && native->isShowAd) return;
  if (!data->IsNewDay(data->gameData.fortuneCookiesDayReward)) return;
  double since = ToolHelper::ConvertToUnixTimeNow() - data->gameData.fortuneCookiesTimeStap;
  // Counts from the last dismissal or reward. With a stamp of 1000 and a wait of 60, a check at
  // 1059 stops here and one at 1060 goes on.
  if (since < rc->configAds.TimeCheckforNextFortune) return;
  if (iconVdCookies) iconVdCookies->gameObject().setActive(true);
  show(PopUpFortuneCookies.get(), true);
  if (auto* m = eng::service<MediationController>()) m->ShowNativeAd();
  rc->FASetEvent("ads_showed", {{"source", "FortuneCookies"}});
}

void FortuneCookieOffer::OnClickCloseFortuneCookies() {
  show(PopUpFortuneCookies.get(), false);
  // The native ad came up with the offer; left up, it would keep the banner away all visit.
  if (auto* m = eng::service<MediationController>()) m->HideNativeAd();
  // Restarts the pause measured in CheckFortuneCookies. The day is not marked as used, so the
  // offer can return today.
  if (auto* data = eng::service<DataController>()) data->gameData.fortuneCookiesTimeStap = ToolHelper::ConvertToUnixTimeNow();
}

void FortuneCookieOffer::OnClickShowVideoFortuneCookies() {
  auto* ads = eng::service<AdsController>();
  if (!ads) return;
  eng::Ref<FortuneCookieOffer> self(this);
  ads->ShowVideoReward(
      "FortuneCookies",
      [self] {
        // The reward can arrive after this component is gone, so the callback looks it up again
        // and does nothing if it is.
        auto* f = self.get();
        if (!f) return;
        show(f->PopUpFortuneCookies.get(), false);
        auto* data = eng::service<DataController>();
        if (data) data->gameData.fortuneCookiesTimeStap = ToolHelper::ConvertToUnixTimeNow();
        if (f->PopUpCrackEnjoy) show(&f->PopUpCrackEnjoy->gameObject(), true);
        // From here the IsNewDay check holds the offer back until another day.
        if (data) data->SetNewDayRewardFortune();
        std::string message = kEmptyMessage;
        // With no config or an empty list the message stays kEmptyMessage, and no random index is
        // drawn from zero entries.
        if (auto* rc = eng::service<RemoteConfigController>(); rc && !rc->fortuneCookiesDatas.empty()) {
          const auto& list = rc->fortuneCookiesDatas;
          message = list[static_cast<size_t>(eng::Random::global().range(0, static_cast<int>(list.size())))].message;
        }
        if (f->txtContentFortuneCookies) f->txtContentFortuneCookies->setText(message);
      },
      nullptr, "ads_viewed");
}

}  // namespace calmora
