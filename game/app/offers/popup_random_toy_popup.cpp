// The random-toy popup's scene content: a card with the suggested toy's icon, a play button and
// a close button.
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/hub_look.h"
#include "game/app/offers/popup_random_toy.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/utilities/popup_show.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {
namespace ui = eng::ui;
}  // namespace

// The component lives on a holder that stays active, while the card's parent below it is switched
// on and off. Hiding the popup therefore leaves the component's own object active, ready for the
// hub's hook to open it again.
PopupRandomToy& PopupRandomToy::Build(eng::Transform& popupCanvas, OrvCalmoraController& hub) {
  const auto& pal = theme::palette();
  auto& holder = ui::makeRect("RandomToy", popupCanvas);
  holder.stretchToParent();
  auto& random = holder.gameObject().addComponent<PopupRandomToy>();

  auto& card = look::popupCard("PopupRandomToy", holder.transform(), 860, 1000);
  card.gameObject().addComponent<PopupShow>();
  random.popup = card.transform().parent()->gameObject();
  // Its design place is high enough for the native panel below it.
  rect(card).setAnchoredPosition({0, 330});
  // Registered with its raised place already set: the hub copies the positions of registered cards
  // in its onCreate and returns to them while a native ad is loaded. From then on the hub moves
  // this card itself.
  hub.popupPosMoves.emplace_back(rect(card));

  auto& title = themed::makeLabel("Title", card.transform(), "Try something new?", theme::fonts().title, pal.ink,
                              ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(title), {0.5f, 1}, {0, -60}, {760, 90});
  auto& glow = ui::makeImage("Glow", card.transform(), pal.mint, eng::ui::shapes::circle());
  glow.raycastTarget = false;
  ui::placeAt(rect(glow), {0.5f, 1}, {0, -170}, {420, 420});
  // The shuffle icon is a stand-by picture that stays if no sprite matches the suggested toy.
  auto& icon = ui::makeImage("IconGame", card.transform(), eng::Color::white(), look::uiIcon("SHUFFLE"));
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  // Centred on the glow, whatever size the picture takes.
  ui::placeAt(rect(icon), {0.5f, 1}, {0, -380}, {360, 360}).setPivot({0.5f, 0.5f});
  random.iconGame = icon;
  auto& name = themed::makeLabel("NameToy", card.transform(), "", theme::fonts().heading, pal.ink,
                             ui::TextAnchor::MiddleCenter);
  // The caption starts 6 units below the glow, whose lower edge is at 170 + 420 = 590, and ends at
  // 596 + 64 = 660, just above the body text at 662.
  ui::placeAt(rect(name), {0.5f, 1}, {0, -596}, {720, 64});
  random.txtName = name;
  auto& body = themed::makeLabel("Body", card.transform(), "Picked just for you.", theme::fonts().body, pal.inkSoft,
                             ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(body), {0.5f, 1}, {0, -662}, {720, 50});  // clear of the Play button

  auto& play = themed::makeButton("BtnPlayRandomToy", card.transform(), "Play", theme::ButtonStyle::Primary);
  ui::placeAt(rect(play), {0.5f, 0}, {0, 140}, {560, theme::metrics().buttonHeight});
  // Play needs both listeners: the first opens the toy and hides the popup, and the second also
  // hides the native ad, which the first leaves alone.
  play.onClick.addWiredNoArgs(random, &PopupRandomToy::OnClickPlayGame);
  play.onClick.addWiredNoArgs(random, &PopupRandomToy::OnClickClose);
  auto& later = themed::makeButton("BtnCloseRandomToy", card.transform(), "Maybe later", theme::ButtonStyle::Quiet);
  ui::placeAt(rect(later), {0.5f, 0}, {0, 24}, {400, 100});
  later.onClick.addWiredNoArgs(random, &PopupRandomToy::OnClickClose);

  // Hidden at the end of building; Init is what shows it.
  random.popup->setActive(false);
  return random;
}

}  // namespace calmora
