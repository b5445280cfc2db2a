/*
 * Builds the popup's card once and hands the hub the two things it needs later: the watch button
 * and the object to show or hide. Nothing here decides when the popup opens.
 */
#include "game/app/play/continue_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/hub_look.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/relax_art.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;

}  // namespace

void buildContinuePopup(eng::Transform& popupsCanvas, OrvCalmoraController& hub) {
  const auto& pal = theme::palette();
  auto& card = look::popupCard("PopUpContinueToyVideo", popupsCanvas, 860, 1000);
  auto& halo = ui::makeImage("Halo", card.transform(), pal.accentSoft, eng::ui::shapes::circle());
  // The pictures and the halo are decoration, so they are kept from taking touches.
  halo.raycastTarget = false;
  ui::placeAt(rect(halo), {0.5f, 1}, {0, -70}, {280, 280});
  // Index 4 needs a list of at least five faces.
  auto& face = ui::makeImage("Face", halo.transform(), eng::Color::white(), relax_art::faces()[4]);
  face.raycastTarget = false;
  rect(face).setSizeDelta({200, 200});
  auto& heart = ui::makeImage("Heart", halo.transform(), eng::Color::white(), relax_art::heart());
  heart.raycastTarget = false;
  ui::placeAt(rect(heart), {1, 1}, {-4, -4}, {84, 84});

  auto& title = themed::makeLabel("Title", card.transform(), "Enjoying it?", theme::fonts().title, pal.ink,
                              ui::TextAnchor::MiddleCenter);
  // Title and body are anchored to the card's top edge and the buttons to its bottom edge, so a
  // change of the card's height alters only the gap between the two groups.
  ui::placeAt(rect(title), {0.5f, 1}, {0, -380}, {760, 90});
  auto& body = themed::makeLabel("Body", card.transform(), "Watch a short video\nto keep playing.",
                             theme::fonts().body, pal.inkSoft, ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(body), {0.5f, 1}, {0, -500}, {760, 130});

  // The watch button's action is set each time the popup opens.
  auto& watch = themed::makeButton("BtnContinue", card.transform(), "Keep playing");
  ui::placeAt(rect(watch), {0.5f, 0}, {0, 200}, {620, theme::metrics().buttonHeight});
  // Moves the label 36 to the right to leave room for the video sign at the button's left end.
  if (auto* label = watch.transform().find("Label")) ui::rectOf(label->gameObject()).setAnchoredPosition({36, 0});
  auto& video = ui::makeImage("IconVideo", watch.transform(), eng::Color::white(), look::uiIcon("VIDEO"));
  video.raycastTarget = false;
  ui::placeAt(rect(video), {0, 0.5f}, {70, 0}, {60, 60});
  // With no icon the white image is made fully transparent, so no blank block shows beside the
  // label.
  if (!video.sprite()) video.setColor(eng::Color::clear());
  hub.btnContinue = watch;

  auto& back = themed::makeButton("BtnContinueBack", card.transform(), "Back to menu", theme::ButtonStyle::Quiet);
  ui::placeAt(rect(back), {0.5f, 0}, {0, 60}, {620, theme::metrics().buttonHeight});
  back.onClick.addWiredNoArgs(hub, &OrvCalmoraController::BackMenuFromToy);

  // The hub gets the card's parent, not the card, so switching it also covers whatever else sits
  // under that parent. It starts hidden.
  hub.PopUpContinueToyVideo = card.transform().parent()->gameObject();
  hub.PopUpContinueToyVideo->setActive(false);
}

}  // namespace calmora
