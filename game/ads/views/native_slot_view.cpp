/*
 * Builds a native ad slot of a requested size and copies the current ad into it. Build puts the
 * slot component and this view on the same object, creates the elements and registers each with
 * the slot, with the view, or with both. From then on update watches the slot's content and calls
 * fill when a different ad is showing. The plugin finds the click events of the elements through
 * the function set by installNativeSlotButtons.
 */
#include "game/ads/views/native_slot_view.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/native_ads_mediation_controller.h"
#include "game/ads/native_ads_mediation_plugin.h"
#include "game/ads/views/ad_pictures.h"
#include "game/ui/widgets.h"

#include <algorithm>

namespace calmora {
namespace {

namespace ui = eng::ui;
using eng::Vec2;


// Elements the player may click on are buttons (their own objects, so the plugin hears which).
ui::Button& clickable(eng::GameObject& o) {
  auto& b = o.addComponent<ui::Button>();
  // No transition, so a press does not change the look of the ad's own text or picture.
  b.transition = ui::Selectable::Transition::None;
  return b;
}

ui::Text& clickableLabel(const char* name, eng::Transform& parent, float size, eng::Color color,
                         ui::TextAnchor align = ui::TextAnchor::MiddleLeft) {
  auto& t = themed::makeLabel(name, parent, "", size, color, align);
  // The label has to take touches itself, since the Button sits on the same object.
  t.raycastTarget = true;
  clickable(t.gameObject());
  return t;
}

}  // namespace

void installNativeSlotButtons() {
  // The function is stored in a static member, so one call serves all slots. It returns the
  // button's own event, valid as long as the button lives, or null for an object without a button.
  NativeAdsMediationPlugin::buttonOf = [](eng::GameObject& o) -> eng::Event<>* {
    auto* b = o.getComponent<ui::Button>();
    return b ? &b->onClick : nullptr;
  };
}

void NativeSlotView::update() {
  auto* s = slot.get();
  if (!s || !s->panelShown) return;
  const NativeSlotContent& c = s->content;
  // Four values stand for the whole ad, with the picture compared by its byte count so that its
  // bytes need not be checked on each update. The remembered revenue starts at -1, so a first ad
  // with revenue 0 still gets filled even if its texts are empty.
  if (c.title == filledTitle_ && c.advertiser == filledAdvertiser_ && c.image.bytes.size() == filledImage_ &&
      s->nativeAdsInfo.revenue == filledRevenue_)
    return;
  fill(*s);
}

void NativeSlotView::fill(const NativeAdsMediationController& s) {
  const NativeSlotContent& c = s.content;
  // These four must be the same values that update compares; otherwise the slot would be refilled,
  // and its pictures turned into sprites again, on each update.
  filledTitle_ = c.title;
  filledAdvertiser_ = c.advertiser;
  filledImage_ = c.image.bytes.size();
  filledRevenue_ = s.nativeAdsInfo.revenue;
  if (auto* t = title.get()) t->setText(c.title);
  if (auto* t = body.get()) t->setText(c.body);
  if (auto* t = install.get()) t->setText(c.install);
  if (auto* t = advertiser.get()) t->setText(c.advertiser);
  if (auto* img = icon.get()) img->setSprite(adviews::spriteOf(c.icon, 12));
  if (auto* img = image.get()) img->setSprite(adviews::spriteOf(c.image, 20));
  // A placeholder here means no picture came with the ad, so the sprite is cleared and the
  // previous ad's mark or rating does not remain.
  if (auto* img = adChoices.get()) img->setSprite(c.adChoices.placeholder ? nullptr : adviews::spriteOf(c.adChoices));
  if (auto* img = rating.get()) img->setSprite(c.rating.placeholder ? nullptr : adviews::spriteOf(c.rating));
}

NativeSlotView& NativeSlotView::Build(eng::Transform& parent, Vec2 size, std::string name) {
  const auto& pal = theme::palette();
  auto& root = ui::makeRect(std::move(name), parent);
  root.setSizeDelta(size);
  auto& slot = root.gameObject().addComponent<NativeAdsMediationController>();
  auto& view = root.gameObject().addComponent<NativeSlotView>();
  view.slot = slot;
  const float pad = 24, w = size.x, h = size.y;
  // A slot of 900 by 400 is wide because 900 is at least 600. One of 600 by 500 is not, as it
  // would need 750.
  const bool wide = w >= 1.5f * h;

  // Until an ad is paid: a soft card that says one is coming.
  auto& loading = themed::makePanel("Loading", root.transform(), pal.surfaceAlt, theme::metrics().radiusSmall, false);
  rect(loading).stretchToParent();
  auto& loadingText = themed::makeLabel("Label", loading.transform(), "Ad loading\xE2\x80\xA6", theme::fonts().caption,
                                    pal.inkSoft, ui::TextAnchor::MiddleCenter);
  rect(loadingText).stretchToParent();
  slot.loadingAdsStatus = loading.gameObject();

  auto& panel = themed::makePanel("PanelAds", root.transform(), pal.surface, theme::metrics().radiusSmall);
  rect(panel).stretchToParent();
  slot.panelAds = panel.gameObject();
  auto& backdrop = themed::makePanel("AdImage", panel.transform(), pal.sky.withAlpha(0.35f), theme::metrics().radiusSmall,
                                 false);
  backdrop.raycastTarget = false;
  rect(backdrop).stretchToParent(6);
  slot.adImage = backdrop.gameObject();

  // The picture: beside the texts in a wide slot, above them in a narrow one.
  Vec2 picSize = wide ? Vec2{std::min((h - 2 * pad) * 16 / 9, w * 0.46f), h - 2 * pad}
                      : Vec2{w - 2 * pad, std::min((w - 2 * pad) * 9 / 16, h * 0.45f)};
  // The picture aims for 16:9 but is capped to leave room for the text. At 900 by 400 the height
  // of 352 would want a width of 625, and the cap makes it 414. At 600 by 500 the width of 552
  // would want a height of 310, and the cap makes it 225.
  auto& pic = ui::makeImage("ImageContent", panel.transform(), eng::Color::white(), nullptr);
  pic.preserveAspect = true;
  clickable(pic.gameObject());
  if (wide) ui::placeAt(rect(pic), {0, 0.5f}, {pad, 0}, picSize);
  else ui::placeAt(rect(pic), {0.5f, 1}, {0, -pad}, picSize);
  slot.imageContent = pic.gameObject();
  view.image = pic;

  auto& chip = themed::makePanel("AdChip", panel.transform(), pal.butter, 12, false);
  chip.raycastTarget = false;
  ui::placeAt(rect(chip), {0, 1}, {pad + 10, -pad - 10}, {62, 38});
  auto& chipText = themed::makeLabel("TxtMessage", chip.transform(), "Ad", theme::fonts().small, pal.ink,
                                 ui::TextAnchor::MiddleCenter);
  rect(chipText).stretchToParent();
  slot.txtMessage = chipText.gameObject();

  auto& choices = ui::makeImage("IconChoices", panel.transform(), eng::Color::white(), nullptr);
  choices.preserveAspect = true;
  clickable(choices.gameObject());
  ui::placeAt(rect(choices), {1, 1}, {-14, -14}, {36, 36});
  slot.iconChoces = choices.gameObject();
  view.adChoices = choices;

  // The text column (right of the picture, or below it): icon and advertiser, the title on up
  // to two lines, the body, then the rating beside the call to action (the action alone, full
  // width, in a narrow column).
  const float x0 = wide ? pad + picSize.x + 28 : pad;
  // At 900 by 400 the column starts at x = 24 + 414 + 28 = 466, and its top is 24.
  const float top = wide ? pad : pad + picSize.y + 20;
  const float colW = w - x0 - pad;
  // This is about the text column, not the slot: a wide slot can still have a narrow column. At
  // 900 by 400 the column is 900 - 466 - 24 = 410, so it is not narrow.
  const bool narrow = colW < 360;
  auto& icon = ui::makeImage("IconApp", panel.transform(), eng::Color::white(), nullptr);
  clickable(icon.gameObject());
  ui::placeAt(rect(icon), {0, 1}, {x0, -top}, {64, 64});
  slot.iconApp = icon.gameObject();
  view.icon = icon;
  auto& adv = clickableLabel("TxtAdvertiser", panel.transform(), theme::fonts().caption * 0.9f, pal.inkSoft);
  adv.setBestFit(true, theme::fonts().small, theme::fonts().caption * 0.9f);
  // 78 is the icon's 64 plus a gap of 14. The further 44 ends the label 68 before the slot's right
  // edge, clear of the ad-choices mark, which starts at 50.
  ui::placeAt(rect(adv), {0, 1}, {x0 + 78, -top - 14}, {colW - 78 - 44, 36});
  slot.txtAdvertiser = adv.gameObject();
  view.advertiser = adv;
  auto& title = clickableLabel("TxtTitle", panel.transform(), theme::fonts().body, pal.ink, ui::TextAnchor::UpperLeft);
  title.setBestFit(true, 22, theme::fonts().body);
  ui::placeAt(rect(title), {0, 1}, {x0, -top - 76}, {colW, 84});
  slot.txtTitle = title.gameObject();
  view.title = title;

  const float ctaH = std::min(84.0f, h * 0.24f);
  const float bodyTop = top + 166;
  // What is left between the title and the action, less the bottom margin and a gap of 12. At 900
  // by 400 it is 400 - 190 - 84 - 24 - 12 = 90. At 900 by 300 it is 300 - 190 - 72 - 24 - 12 = 2,
  // so the body is left out, its reference stays empty and fill passes over it.
  const float bodyH = h - bodyTop - ctaH - pad - 12;
  // Elements without room are left out; the slot skips absent ones.
  if (bodyH >= 24) {
    auto& text =
        themed::makeLabel("TxtDes", panel.transform(), "", theme::fonts().caption, pal.ink, ui::TextAnchor::UpperLeft);
    text.setBestFit(true, 18, theme::fonts().caption);
    ui::placeAt(rect(text), {0, 1}, {x0, -bodyTop}, {colW, bodyH});
    slot.txtDes = text.gameObject();
    view.body = text;
  }
  if (!narrow) {
    auto& stars = ui::makeImage("StarRating", panel.transform(), eng::Color::white(), nullptr);
    stars.preserveAspect = true;
    stars.raycastTarget = false;
    // Centred on the height of the action beside it: with ctaH 84 the stars sit at 24 + 27 = 51
    // above the bottom.
    ui::placeAt(rect(stars), {0, 0}, {x0, pad + (ctaH - 30) / 2}, {150, 30});
    slot.starRating = stars.gameObject();
    view.rating = stars;
  }

  // The 170 taken off covers the 150 of the stars and a gap of 20. A column of 410 gives exactly
  // the full 240.
  const float ctaW = narrow ? colW : std::min(240.0f, colW - 170);
  auto& action = themed::makePanel("BtnAction", panel.transform(), pal.accentDeep, ctaH / 2, false);
  ui::placeAt(rect(action), {1, 0}, {-pad, pad}, {ctaW, ctaH});
  slot.btnAction = action.gameObject();
  // The label carries the button and stretches over the whole action panel, so a touch anywhere on
  // the panel counts as a click on it.
  auto& install = clickableLabel("TxtInstall", action.transform(), theme::fonts().caption * 1.1f, pal.onAccent,
                                 ui::TextAnchor::MiddleCenter);
  rect(install).stretchToParent();
  slot.txtInstall = install.gameObject();
  view.install = install;

  return view;
}

}  // namespace calmora
