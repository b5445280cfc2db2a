/*
 * Asks for update information at start and, when an offer arrives, fills a panel with its version,
 * message and buttons and shows it. A failed request is only logged and leaves the panel as it
 * was. buildUpdatePanel() creates the panel hidden and puts the controller on the surrounding
 * canvas, so hiding the panel does not disable the controller that has to show it.
 */
#include "game/app/zrk_controller.h"

#include "engine/core/log.h"
#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/hub_look.h"
#include "game/sdk/update_info.h"
#include "game/sdk/zrk_app.h"
#include "game/ui/widgets.h"

namespace calmora {

void ZRKController::start() {
  // The reply may come after this component is destroyed. The Ref then tests false and the offer
  // is dropped, where a captured `this` would dangle.
  eng::Ref<ZRKController> self(this);
  ZRKApp::GetUpdate(
      "en",
      [self](const UpdateInfo& data) {
        if (self) self->ShowUpdate(data);
      },
      [](int64_t, const std::string& error) { eng::log::error("ZRKApp.GetUpdate Error: {}", error); });
}

void ZRKController::ShowUpdate(const UpdateInfo& data) {
  eng::log::info("Update offered: version {}{}", data.version, data.forceUpdate == 1 ? " (forced)" : "");
  if (txtMes) txtMes->setText(data.message);
  if (txtVer) txtVer->setText("New Version \n" + data.version);
  eng::Ref<ZRKController> self(this);
  if (btnSkipUpdate) {
    // Listeners from an earlier offer are cleared first; otherwise a second ShowUpdate() would
    // stack them, and one press on the update button would open a link for each offer.
    btnSkipUpdate->onClick.removeAllListeners();
    btnSkipUpdate->onClick.addListener([self] {
      if (self && self->panelUpdateGame) self->panelUpdateGame->setActive(false);
    });
  }
  if (btnOkUpdate) {
    // The link is copied into the listener because `data` is only a reference, and the press comes
    // long after this call has ended.
    btnOkUpdate->onClick.removeAllListeners();
    // The panel stays: coming back from the store shows it again.
    btnOkUpdate->onClick.addListener([link = data.link] { eng::currentPlatform().openUrl(link); });
  }
  if (panelUpdateGame) panelUpdateGame->setActive(true);
  // Only 0 and 1 are acted on: 0 shows the skip button and 1 hides it, leaving the player no way
  // to dismiss the panel here. With another value the button stays as the last offer left it.
  if (btnSkipUpdate && data.forceUpdate == 0) btnSkipUpdate->gameObject().setActive(true);
  if (btnSkipUpdate && data.forceUpdate == 1) btnSkipUpdate->gameObject().setActive(false);
}

ZRKController& buildUpdatePanel(eng::Transform& root) {
  namespace ui = eng::ui;
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  // Lower than the 70 of the frame-rate label's canvas, so that label stays on top of this panel.
  o.sortingOrder = 25;
  o.match = 0.0f;
  auto& canvas = ui::makeCanvas("UpdateGame", o, &root);
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  auto& controller = canvas.gameObject().addComponent<ZRKController>();
  auto& card = look::popupCard("PanelUpdateGame", canvas.transform(), 860, 900);
  auto& ver = themed::makeLabel("TxtVer", card.transform(), "", theme::fonts().title, pal.ink);
  ui::placeAt(ui::rectOf(ver.gameObject()), {0.5f, 1}, {0, -130}, {760, 180});
  auto& mes = themed::makeLabel("TxtMes", card.transform(), "", theme::fonts().body, pal.inkSoft);
  ui::placeAt(ui::rectOf(mes.gameObject()), {0.5f, 1}, {0, -360}, {720, 240});
  auto& ok = themed::makeButton("BtnOkUpdate", card.transform(), "Update");
  ui::placeAt(ui::rectOf(ok.gameObject()), {0.5f, 0}, {0, 250}, {620, theme::metrics().buttonHeight});
  auto& skip = themed::makeButton("BtnSkipUpdate", card.transform(), "Later", theme::ButtonStyle::Quiet);
  ui::placeAt(ui::rectOf(skip.gameObject()), {0.5f, 0}, {0, 110}, {620, theme::metrics().buttonHeight});
  // The parent of the card is the whole popup, so showing and hiding it takes along whatever
  // surrounds the card.
  controller.panelUpdateGame = card.transform().parent()->gameObject();
  controller.txtVer = ver;
  controller.txtMes = mes;
  controller.btnOkUpdate = ok;
  controller.btnSkipUpdate = skip;
  controller.panelUpdateGame->setActive(false);
  return controller;
}

}  // namespace calmora
