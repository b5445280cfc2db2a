#include "game/app/offers/hub_offers.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/ads/views/ads_hub.h"
#include "game/ads/views/native_slot_view.h"
#include "game/app/carousel/carousel_builder.h"
#include "game/app/carousel/carousel_report.h"
#include "game/app/catalogue/catalogue_templates.h"
#include "game/app/controller.h"
#include "game/app/offers/model_offer_control.h"
#include "game/app/offers/native_ad_hosts.h"
#include "game/app/offers/popup_random_toy.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/design_picker.h"
#include "game/app/utilities/find_cam_canvas.h"

namespace calmora {
namespace {

// Where a popup's card sits while a native ad is loaded: clear of the panel at the bottom.
constexpr eng::Vec2 kAboveNativePanel{0, 330};

// The running toy's offer; a toy scene without one of its own gets one, showing the pictures of
// the picker's designs (each lock badge sits on its design's button, beside its "Picture"). A toy
// with two lists (isType 0 and 1) has each list's pictures taken from its own picker.
ModelOfferControl* builtOfferOfRunningToy() {
  ModelOfferControl* offer = eng::service<ModelOfferControl>();
  if (offer) return offer;
  auto* launcher = eng::service<Controller>();
  eng::GameObject* scene = launcher ? launcher->scenaAttiva.get() : nullptr;
  return scene ? &ModelOfferControl::Build(scene->transform()) : nullptr;
}

ModelOfferControl* offerOfRunningToy(const DesignPicker::Badges& locks, int isType = 0) {
  ModelOfferControl* offer = builtOfferOfRunningToy();
  if (!offer) return nullptr;
  auto& pictures = isType == 1 ? offer->iconModelsType2 : offer->iconModels;
  if (pictures.empty())
    for (const auto& lock : locks) {
      eng::Transform* design = lock ? lock->transform().parent() : nullptr;
      eng::Transform* picture = design ? design->find("Picture") : nullptr;
      auto* img = picture ? picture->gameObject().getComponent<eng::ui::Image>() : nullptr;
      pictures.push_back(img ? img->sprite() : nullptr);
    }
  return offer;
}

}  // namespace

void bootOffers(eng::Engine& engine) {
  addCarouselReport(engine);
  catalogue::setNativeSlotFiller([](eng::GameObject& slot, catalogue::NativeSlotKind) {
    auto& view = NativeSlotView::Build(slot.transform(), eng::ui::rectOf(slot).sizeDelta());
    eng::ui::rectOf(view.gameObject()).stretchToParent();
  });
  auto& offer = DesignPicker::modelOffer();
  offer.byCount = [](const DesignPicker::Badges& locks, std::function<void()> callBack,
                     std::function<void(int)> callSs) {
    if (auto* o = offerOfRunningToy(locks)) o->CheckModelOfferBuyCount(locks, std::move(callBack), std::move(callSs));
  };
  offer.byTime = [](const DesignPicker::Badges& locks, std::function<void()> callBack, std::function<void(int)> callSs,
                    int isType) {
    if (auto* o = offerOfRunningToy(locks, isType)) o->CheckModelOfferBuyTime(locks, std::move(callBack), std::move(callSs), isType);
  };
  offer.prepare = [] { builtOfferOfRunningToy(); };
}

void buildHubOffers(eng::GameObject& root, eng::GameObject& services, eng::Camera& camera, OrvCalmoraController& hub) {
  if (auto* menuCanvas = root.transform().find("Menu/MenuCanvas")) {
    if (auto* c = menuCanvas->gameObject().getComponent<eng::ui::Canvas>()) FindCamCanvas::Attach(*c, camera);
    buildFeatureCarousel(*menuCanvas);
  }
  buildAdsViews(root.transform(), services);
  auto* popups = root.transform().find("Popups");
  if (!popups) return;
  auto& random = PopupRandomToy::Build(*popups, hub);
  auto& hosts = popups->gameObject().addComponent<NativeAdHosts>();
  hosts.hosts.push_back(random.popup);
  // The others move up while a native ad is loaded (the random toy's card already does).
  for (const char* name : {"PopUpSetting", "PopUpFortuneCookies"}) {
    eng::Transform* popup = popups->find(name);
    eng::Transform* card = popup ? popup->find("Card") : nullptr;
    if (!card) continue;
    auto& r = eng::ui::rectOf(card->gameObject());
    r.setAnchoredPosition(kAboveNativePanel);
    hub.popupPosMoves.emplace_back(&r);
    // The host is the popup object and not its card, since NativeAdHosts watches whether the popup
    // as a whole is active.
    hosts.hosts.emplace_back(&popup->gameObject());
  }
}

}  // namespace calmora
