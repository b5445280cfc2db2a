// The offer popup's scene content: a card with the offered model's picture, a watch button and
// a close button, on its own canvas over the toy.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/hub_look.h"
#include "game/app/offers/model_offer_control.h"
#include "game/app/utilities/popup_show.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {
namespace ui = eng::ui;
}  // namespace

// The component sits on the canvas object, while the part that is shown and hidden is a child of
// it. The component's own object therefore stays active when the offer is hidden, and the returned
// reference is to a component owned by that object.
ModelOfferControl& ModelOfferControl::Build(eng::Transform& parent) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 20;  // with the hub's popups, under the native panel
  o.match = 0;
  auto& canvas = ui::makeCanvas("ModelOfferCanvas", o, &parent);
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  auto& offer = canvas.gameObject().addComponent<ModelOfferControl>();

  auto& card = look::popupCard("PopupModelOffer", canvas.transform(), 860, 1000);
  card.gameObject().addComponent<PopupShow>();
  // The card's parent is what gets switched on and off, so the card and whatever else lies under
  // that parent go away together.
  offer.offerPanel = card.transform().parent()->gameObject();
  offer.popupPosNew = rect(card);

  auto& title = themed::makeLabel("Title", card.transform(), "A new design for you", theme::fonts().title, pal.ink,
                              ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(title), {0.5f, 1}, {0, -60}, {760, 90});
  auto& glow = ui::makeImage("Glow", card.transform(), pal.butter, eng::ui::shapes::circle());
  // Decoration takes no raycasts, so it cannot catch a press meant for the controls.
  glow.raycastTarget = false;
  // Hung by its top edge 170 below the card's top and 420 tall, the glow has its centre at 170 +
  // 210 = 380, which is the offset the picture uses below.
  ui::placeAt(rect(glow), {0.5f, 1}, {0, -170}, {420, 420});
  auto& pic = ui::makeImage("IconOffer", card.transform(), eng::Color::white(), nullptr);
  pic.preserveAspect = true;
  pic.raycastTarget = false;
  // Centred on the glow, whatever size the picture takes.
  ui::placeAt(rect(pic), {0.5f, 1}, {0, -380}, {360, 360}).setPivot({0.5f, 0.5f});
  offer.iconOffer = pic;
  auto& body = themed::makeLabel("Body", card.transform(), "Watch a short video to unlock it for today.",
                             theme::fonts().body, pal.inkSoft, ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(body), {0.5f, 1}, {0, -620}, {720, 90});

  auto& watch = themed::makeButton("BtnWatchOffer", card.transform(), "Watch video", theme::ButtonStyle::Primary);
  ui::placeAt(rect(watch), {0.5f, 0}, {0, 150}, {560, theme::metrics().buttonHeight});
  if (auto video = look::uiIcon("VIDEO")) {
    auto& icon = ui::makeImage("Icon", watch.transform(), eng::Color::white(), video);
    icon.raycastTarget = false;
    ui::placeAt(rect(icon), {0, 0.5f}, {40, 0}, {64, 64});
  }
  // No listener is added to the watch button here; the component only receives the reference.
  offer.btnWatch = watch;
  auto& later = themed::makeButton("BtnCloseOffer", card.transform(), "No thanks", theme::ButtonStyle::Quiet);
  // The button reaches from 30 to 130 above the card's bottom, which leaves 20 units under the
  // watch button at 150.
  ui::placeAt(rect(later), {0.5f, 0}, {0, 30}, {400, 100});
  // Two listeners share this press: this one covers only the panel, the next one the rest of
  // closing the offer.
  later.onClick.addWiredNoArgs(offer, &ModelOfferControl::HideOfferPanel);
  later.onClick.addWiredNoArgs(offer, &ModelOfferControl::OnClickCloseOffer);

  offer.offerPanel->setActive(false);
  return offer;
}

}  // namespace calmora
