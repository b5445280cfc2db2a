/*
 * Builds the native ad panel and keeps its contents and place up to date. Build gives the
 * controller the game objects of the panel's parts, and gives the view the images, texts and
 * rectangle it writes to. On each update the view first places the panel for the window's shape,
 * then compares the controller's current ad with the one last drawn and refills the elements when
 * they differ. The view sits on the canvas and not on the panel, so hiding the panel leaves the
 * view's own object active.
 */
#include "game/ads/views/native_panel_view.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/native_ads_controller.h"
#include "game/ads/views/ad_pictures.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;

}  // namespace

void NativeAdPanelView::update() {
  // A wide window has room beside the popups: the panel stands at the right, centred.
  if (auto* self = gameObject().getComponent<ui::RectTransform>(); self && panel_) {
    const eng::Rect box = self->rect();
    // The height test keeps a canvas without a size from dividing by zero; it counts as not wide.
    // A 1600 by 1000 canvas gives 1.6 and is wide, a 1080 by 1920 one gives 0.56 and is not.
    const bool wide = box.height > 0 && box.width / box.height > kWideAspect;
    // The panel moves only when the shape changes. wide_ starts as false, which matches the bottom
    // placement made in Build, so the two must agree. The current size is passed back in to keep
    // it unchanged.
    if (wide != wide_) {
      wide_ = wide;
      auto& r = *panel_.get();
      if (wide) ui::placeAt(r, {1, 0.5f}, {-kWideMargin, 0}, r.sizeDelta());
      else ui::placeAt(r, {0.5f, 0}, {0, 44}, r.sizeDelta());
    }
  }
  auto* c = eng::service<NativeAdsController>();
  // Ads are told apart by identity, not by their texts. Before the first ad both sides are null
  // and nothing is filled.
  if (!c || c->nativeAd == shown_) return;
  // Holding the shared pointer keeps the drawn ad alive, so a new ad cannot turn up at the same
  // address and be taken for the old one.
  shown_ = c->nativeAd;
  fill(*c);
}

// Writes the content into whichever elements are set. The headline goes into both labels, so the
// right text is there whether the icon is shown or not. A missing icon or main picture gets a
// placeholder, while a missing ad-choices mark is cleared so that the last ad's mark does not
// stay.
void NativeAdPanelView::fill(const NativeAdsController& c) {
  const NativeAdContent& a = c.content;
  if (auto* t = headline.get()) t->setText(a.headline);
  if (auto* t = headlineNoIcon.get()) t->setText(a.headline);
  if (auto* t = body.get()) t->setText(a.body);
  if (auto* t = advertiser.get()) t->setText(a.advertiser);
  if (auto* t = callToAction.get()) t->setText(a.callToAction);
  if (auto* img = icon.get()) img->setSprite(a.icon ? adviews::spriteOf(*a.icon, 14) : adviews::placeholderSprite());
  if (auto* img = adChoices.get()) img->setSprite(a.adChoices ? adviews::spriteOf(*a.adChoices) : nullptr);
  if (auto* img = picture.get())
    img->setSprite(a.image ? adviews::spriteOf(*a.image, 22) : adviews::placeholderSprite());
}

