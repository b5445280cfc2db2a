/*
 * Shows the local network's collapsible banner by polling it once a frame; the network never calls
 * the view. update reads the banner's state, fills in the texts and pictures when a different
 * banner object appears, and touches the layout only when something visible has changed. A tap on
 * the tab alters the banner alone, and the next update draws the result. An open toy overrides
 * both: it folds the banner, hides the tab and blocks the toggle.
 */
#include "game/ads/views/banner_ad_view.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/ads_hub_bridge.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/local/local_network_ads_sdk.h"
#include "game/ads/local/test_creatives.h"
#include "game/ads/views/ad_glyphs.h"
#include "game/ui/widgets.h"

#include <algorithm>
#include <functional>

namespace calmora {
namespace {

namespace ui = eng::ui;

void setActive(eng::GameObject* o, bool on) {
  if (o && o->activeSelf() != on) o->setActive(on);
}

}  // namespace

// The networks are looked up and not created, so drawing alone never brings them into being.
// Without a context or a network the banner counts as not shown.
void BannerAdView::update() {
  auto* ctx = eng::Context::current();
  auto* net = ctx ? ctx->findSystem<LocalAdNetworks>() : nullptr;
  std::shared_ptr<LocalBannerView> banner = net ? net->network().currentBanner() : nullptr;
  bool shown = banner && banner->visible() && banner->loaded();
  bool inToy = eng::service<AdsHubBridge>()->toyOpen();
  // A toy's screen is the player's: the banner folds to its strip there and cannot open again.
  if (shown && inToy && banner->expanded()) banner->collapse();
  bool expanded = shown && banner->expanded();
  if (inToy != inToy_) {
    // The tab is switched only when a toy opens or closes. The flag starts false and Build leaves
    // the tab active, so the two agree from the first frame.
    inToy_ = inToy;
    if (auto* t = toggle.get()) setActive(&t->gameObject(), !inToy);
  }
  // A banner view is loaded once (a new load makes a new view), so its pointer names its ad.
  if (shown && banner.get() != filledFor_) fill(*banner);
  // Held weakly, so the view does not keep a banner alive that the network has dropped.
  banner_ = banner;
  // A wide window's canvas is shorter: the expanded banner keeps to a quarter of it, tab included.
  float tall = kExpandedHeight;
  // On a canvas 1920 high, 480 - 64 gives the full 416. At 1200 it is 300 - 64 = 236. At 1000 it
  // would be 186, so the floor of 170 + 60 = 230 applies.
  if (auto* r = root.get())
    tall = std::max(kCollapsedHeight + 60, std::min(tall, ui::rectOf(*r).rect().height * 0.25f - kTabHeight));
  // The height counts only while expanded. A resize under a folded banner is skipped here and
  // picked up on the next expansion, which changes the expanded flag anyway.
  if (shown == shown_ && expanded == expanded_ && (!expanded || tall == expandedTall_)) return;
  shown_ = shown;
  expanded_ = expanded;
  expandedTall_ = tall;
  setActive(root.get(), shown);
  setActive(expandedPart.get(), expanded);
  if (auto* p = panel.get()) p->setSizeDelta({p->sizeDelta().x, expanded ? tall : kCollapsedHeight});
  if (auto* big = bigPicture.get()) {
    auto& r = rect(*big);
    r.setSizeDelta({r.sizeDelta().x, tall - kCollapsedHeight - 32});
  }
  // Points the way the panel will move: up when folded, down when expanded.
  if (auto* icon = toggleIcon.get()) icon->setSprite(adviews::chevronGlyph(!expanded));
}

void BannerAdView::fill(const LocalBannerView& banner) {
  // Kept only to be compared with the current banner's address; it is never dereferenced.
  filledFor_ = &banner;
  const auto info = banner.getResponseInfo();
  // Hashing the response id ties the creative to the ad, so refilling for the same response picks
  // the same one.
  const auto& ad = testcreatives::pick(static_cast<uint32_t>(std::hash<std::string>{}(info.responseId)));
  if (auto* t = headline.get()) t->setText(ad.headline);
  if (auto* t = caption.get()) t->setText(std::string(ad.line) + "  \xC2\xB7  " + ad.advertiser);
  if (auto* img = smallPicture.get()) img->setSprite(adviews::motifPicture(ad.pictureSeed, 128, 128, 22));
  if (auto* img = bigPicture.get()) img->setSprite(adviews::motifPicture(ad.pictureSeed + 7, 960, 400, 30));
}

void BannerAdView::OnClickToggle() {
  // The banner may have gone since the last update; then the tap does nothing.
  auto b = banner_.lock();
  if (!b || inToy_) return;
  if (b->expanded()) b->collapse();
  else b->expand();
}

BannerAdView& BannerAdView::Build(eng::Transform& parent) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 15;  // over the menu, under the popups' dimming
  o.match = 0;
  auto& canvas = ui::makeCanvas("BannerCanvas", o, &parent);
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  // Sits on the canvas and not on the part it hides. On the hidden part it would stop updating
  // along with it and could not bring the banner back.
  auto& view = canvas.gameObject().addComponent<BannerAdView>();

