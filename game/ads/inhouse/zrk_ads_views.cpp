/*
 * Runs the icon, interstitial and video views of the in-house ads. The last two are made by Spawn,
 * which copies a template, gives the copy its entry and only then activates it, because start
 * reads that entry. Their start shows the picture and begins a countdown that keeps the close
 * button hidden until it ends. Their clicks and closes go to the current controller, while the
 * icon waits for its delay and then asks the controller for its entry. Creative pictures are
 * loaded through loadCreativeTexture, which applies the size limits.
 */
#include "game/ads/inhouse/zrk_ads_views.h"

#include "engine/render/texture2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/storage/files.h"
#include "engine/time/time_state.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/inhouse/creative_picture.h"
#include "game/ads/inhouse/zrk_ads_controller.h"
#include "game/ads/views/ad_glyphs.h"
#include "game/ads/views/ad_pictures.h"
#include "game/sdk/zrk_ads.h"
#include "game/ui/theme.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace calmora {
namespace {

// An empty reference is skipped, so views may leave parts out; an object already in the wanted
// state is not touched.
void setActive(const eng::Ref<eng::GameObject>& o, bool on) {
  if (auto* g = o.get(); g && g->activeSelf() != on) g->setActive(on);
}
template <typename T>
void setActive(const eng::Ref<T>& c, bool on) {
  if (auto* p = c.get(); p && p->gameObject().activeSelf() != on) p->gameObject().setActive(on);
}

// A null texture is still set, which clears the old picture, but only a real one is fitted.
// Without a box the image keeps its layout size.
void showPicture(const eng::Ref<eng::ui::RawImage>& image, const std::shared_ptr<eng::Texture2D>& texture,
                 std::optional<eng::Vec2> box) {
  auto* img = image.get();
  if (!img) return;
  img->setTexture(texture);
  if (box && texture) FitPicture(*img, *box);
}

// The controller's OnClickAd for the entry, after the first click was reported.
void clickThrough(bool& reported, const std::optional<ZRKAdsData>& adsData) {
  // Only the first click is reported, but the controller's OnClickAd below runs on every click
  // that has an entry.
  ReportFirstClick(reported, adsData);
  if (!adsData) return;
  if (ZRKAdsController* c = ZRKAdsController::Instance()) c->OnClickAd(*adsData);
}

}  // namespace

std::shared_ptr<eng::Texture2D> LoadCreativePicture(const ZRKAdsData& adsData) {
  if (!adsData.IsAdsAvaiable()) return nullptr;
  return inhouse::loadCreativeTexture(adsData.GetAdsPath());
}

void FitPicture(eng::ui::RawImage& picture, eng::Vec2 box) {
  const auto& t = picture.texture();
  if (!t || t->empty()) return;
  // The smaller ratio keeps the whole picture inside the box: 1000 x 500 in a 400 x 400 box gives
  // min(0.4, 0.8) = 0.4, so it is drawn at 400 x 200.
  float scale = std::min(box.x / t->width(), box.y / t->height());
  eng::ui::rectOf(picture.gameObject()).setSizeDelta({t->width() * scale, t->height() * scale});
  // Divided by the scale because the corners are cut in the texture's own pixels: a radius of 8 at
  // scale 0.4 needs 20 of them.
  adviews::roundCorners(*t, theme::metrics().radiusSmall / scale);
}

// The flag is true once a click has been reported, whatever its name suggests. A click without an
// entry leaves it false, so a later one can still be reported.
bool ReportFirstClick(bool& shouldUpdateAdsStatus, const std::optional<ZRKAdsData>& adsData) {
  if (shouldUpdateAdsStatus || !adsData) return false;
  shouldUpdateAdsStatus = true;
  ZRKAds::ActionAds(static_cast<int>(AdsActionType::Click), adsData->type, adsData->id);
  return true;
}

// ---- icon ----------------------------------------------------------------------------------

void ZRKAdsIcon::start() { startRoutine(Appear()); }

void ZRKAdsIcon::onEnable() {
  // The first run is left to start(), which avoids two routines at once. A later enable begins the
  // delay again only if Appear never got past it.
  if (hasStarted() && !settled_) startRoutine(Appear());
}

eng::Routine ZRKAdsIcon::Appear() {
  co_await eng::realSeconds(delay);
  // Set before the object can be switched off below, so enabling it again does not start another
  // run.
  settled_ = true;
  ZRKAdsController* controller = ZRKAdsController::Instance();
  // A missing controller gives an empty entry, so the check below also covers the use of
  // controller after it.
  adsData = controller ? controller->adsStore.GetIconAd() : std::nullopt;
  if (!adsData) {
    gameObject().setActive(false);
    co_return;
  }
  controller->ShowAd(static_cast<int>(ZRKAdsType::Icon), [this](const ZRKAdsData& data) {
    if (!data.IsAdsAvaiable()) {
      gameObject().setActive(false);
      return;
    }
    auto picture = LoadCreativePicture(data);
    if (picture) adviews::roundCorners(*picture, picture->width() * 0.18f);
    showPicture(adsImage, picture, std::nullopt);
    setActive(tile, true);
  });
}

void ZRKAdsIcon::OnClickAds() { ReportFirstClick(shouldUpdateAdsStatus, adsData); }

// ---- interstitial --------------------------------------------------------------------------

ZRKInterstitialAds& ZRKInterstitialAds::Spawn(const ZRKInterstitialAds& tpl, const ZRKAdsData& adsData) {
  eng::GameObject& copy = eng::World::current()->instantiate(tpl.gameObject(), tpl.transform().parent());
  auto* view = copy.getComponent<ZRKInterstitialAds>();
  view->Init(adsData);
  copy.setActive(true);
  return *view;
}

