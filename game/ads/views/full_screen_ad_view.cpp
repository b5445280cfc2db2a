/*
 * Presents full-screen test ads for the local networks' ad player. While enabled the view is
 * registered as the player's presenter: adOpened resets and shows the card, adChanged moves the
 * countdown and swaps the buttons, and adClosed hides it. Control goes the other way only through
 * OnClickClose, which asks the player to close. The view keeps the last values it drew, so that
 * texts and buttons are touched only when they change.
 */
#include "game/ads/views/full_screen_ad_view.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/views/ad_glyphs.h"
#include "game/ui/widgets.h"

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

namespace ui = eng::ui;
using eng::Vec2;


void setActive(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* g = o.get(); g && g->activeSelf() != on) g->setActive(on);
}
// For references to components, where the object that carries the component is switched; the plain
// overload above takes references to objects.
template <typename T>
void setActive(const eng::Ref<T>& c, bool on) {
  if (auto* p = c.get(); p && p->gameObject().activeSelf() != on) p->gameObject().setActive(on);
}

// The format is tested first, so the paid flag matters for rewarded ads only. For those, paid is
// tested before the plea to keep watching.
const char* bodyFor(const AdOnScreen& ad) {
  if (!ad.rewarded()) return "A test ad drawn by Calmora.\nIt can be closed when the countdown ends.";
  if (ad.paid) return "Reward earned!\nClose the ad to collect it.";
  return "Watch to the end to earn your reward.\nLeaving early gives no reward.";
}

}  // namespace

void FullScreenAdView::onEnable() { attach(true); }
void FullScreenAdView::onDisable() { attach(false); }
void FullScreenAdView::onDestroy() { attach(false); }

// Switching off can happen twice, on disable and again on destroy; the second pass finds the
// screen hidden and clears the presenter once more.
void FullScreenAdView::attach(bool on) {
  auto* ctx = eng::Context::current();
  if (!ctx) return;
  if (!on) {
    setActive(screen, false);
    // Looked up, not made: the networks may already be gone while the world tears down.
    if (auto* net = ctx->findSystem<LocalAdNetworks>()) net->player().setPresenter(nullptr);
    return;
  }
  auto& player = LocalAdNetworks::current().player();
  player.setPresenter(this);
  // An ad may already be running when the view is enabled; replaying its opening brings the card
  // up to date.
  if (player.onScreen()) adOpened(*player.onScreen());
}

void FullScreenAdView::adOpened(const AdOnScreen& ad) {
  // The flags are drawn as 0 or 1, so -1 matches neither and the adChanged call below repaints
  // everything, even if the new ad starts just as the last one ended.
  shownSeconds_ = closable_ = paid_ = -1;
  if (auto* t = format.get()) t->setText(ad.format);
  if (auto* t = network.get()) t->setText("Served by " + ad.network + "  \xC2\xB7  test unit");
  // The serial rises with each opened ad, so a repeat of the same format gets another seed for its
  // picture.
  if (auto* img = picture.get())
    img->setSprite(adviews::motifPicture(0x9E3779B1u * ++serial_ + static_cast<unsigned>(ad.kind), 780, 440, 36));
  setActive(screen, true);
  adChanged(ad);
}

void FullScreenAdView::adChanged(const AdOnScreen& ad) {
  // After 2 s of a 5 s ad the share is 0.4: the ring keeps 0.6 and the bar is 312 of 780 wide. An
  // ad without a length counts as finished, which also avoids dividing by zero.
  float share = ad.length > 0 ? static_cast<float>(std::clamp(ad.elapsed / ad.length, 0.0, 1.0)) : 1.0f;
  if (auto* r = ring.get()) r->setFillAmount(1 - share);
  if (auto* fill = progressFill.get()) fill->setSizeDelta({std::max(1.0f, progressWidth * share), fill->sizeDelta().y});
  // Rounded up, so 4.2 s left reads 5 and 0 appears only when no time is left.
  int seconds = static_cast<int>(std::ceil(ad.remaining()));
  if (seconds != shownSeconds_) {
    shownSeconds_ = seconds;
    if (auto* t = countdown.get()) t->setText(std::to_string(seconds));
  }
  // The countdown gives way to the close button when it may be used: at the end for every
  // format (a rewarded video only then pays).
  bool done = ad.remaining() <= 0;
  int closable = done ? 1 : 0, paid = ad.paid ? 1 : 0;
  // Both flags are compared because the payment may be reported in a later call than the end of
  // the countdown, and the text must change then too.
  if (closable == closable_ && paid == paid_) return;
  closable_ = closable;
  paid_ = paid;
  setActive(btnClose, done);
  setActive(ring, !done);
  setActive(countdown, !done);
  // The early way out exists only for rewarded ads and only until the close button takes over;
  // both buttons call the same handler.
  setActive(btnLeave, ad.rewarded() && !done);
  if (auto* t = body.get()) t->setText(bodyFor(ad));
}

void FullScreenAdView::adClosed(const AdOnScreen&) { setActive(screen, false); }

// Hides nothing itself; the card stays up until adClosed.
void FullScreenAdView::OnClickClose() {
  if (eng::Context::current()) LocalAdNetworks::current().player().close();
}

