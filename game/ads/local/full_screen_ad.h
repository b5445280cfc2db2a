#pragma once
// The full-screen test ads of the local networks, drawn by the game: a card naming the format,
// a countdown, then a close button. A rewarded ad pays when its countdown has run out and may be
// closed earlier without pay. One ad at a time; timing runs on real time, since the app stands
// still under a full-screen ad.
#include "game/ads/ad_kind.h"

#include <functional>
#include <optional>
#include <string>

namespace calmora {

struct AdOnScreen {
  AdKind kind = AdKind::Interstitial;
  std::string format;    // the text the card shows, e.g. "Test interstitial"
  std::string network;   // the serving network's name
  double length = 0;     // countdown in seconds
  double elapsed = 0;
  bool closable = false;  // the close button shows
  bool paid = false;      // rewarded: the reward was granted
  bool closeWhenPaid = false;

  bool rewarded() const { return kind == AdKind::Rewarded; }
  double remaining() const { return elapsed < length ? length - elapsed : 0; }
};

// What draws the ad. The headless presenter draws nothing; the view implements this later.
class IAdPresenter {
 public:
  virtual ~IAdPresenter() = default;
  virtual void adOpened(const AdOnScreen& ad) = 0;
  virtual void adChanged(const AdOnScreen& ad) = 0;  // countdown ticks, close button, pay
  virtual void adClosed(const AdOnScreen& ad) = 0;
};

class HeadlessAdPresenter final : public IAdPresenter {
 public:
  void adOpened(const AdOnScreen&) override {}
  void adChanged(const AdOnScreen&) override {}
  void adClosed(const AdOnScreen&) override {}
};

class FullScreenAdPlayer {
 public:
  struct Callbacks {
    std::function<void()> opened;  // on screen (impression)
    std::function<void()> paid;    // rewarded: watched to the end
    std::function<void()> closed;
  };

  // False when another ad is on screen; nothing is shown then.
  bool show(AdOnScreen ad, Callbacks callbacks);
  // Advances the countdown to real time `now`.
  void tick(double now);
  // The player (or a script) closes the ad. Interstitial and app-open ads need the close button,
  // unless `force` (scripts press it for the player); a rewarded ad may always be closed.
  bool close(bool force = false);
  // Rewarded only: close as soon as the reward is paid (at once when it already was).
  bool watchToEnd();

  // Seconds after the countdown ended that the ad closes by itself (none: never), as a viewer
  // would who closes it when it lets them; a rewarded ad so closes only after it paid.
  void setAutoClose(std::optional<double> seconds) { autoClose_ = seconds; }

  const std::optional<AdOnScreen>& onScreen() const { return ad_; }
  void setPresenter(IAdPresenter* presenter) { presenter_ = presenter ? presenter : &headless_; }

 private:
  void finish();

  std::optional<AdOnScreen> ad_;
  Callbacks callbacks_;
  double startedAt_ = -1;  // set by the first tick, so the first frame counts from itself
  bool finished_ = false;  // the countdown has run out
  double finishedAt_ = 0;
  std::optional<double> autoClose_;
  HeadlessAdPresenter headless_;
  IAdPresenter* presenter_ = &headless_;
};

}  // namespace calmora
