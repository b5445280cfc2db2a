/*
 * Runs one full-screen ad at a time through show(), repeated tick() calls and close(), passing
 * each change to the presenter. The first tick sets the starting time, and the end of the
 * countdown makes the ad closable and pays a rewarded one.
 */
#include "game/ads/local/full_screen_ad.h"

namespace calmora {

bool FullScreenAdPlayer::show(AdOnScreen ad, Callbacks callbacks) {
  if (ad_) return false;
  ad.elapsed = 0;
  ad.paid = false;
  ad.closable = ad.rewarded() || ad.length <= 0;
  ad_ = std::move(ad);
  callbacks_ = std::move(callbacks);
  startedAt_ = -1;
  finished_ = false;
  presenter_->adOpened(*ad_);
  if (callbacks_.opened) callbacks_.opened();
  return true;
}

void FullScreenAdPlayer::tick(double now) {
  if (!ad_) return;
  if (startedAt_ < 0) startedAt_ = now;
  ad_->elapsed = now - startedAt_;
  if (finished_ || ad_->elapsed < ad_->length) {
    presenter_->adChanged(*ad_);
    if (finished_ && autoClose_ && now - finishedAt_ >= *autoClose_) close(true);
    return;
  }
  finished_ = true;
  finishedAt_ = now;
  finish();
}

void FullScreenAdPlayer::finish() {
  ad_->closable = true;
  presenter_->adChanged(*ad_);
  if (ad_->rewarded() && !ad_->paid) {
    // Marked before the callback, so the reward is granted once.
    ad_->paid = true;
    presenter_->adChanged(*ad_);
    if (callbacks_.paid) callbacks_.paid();
    // The paid callback may itself have closed the ad, so ad_ is tested again.
    if (ad_ && ad_->closeWhenPaid) close(true);
  }
}

bool FullScreenAdPlayer::close(bool force) {
  if (!ad_ || (!ad_->closable && !force)) return false;
  AdOnScreen ad = std::move(*ad_);
  // Emptied before the notifications, so the closed callback can already show another ad.
  ad_.reset();
  auto closed = std::move(callbacks_.closed);
  callbacks_ = {};
  presenter_->adClosed(ad);
  if (closed) closed();
  return true;
}

bool FullScreenAdPlayer::watchToEnd() {
  if (!ad_ || !ad_->rewarded()) return false;
  ad_->closeWhenPaid = true;
  if (ad_->paid) close(true);
  return true;
}

}  // namespace calmora