void ZRKInterstitialAds::start() {
  if (adsData) {
    // A creative that is refused or fails to decode only hides the image; the countdown still
    // runs, so the view can be closed.
    if (auto picture = LoadCreativePicture(*adsData)) showPicture(adsImage, picture, pictureBox);
    else setActive(adsImage, false);
  }
  startRoutine(CountDown());
}

eng::Routine ZRKInterstitialAds::CountDown() {
  eslapseTime = 0;
  setActive(closeBtn, false);
  setActive(countDownCircle, true);
  // With waitTime 5 the text goes 5, 4, 3, 2, 1 while the circle falls from 1 to 0.2, one step a
  // second. With 2.5 it shows 2, 1, 0 and ends after three seconds. A waitTime of 0 skips the
  // loop, and with it the division.
  while (eslapseTime < waitTime) {
    if (auto* t = countDownText.get()) t->setText(std::to_string(static_cast<int>(std::floor(waitTime - eslapseTime))));
    if (auto* c = countDownCircle.get()) c->setFillAmount(1 - eslapseTime / waitTime);
    co_await eng::realSeconds(1);
    eslapseTime += 1;
  }
  setActive(countDownCircle, false);
  setActive(closeBtn, true);
}

void ZRKInterstitialAds::OnClickAds() { clickThrough(shouldUpdateAdsStatus, adsData); }

void ZRKInterstitialAds::OnClickClose() {
  if (adsData)
    if (ZRKAdsController* c = ZRKAdsController::Instance()) c->OnCLoseAd(*adsData);
  world().destroy(gameObject());
}

// ---- video ---------------------------------------------------------------------------------

void StillVideoPlayer::Play() {
  std::shared_ptr<eng::Texture2D> still;
  if (eng::files::exists(url)) still = inhouse::loadCreativeTexture(url);
  // A video file proper cannot be decoded here: a poster stands in for it.
  if (!still) still = adviews::motifPicture(0xC0FFEEu, 720, 1280, 36)->texture();
  showPicture(picture, still, pictureBox);
  // Reset on each call, so calling Play again restarts the progress from zero.
  played_ = 0;
  playing_ = true;
}

void StillVideoPlayer::update() {
  if (!playing_) return;
  // Unscaled time keeps the bar in step with the countdown, which waits in real seconds.
  played_ += eng::Time::unscaledDeltaTime();
  // A length of zero counts as finished at once, which avoids dividing by it. With length 15, 3
  // seconds played give 0.2.
  float share = length > 0 ? static_cast<float>(std::clamp(played_ / length, 0.0, 1.0)) : 1.0f;
  if (auto* fill = progressFill.get()) fill->setSizeDelta({std::max(1.0f, progressWidth * share), fill->sizeDelta().y});
  if (share >= 1) playing_ = false;
}

ZRKVideoAds& ZRKVideoAds::Spawn(const ZRKVideoAds& tpl, const ZRKAdsData& element,
                                std::function<void()> onCloseAndReward, std::function<void()> onClose) {
  eng::GameObject& copy = eng::World::current()->instantiate(tpl.gameObject(), tpl.transform().parent());
  auto* view = copy.getComponent<ZRKVideoAds>();
  view->Init(element, std::move(onCloseAndReward), std::move(onClose));
  copy.setActive(true);
  return *view;
}

void ZRKVideoAds::Init(const ZRKAdsData& element, std::function<void()> reward, std::function<void()> closed) {
  adsData = element;
  onCloseAndReward = std::move(reward);
  onClose = std::move(closed);
}

void ZRKVideoAds::start() {
  if (adsData && adsData->IsAdsAvaiable())
    if (auto* player = videoPlayer.get()) {
      player->url = adsData->GetAdsPath().string();
      // The player is given the countdown's length, so the bar fills up as the close button
      // appears.
      player->length = waitTime;
      player->Play();
    }
  startRoutine(CountDown());
}

eng::Routine ZRKVideoAds::CountDown() {
  // Counts in whole steps of one second; OnClickClose reads eslapseTime afterwards to decide
  // whether the reward is due.
  eslapseTime = 0;
  setActive(closeBtn, false);
  setActive(installBtn, false);
  while (eslapseTime < waitTime) {
    if (auto* t = countDownText.get()) t->setText(fmt::format("{}", waitTime - eslapseTime));
    if (auto* c = countDownCircle.get()) c->setFillAmount(1 - eslapseTime / waitTime);
    co_await eng::realSeconds(1);
    eslapseTime += 1;
  }
  setActive(countDownCircle, false);
  setActive(closeBtn, true);
  setActive(installBtn, true);
  if (auto* t = rewardNote.get()) t->setText("Reward earned: close the ad to collect it");
}

void ZRKVideoAds::OnClickAds() { clickThrough(shouldUpdateAdsStatus, adsData); }

void ZRKVideoAds::OnClickClose() {
  world().destroy(gameObject());
  if (adsData)
    if (ZRKAdsController* c = ZRKAdsController::Instance()) c->OnCLoseAd(*adsData);
  // Taken first: the view is gone by the end of the frame.
  auto reward = std::move(onCloseAndReward);
  auto closed = std::move(onClose);
  // With waitTime 30 the reward needs more than 29, which the one-second steps first reach at 30,
  // when the countdown is over; closing at 29 calls closed instead. At most one of the two
  // functions runs: an empty reward does not fall back to closed.
  if (eslapseTime > waitTime - 1) {
    if (reward) reward();
  } else if (closed) {
    closed();
  }
}

}  // namespace calmora
