/*
 * Builds one catalogue grid inside a scroll page: a top-anchored rect under the page's content, a
 * vertical layout for the rows, and a TabToyPanel holding the row templates it will copy. No rows
 * are made here; they appear when the panel's Init(false) runs, and its fitHeight then sizes both
 * the rect and the scroll content. The favourites variant gets the plain row template and an empty
 * message, while the all-toys variant also gets the three ad templates and the header above the
 * grid.
 */
#include "game/app/catalogue/catalogue_install.h"

#include "engine/scene/templates.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ads/views/banner_ad_view.h"
#include "game/app/catalogue/catalogue_art.h"
#include "game/app/catalogue/catalogue_header.h"
#include "game/app/catalogue/catalogue_templates.h"
#include "game/app/catalogue/tab_toy_panel.h"
#include "game/app/hub_look.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;

// Shown in the favourites tab while it has no toys; kept out of the rows' layout.
eng::GameObject& emptyMessage(eng::Transform& panel) {
  const auto& pal = theme::palette();
  auto& box = ui::makeRect("MesNoToy", panel);
  // Left in, the panel's vertical layout would treat the message as a row and push the real rows
  // down.
  box.gameObject().addComponent<ui::LayoutElement>().ignoreLayout = true;
  box.setAnchors({0, 1}, {1, 1});
  box.setPivot({0.5f, 1});
  box.setSizeDelta({0, 700});
  box.setAnchoredPosition({0, -120});
  auto& halo = ui::makeImage("Halo", box.transform(), pal.accentSoft, eng::ui::shapes::circle());
  halo.raycastTarget = false;
  ui::placeAt(rect(halo), {0.5f, 1}, {0, 0}, {240, 240});
  auto& star = ui::makeImage("Star", halo.transform(), eng::Color::white(), catalogue::art::starOn());
  star.raycastTarget = false;
  star.preserveAspect = true;
  rect(star).setSizeDelta({140, 140});
  auto& title = themed::makeLabel("Title", box.transform(), "No favourites yet", theme::fonts().heading, pal.ink,
                              ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(title), {0.5f, 1}, {0, -290}, {860, 80});
  auto& body = themed::makeLabel("Body", box.transform(), "Tap the star on any toy\nto keep it here.",
                             theme::fonts().body, pal.inkSoft, ui::TextAnchor::UpperCenter);
  ui::placeAt(rect(body), {0.5f, 1}, {0, -390}, {860, 140});
  return box.gameObject();
}

}  // namespace

TabToyPanel& installToyPanel(const eng::ui::ScrollParts& page, bool isFavourite) {
  // Must come before the loads below, which look the row templates up by name; a second call
  // returns at once.
  catalogue::registerTemplates();
  // The scroll area fills its page; its rows are as wide as the page.
  ui::rectOf(page.view.gameObject()).stretchToParent();
  auto& rt = ui::makeRect(isFavourite ? "FavouritePanel" : "ToyPanel", page.content.transform());
  rt.setAnchors({0, 1}, {1, 1});
  rt.setPivot({0.5f, 1});
  rt.setAnchoredPosition({0, -12});
  // Zero width on stretched anchors means as wide as the content; the height is set later, from
  // the active rows.
  rt.setSizeDelta({0, 0});
  auto& layout = rt.gameObject().addComponent<ui::VerticalLayoutGroup>();
  layout.childControlWidth = true;
  layout.childForceExpandWidth = true;
  layout.childAlignment = ui::TextAnchor::UpperCenter;
  auto& panel = rt.gameObject().addComponent<TabToyPanel>();
  panel.isFavourite = isFavourite;
  // Scrolled to its end, the last row rests above the folded banner and its tab.
  panel.bottomMargin = BannerAdView::kFoldedReach + 24;
  panel.toyContainerPf = eng::Templates::load(catalogue::kToyContainer);
  if (isFavourite) {
    // Has to be created before any row: on a reset the favourites panel skips child 0 and destroys
    // the rest, apart from mesNoMatch.
    panel.mesNoToy = emptyMessage(rt.transform());
  } else {
    panel.nativeLeftPf = eng::Templates::load(catalogue::kNativeLeft);
    panel.NativeRightPf = eng::Templates::load(catalogue::kNativeRight);
    panel.nativeContainerPf = eng::Templates::load(catalogue::kNativeContainer);
    installAllToysHeader(page, panel);
  }
  return panel;
}

}  // namespace calmora