FullScreenAdView& FullScreenAdView::Build(eng::Transform& parent) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = 60;  // above the loading screen and every popup
  o.match = 0;
  auto& canvas = ui::makeCanvas("AdScreen", o, &parent);
  canvas.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  // The component sits on the canvas while the backdrop below it is what gets switched, so hiding
  // an ad does not disable the view and cost it its place as presenter.
  auto& view = canvas.gameObject().addComponent<FullScreenAdView>();

  auto& dim = ui::makeImage("Backdrop", canvas.transform(), eng::Color{0.13f, 0.10f, 0.09f, 0.94f});
  rect(dim).stretchToParent();
  view.screen = dim.gameObject();

  auto& card = themed::makePanel("Card", dim.transform(), pal.surface);
  ui::placeAt(rect(card), {0.5f, 0.5f}, {0, 40}, {900, 1320});

  auto& chip = themed::makePanel("AdChip", card.transform(), pal.butter, 26, false);
  ui::placeAt(rect(chip), {0, 1}, {50, -50}, {190, 62});
  auto& chipText = themed::makeLabel("Label", chip.transform(), "TEST AD", theme::fonts().caption, pal.ink,
                                 ui::TextAnchor::MiddleCenter);
  rect(chipText).stretchToParent();

  auto& ring = ui::makeImage("Countdown", card.transform(), pal.accent, adviews::ringGlyph());
  ring.type = ui::Image::Type::Filled;
  ring.fillMethod = ui::Image::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.raycastTarget = false;
  ui::placeAt(rect(ring), {1, 1}, {-44, -34}, {110, 110});
  view.ring = ring;
  auto& secs = themed::makeLabel("Seconds", card.transform(), "", theme::fonts().heading, pal.ink,
                             ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(secs), {1, 1}, {-44, -34}, {110, 110});
  view.countdown = secs;

  auto& close = ui::makeImage("BtnCloseAd", card.transform(), pal.ink, eng::ui::shapes::circle());
  // Takes the very spot of the ring and the seconds. adChanged keeps them from showing together.
  ui::placeAt(rect(close), {1, 1}, {-44, -34}, {110, 110});
  auto& closeBtn = close.gameObject().addComponent<ui::Button>();
  closeBtn.colors = theme::buttonColors();
  closeBtn.onClick.addWiredNoArgs(view, &FullScreenAdView::OnClickClose);
  auto& cross = ui::makeImage("Icon", close.transform(), pal.onAccent, adviews::closeGlyph());
  cross.raycastTarget = false;
  rect(cross).stretchToParent(14);
  view.btnClose = closeBtn;
  close.gameObject().setActive(false);

  auto& pic = ui::makeImage("Picture", card.transform(), eng::Color::white(), nullptr);
  pic.preserveAspect = true;
  pic.raycastTarget = false;
  ui::placeAt(rect(pic), {0.5f, 1}, {0, -180}, {780, 440});
  view.picture = pic;

  auto& title = themed::makeLabel("Format", card.transform(), "", theme::fonts().title, pal.ink,
                              ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(title), {0.5f, 1}, {0, -660}, {800, 90});
  view.format = title;
  auto& net = themed::makeLabel("Network", card.transform(), "", theme::fonts().caption, pal.inkSoft,
                            ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(net), {0.5f, 1}, {0, -750}, {800, 50});
  view.network = net;
  auto& text = themed::makeLabel("Body", card.transform(), "", theme::fonts().body, pal.ink, ui::TextAnchor::UpperCenter);
  ui::placeAt(rect(text), {0.5f, 1}, {0, -820}, {780, 120});
  view.body = text;

  auto& track = themed::makePanel("Progress", card.transform(), pal.surfaceAlt, 14, false);
  ui::placeAt(rect(track), {0.5f, 1}, {0, -965}, {780, 28});
  auto& fill = themed::makePanel("Fill", track.transform(), pal.accent, 14, false);
  auto& fr = rect(fill);
  // Anchored and pivoted at the left end, so setting the width makes the bar grow to the right.
  fr.setAnchors({0, 0.5f}, {0, 0.5f});
  fr.setPivot({0, 0.5f});
  fr.setAnchoredPosition({0, 0});
  fr.setSizeDelta({1, 28});
  view.progressFill = fr;
  // Has to equal the track's width above, or a full share would stop short of the end or run past
  // it.
  view.progressWidth = 780;

  // What a real ad would lead to; the test ad only shows it.
  auto& cta = themed::makePanel("CallToAction", card.transform(), pal.accentSoft, 50, false);
  cta.raycastTarget = false;
  ui::placeAt(rect(cta), {0.5f, 0}, {0, 190}, {520, 100});
  auto& ctaText = themed::makeLabel("Label", cta.transform(), "Learn more", theme::fonts().button, pal.ink,
                                ui::TextAnchor::MiddleCenter);
  rect(ctaText).stretchToParent();

  auto& leave = themed::makeButton("BtnLeaveAd", card.transform(), "Close without reward", theme::ButtonStyle::Quiet);
  ui::placeAt(rect(leave), {0.5f, 0}, {0, 50}, {620, theme::metrics().buttonHeight});
  leave.onClick.addWiredNoArgs(view, &FullScreenAdView::OnClickClose);
  view.btnLeave = leave;
  leave.gameObject().setActive(false);

  // Hidden until adOpened switches it on; everything on the card hangs below this backdrop and
  // follows it.
  dim.gameObject().setActive(false);
  return view;
}

}  // namespace calmora