  auto& rootRect = ui::makeRect("CollapsibleBanner", canvas.transform());
  rootRect.stretchToParent();
  view.root = rootRect.gameObject();

  auto& panel = themed::makePanel("Panel", rootRect.transform(), pal.surface, 0, true);
  auto& pr = rect(panel);
  pr.setAnchors({0, 0}, {1, 0});
  // With the pivot on the bottom edge a greater height grows the panel upwards, while the strip,
  // anchored to the same edge, stays put.
  pr.setPivot({0.5f, 0});
  pr.setAnchoredPosition({0, 0});
  pr.setSizeDelta({0, kCollapsedHeight});
  view.panel = pr;

  // The strip: picture, headline and line, an "Ad" mark and a call to action.
  auto& strip = ui::makeRect("Strip", panel.transform());
  strip.setAnchors({0, 0}, {1, 0});
  strip.setPivot({0.5f, 0});
  strip.setAnchoredPosition({0, 0});
  strip.setSizeDelta({0, kCollapsedHeight});
  auto& small = ui::makeImage("Icon", strip.transform(), eng::Color::white(), nullptr);
  small.raycastTarget = false;
  ui::placeAt(rect(small), {0, 0.5f}, {40, 0}, {118, 118});
  view.smallPicture = small;
  auto& chip = themed::makePanel("AdChip", strip.transform(), pal.butter, 12, false);
  ui::placeAt(rect(chip), {0, 0.5f}, {182, 34}, {62, 38});
  auto& chipText = themed::makeLabel("Label", chip.transform(), "Ad", theme::fonts().small, pal.ink,
                                 ui::TextAnchor::MiddleCenter);
  rect(chipText).stretchToParent();
  auto& head = themed::makeLabel("Headline", strip.transform(), "", theme::fonts().body, pal.ink);
  ui::placeAt(rect(head), {0, 0.5f}, {258, 34}, {520, 50});
  view.headline = head;
  auto& line = themed::makeLabel("Line", strip.transform(), "", theme::fonts().caption, pal.inkSoft);
  ui::placeAt(rect(line), {0, 0.5f}, {182, -26}, {600, 46});
  view.caption = line;
  auto& cta = themed::makeButton("BtnBannerAction", strip.transform(), "Open", theme::ButtonStyle::Primary);
  ui::placeAt(rect(cta), {1, 0.5f}, {-40, 0}, {200, 92});

  // The expanded part above the strip.
  auto& big = ui::makeImage("Picture", panel.transform(), eng::Color::white(), nullptr);
  big.raycastTarget = false;
  big.preserveAspect = true;
  // The 32 is the gap of 20 above the picture plus 12 between it and the strip, leaving 416 - 170
  // - 32 = 214. update uses the same sum for other heights.
  ui::placeAt(rect(big), {0.5f, 1}, {0, -20}, {960, kExpandedHeight - kCollapsedHeight - 32});
  view.bigPicture = big;
  view.expandedPart = big.gameObject();
  big.gameObject().setActive(false);

  // The tab that collapses and expands sits on the panel's top edge, clear of the strip's
  // call to action.
  auto& tab = ui::makeImage("BtnBannerToggle", panel.transform(), pal.surface, eng::ui::shapes::rounded());
  tab.type = ui::Image::Type::Sliced;
  tab.pixelsPerUnitMultiplier = eng::ui::shapes::radiusMultiplier(28);
  auto& tr = rect(tab);
  tr.setAnchors({1, 1}, {1, 1});
  tr.setPivot({1, 0});
  // The tab is 84 high and starts 20 below the panel's top, so 64 stick out, the tab height that
  // update reserves.
  tr.setAnchoredPosition({-40, -20});
  tr.setSizeDelta({120, kTabHeight + 20});  // its lower edge tucks under the panel's top
  auto& tabBtn = tab.gameObject().addComponent<ui::Button>();
  tabBtn.colors = theme::buttonColors();
  tabBtn.onClick.addWiredNoArgs(view, &BannerAdView::OnClickToggle);
  auto& chevron = ui::makeImage("Icon", tab.transform(), pal.ink, adviews::chevronGlyph(true));
  chevron.raycastTarget = false;
  ui::placeAt(rect(chevron), {0.5f, 1}, {0, -6}, {52, 52});
  view.toggle = tabBtn;
  view.toggleIcon = chevron;

  // Must match shown_, which starts false: update returns early while nothing changes and would
  // leave a visible root standing.
  rootRect.gameObject().setActive(false);
  return view;
}

}  // namespace calmora
