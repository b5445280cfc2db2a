/*
 * Keeps one card centred and replaces it by sliding the old one out while a fresh copy slides in.
 * Init starts or restarts it; after that the timer in update and the cards' drags both go through
 * SwitchRight or SwitchLeft into MoveBanner. The scroll view's enabled flag doubles as the lock:
 * MoveBanner clears it and the delayed arrival sets it again, so a switch asked for in between is
 * ignored. Raising moveSerial_ makes arrivals still pending from an earlier move do nothing.
 */
#include "game/app/carousel/feature_banner_control.h"

#include "engine/core/log.h"
#include "engine/loop/motion_preference.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/tween/tween_ops.h"
#include "engine/tween/tween_value.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "game/ads/native_ads_mediation_controller.h"
#include "game/ads/native_ads_mediation_plugin.h"
#include "game/app/carousel/banner_feature.h"
#include "game/app/orv_calmora_controller.h"
#include "game/ui/theme.h"

namespace calmora {
namespace {

constexpr float kFeaturedPause = 0.2f;

void slideAnchored(eng::ui::RectTransform& rt, eng::Vec2 to, float duration) {
  // An earlier slide on the same rectangle would go on writing its position, so it is ended first.
  // The tween works through a Ref because a card can be destroyed while it slides.
  eng::Tweens::kill(rt);
  eng::Ref<eng::ui::RectTransform> ref(rt);
  eng::tween::to([ref] { return ref ? ref->anchoredPosition() : eng::Vec2{}; },
                 [ref](eng::Vec2 v) {
                   if (ref) ref->setAnchoredPosition(v);
                 },
                 to, duration)
      .setTarget(rt);
}

}  // namespace

// Passing either end lands on the opposite end: with 5 cards, 4 + 1 gives 0 and 0 - 1 gives 4. An
// empty list also gives 0, so a caller must check the count before using the result as an index.
int FeatureBannerControl::Wrap(int index, int step, int count) {
  if (count <= 0) return 0;
  int i = index + step;
  if (i < 0) return count - 1;
  if (i >= count) return 0;
  return i;
}

void FeatureBannerControl::onCreate() {
  eng::provideService(*this);
  auto* hub = eng::service<OrvCalmoraController>();
  if (!hub) return;
  // The hub keeps these callbacks, so they check a Ref instead of relying on this component still
  // being there.
  eng::Ref<FeatureBannerControl> self(this);
  hub->parts.initFeatureBanner = [self] {
    if (auto* s = self.get()) s->Init();
  };
  hub->parts.setFeatureBannerDisabled = [self](bool disabled) {
    if (auto* s = self.get()) s->SetDisable(disabled);
  };
}

void FeatureBannerControl::onDestroy() {
  eng::withdrawService(*this);
  if (auto* hub = eng::service<OrvCalmoraController>()) {
    hub->parts.initFeatureBanner = nullptr;
    hub->parts.setFeatureBannerDisabled = nullptr;
  }
}

void FeatureBannerControl::update() {
  if (!isInit) return;
  if (auto* group = layoutGroup.get()) group->arrange(eng::ui::rectOf(group->gameObject()));
  timeSwipe += eng::Time::deltaTime();
  // With reduced motion the cards change only when the player drags them.
  if (timeSwipe >= timeRateSwipe && !isNotMove && !eng::MotionPreference::reduced()) {
    // SwitchRight does nothing while the scroll view is disabled, yet the timer still returns to
    // zero, so a refused turn waits a full period again.
    SwitchRight();
    timeSwipe = 0;
  }
}

void FeatureBannerControl::Init() {
  isNotMove = false;
  if (auto* native = bannerNativeMax.get())
    if (auto* slot = native->getComponent<NativeAdsMediationController>()) {
      if (auto* plugin = NativeAdsMediationPlugin::Instance()) slot->idAds = plugin->GetIdLayoutNative();
      slot->isNotInitId = true;  // every native card shows this one slot
      slot->setEnabled(true);
    }
  isInit = true;
  // A restart (after a reconnection) begins again from one card in the centre.
  ++moveSerial_;
  // A move in progress ends in two stages: a tween delay, which the raised serial turns away, and
  // this named call, which is cancelled.
  cancelCalls("FeatureArrived");
  // Counting down keeps the remaining indices valid if a destroyed child leaves the list at once.
  // The BannerFeature test spares the slide anchors, which are children of the content too.
  if (auto* c = content.get())
    for (int i = c->transform().childCount() - 1; i >= 0; --i) {
      eng::GameObject& child = c->transform().child(i)->gameObject();
      if (child.getComponent<BannerFeature>()) world().destroy(child);
    }
  bnM.reset();
  if (!bannerPfs.empty()) {
    // The index outlives a restart, so the carousel resumes at its last featured card and falls
    // back to the first when the index is out of range.
    if (idBannerSpawn < 0 || idBannerSpawn >= static_cast<int>(bannerPfs.size())) idBannerSpawn = 0;
    if (auto* tmpl = bannerPfs[static_cast<size_t>(idBannerSpawn)].get()) bnM = spawn(*tmpl, 1);
  }
  indexNode = idBannerSpawn;
  if (auto* c = content.get()) c->setAnchoredPosition({0, c->anchoredPosition().y});
  showDots();
  if (auto* s = scroll.get()) s->setEnabled(true);
  timeSwipe = 0;
}

void FeatureBannerControl::SetDisable(bool isSet) {
  // This holds back the timer and CanMove; a move already under way still finishes and enables the
  // scroll view again.
  isNotMove = isSet;
  if (!isSet) timeSwipe = 0;  // back at the menu: a full wait before the next switch
}

bool FeatureBannerControl::CanMove() const {
  auto* s = scroll.get();
  return isInit && !isNotMove && s && s->enabled();
}

void FeatureBannerControl::SwitchRight() {
  auto* s = scroll.get();
  if (!s || !s->enabled()) return;
  // Each direction clears the other's run, so a change of direction starts the count towards the
  // native card afresh.
  countNativeLeft = 0;
  ++countNativeRight;
  // The old card leaves by the left anchor and the next enters from the right one; SwitchLeft
  // mirrors this.
  MoveBanner(0, 2, +1);
}

void FeatureBannerControl::SwitchLeft() {
  auto* s = scroll.get();
  if (!s || !s->enabled()) return;
  ++countNativeLeft;
  countNativeRight = 0;
  MoveBanner(2, 0, -1);
}

void FeatureBannerControl::SetTimeSwipe() { timeSwipe = 0; }

void FeatureBannerControl::MoveBanner(int endIndex, int spawnIndex, int countM) {
  if (auto* s = scroll.get()) s->setEnabled(false);
  eng::log::info("Feature Move");
  timeSwipe = 0;
  const int count = static_cast<int>(bannerPfs.size());

  if (eng::GameObject* old = bnM.get()) {
    if (auto* r = posMoves[static_cast<size_t>(endIndex)].get()) {
      auto& rt = eng::ui::rectOf(*old);
      slideAnchored(rt, r->anchoredPosition(), timeDuaMove);
      // Init may destroy the card before the delay ends, hence the Ref.
      eng::Ref<eng::GameObject> gone(old);
      eng::tween::delayedCall(timeDuaMove, [gone] {
        if (auto* g = gone.get()) g->world().destroy(*g);
      });
    } else {
      world().destroy(*old);
    }
  }

  // Four switches in a row one way bring the native card; without one the featured cards go on.
  eng::GameObject* next = nullptr;
  bool native = false;
  // Example to the right: switches 1 to 3 step through featured cards, and the fourth finds the
  // count at 4, shows the native card and clears the count. It leaves idBannerSpawn alone, so the
  // fifth goes on with the featured card after the third's.
  if (countNativeLeft >= kNativeEvery && bannerNativeMax) {
    native = true;
    countNativeLeft = 0;
  } else if (countNativeRight < kNativeEvery || !bannerNativeMax) {
    idBannerSpawn = Wrap(idBannerSpawn, countM, count);
    if (count > 0) next = bannerPfs[static_cast<size_t>(idBannerSpawn)].get();
  } else {
    native = true;
    countNativeRight = 0;
  }
  if (native) next = bannerNativeMax.get();
  // The lit dot is the featured card's own; the native card is none of them.
  indexNode = native ? -1 : idBannerSpawn;
  timeDelaySwipe = native ? kNativePause : kFeaturedPause;

  // Cleared before the spawn, so if no card can be made the centre reads as empty rather than as
  // the outgoing card.
  bnM.reset();
  if (next) {
    if (eng::GameObject* card = spawn(*next, spawnIndex)) {
      slideTo(*card, 1);
      bnM = card;
    }
  }
  // A drag may have shifted the whole content, so it glides back to x = 0 together with the cards.
  if (auto* c = content.get()) slideAnchored(*c, {0, c->anchoredPosition().y}, timeDuaMove);

  const int serial = ++moveSerial_;
  eng::Ref<FeatureBannerControl> self(this);
  eng::tween::delayedCall(timeDuaMove, [self, serial] {
    auto* s = self.get();
    if (!s || serial != s->moveSerial_) return;
    s->timeSwipe = 0;
    // With the default times the lock lasts 0.2 s of slide plus 0.2 s for a featured card, or plus
    // 1 s for a native one. The timer is zeroed again at the end, so the automatic wait counts
    // from the unlock.
    s->callLater("FeatureArrived", s->timeDelaySwipe, [s, serial] {
      if (serial != s->moveSerial_) return;
      s->timeSwipe = 0;
      if (auto* sc = s->scroll.get()) sc->setEnabled(true);
    });
  });
  showDots();
}

eng::GameObject* FeatureBannerControl::spawn(eng::GameObject& tmpl, int anchor) {
  auto* c = content.get();
  auto* at = posMoves[static_cast<size_t>(anchor)].get();
  if (!c || !at) return nullptr;
  eng::GameObject& card = world().instantiate(tmpl, &c->transform());
  auto& rt = eng::ui::rectOf(card);
  rt.setAnchoredPosition(at->anchoredPosition());
  eng::Vec3 p = card.transform().localPosition();
  card.transform().setLocalPosition({p.x, p.y, 0});
  card.transform().setLocalScale({1, 1, 1});
  if (auto* f = card.getComponent<BannerFeature>()) {
    f->featureBannerControl = this;
    f->isSwipe = false;
    f->isInCollider = false;
    f->isClick = false;
  }
  // Activated last, so the card already has its carousel reference and cleared flags when its
  // callbacks can begin.
  card.setActive(true);
  return &card;
}

void FeatureBannerControl::slideTo(eng::GameObject& card, int anchor) {
  if (auto* at = posMoves[static_cast<size_t>(anchor)].get())
    slideAnchored(eng::ui::rectOf(card), at->anchoredPosition(), timeDuaMove);
}

void FeatureBannerControl::showDots() {
  const auto& pal = theme::palette();
  for (size_t i = 0; i < nodes.size(); ++i) {
    auto* dot = nodes[i].get();
    if (!dot) continue;
    // A dot still growing from the last switch must stop first, or its tween would override the
    // reset to size 1.
    eng::Tweens::kill(dot->transform());
    dot->transform().setLocalScale({1, 1, 1});
    bool on = static_cast<int>(i) == indexNode;
    if (auto* img = dot->getComponent<eng::ui::Image>()) img->setColor(on ? pal.accent : pal.inkSoft.withAlpha(0.35f));
    if (on) eng::tween::scale(dot->transform(), eng::Vec3{2, 2, 1}, timeDuaMove);
  }
}

float FeatureBannerControl::ScrollCentreX() const {
  auto* s = scroll.get();
  return s ? eng::ui::rectOf(s->gameObject()).worldCenter().x : 0.0f;
}

std::string FeatureBannerControl::CentreCardId() const {
  auto* card = bnM.get();
  if (!card) return {};
  auto* f = card->getComponent<BannerFeature>();
  return f && !f->nameGame.empty() ? f->nameGame : std::string(kNativeId);
}

}  // namespace calmora