NativeAdPanelView& NativeAdPanelView::Build(eng::Transform& parent, NativeAdsController& controller) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 22;  // over the popups, which move up to make room
  o.match = 0;
  auto& canvas = ui::makeCanvas("NativeAdCanvas", o, &parent);
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  auto& view = canvas.gameObject().addComponent<NativeAdPanelView>();

  auto& panel = themed::makePanel("NativeAdPanel", canvas.transform(), pal.surface);
  ui::placeAt(rect(panel), {0.5f, 0}, {0, 44}, {kPanelWidth, 540});
  controller.nativeAdPanel = panel.gameObject();
  // Kept so that update can move the panel between the bottom and the right side.
  view.panel_ = rect(panel);

  auto& chip = themed::makePanel("AdChip", panel.transform(), pal.butter, 12, false);
  ui::placeAt(rect(chip), {0, 1}, {36, -28}, {62, 38});
  auto& chipText = themed::makeLabel("Label", chip.transform(), "Ad", theme::fonts().small, pal.ink,
                                 ui::TextAnchor::MiddleCenter);
  rect(chipText).stretchToParent();
  auto& online = ui::makeImage("Connected", panel.transform(), pal.mint, eng::ui::shapes::circle());
  online.raycastTarget = false;
  ui::placeAt(rect(online), {0, 1}, {110, -39}, {16, 16});
  controller.ShowIsConnected = online.gameObject();
  auto& choices = ui::makeImage("AdChoices", panel.transform(), eng::Color::white(), nullptr);
  choices.preserveAspect = true;
  ui::placeAt(rect(choices), {1, 1}, {-28, -26}, {44, 44});
  controller.adChoices = choices.gameObject();
  view.adChoices = choices;

  // Head: icon with headline and advertiser, or the headline alone.
  auto& icon = ui::makeImage("AdIcon", panel.transform(), eng::Color::white(), nullptr);
  ui::placeAt(rect(icon), {0, 1}, {36, -84}, {112, 112});
  controller.adIcon = icon.gameObject();
  view.icon = icon;
  auto& head = themed::makeLabel("AdHeadline", panel.transform(), "", theme::fonts().heading, pal.ink);
  ui::placeAt(rect(head), {0, 1}, {172, -88}, {760, 60});
  controller.adHeadline = head.gameObject();
  view.headline = head;
  // Shares the row of the normal headline but starts at 36, where the icon would be, so the two
  // labels must not show together. It begins hidden.
  auto& headAlone = themed::makeLabel("AdHeadlineNoIcon", panel.transform(), "", theme::fonts().heading, pal.ink);
  ui::placeAt(rect(headAlone), {0, 1}, {36, -88}, {900, 60});
  controller.adHeadlineNoIcon = headAlone.gameObject();
  view.headlineNoIcon = headAlone;
  headAlone.gameObject().setActive(false);
  auto& adv = themed::makeLabel("AdAdvertiser", panel.transform(), "", theme::fonts().caption, pal.inkSoft);
  ui::placeAt(rect(adv), {0, 1}, {172, -150}, {600, 44});
  controller.adAdvertiser = adv.gameObject();
  view.advertiser = adv;

  // Body: the main picture beside the text and the call to action.
  auto& pic = ui::makeImage("AdImage", panel.transform(), eng::Color::white(), nullptr);
  pic.preserveAspect = true;
  // The picture's top is 36 + 270 = 306 above the panel's bottom, level with the body text's 156 +
  // 150.
  ui::placeAt(rect(pic), {0, 0}, {36, 36}, {480, 270});
  controller.adImage = pic.gameObject();
  view.picture = pic;
  auto& text = themed::makeLabel("AdBody", panel.transform(), "", theme::fonts().body, pal.ink, ui::TextAnchor::UpperLeft);
  ui::placeAt(rect(text), {0, 0}, {548, 156}, {420, 150});
  view.body = text;
  auto& cta = themed::makePanel("AdCallToAction", panel.transform(), pal.accentDeep, 46, false);
  // The left edge is 1000 - 36 - 416 = 548, in line with the body text above. A change to
  // kPanelWidth moves this edge but not the text.
  ui::placeAt(rect(cta), {1, 0}, {-36, 36}, {416, 96});
  auto& ctaText = themed::makeLabel("Label", cta.transform(), "", theme::fonts().button, pal.onAccent,
                                ui::TextAnchor::MiddleCenter);
  rect(ctaText).stretchToParent();
  controller.adCallToAction = cta.gameObject();
  view.callToAction = ctaText;

  // Hidden until the controller, which holds this object as nativeAdPanel, shows it.
  panel.gameObject().setActive(false);
  return view;
}

}  // namespace calmora
