/*
 * Runs a meter that other code pushes up through the hub bridge and that drains by itself when
 * left alone. SetRelax starts a tween on the slider, and update reads the slider's value each
 * frame to choose the face, fire hearts and set the fill. The idle countdown timeReduced and the
 * flag isTu link the two: a positive push resets both, and update starts one drain when the
 * countdown runs out.
 */
#include "game/app/play/canvas_process_relax.h"

#include "engine/time/time_state.h"
#include "engine/tween/tween_value.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/services/hub_bridge.h"
#include "game/services/remote_config_controller.h"

#include <algorithm>
#include <cmath>

namespace calmora {

void CanvasProcessRelax::onCreate() {
  eng::provideService(*this);
  // The bridge keeps this function, so it holds a Ref and checks it at each call instead of
  // keeping a bare this.
  eng::Ref<CanvasProcessRelax> self(this);
  eng::service<HubBridge>()->setRelax = [self](int countRate, bool reduced, float timeSpeed) {
    if (auto* m = self.get()) m->SetRelax(countRate, reduced, timeSpeed);
  };
}

void CanvasProcessRelax::onDestroy() {
  eng::withdrawService(*this);
  eng::service<HubBridge>()->setRelax = nullptr;
}

void CanvasProcessRelax::start() {
  isReduced = true;
  if (slider) slider->setValue(0);
  if (auto* rc = eng::service<RemoteConfigController>()) processRelaxData = rc->GetDataProcessRelax();
  if (effectHeart) effectHeart->setActive(false);
}

float CanvasProcessRelax::value() const { return slider ? slider->value() : 0.0f; }

void CanvasProcessRelax::SetRelax(int countRate, bool reduced, float timeSpeed) {
  isReduced = reduced;
  // A zero rate only restarts the one-second idle countdown; a tween already running goes on.
  if (countRate == 0) {
    timeReduced = 1;
    return;
  }
  eng::ui::Slider* s = slider.get();
  if (!s) return;
  // Two tweens writing the same slider would fight, so the old one ends before a new one starts.
  eng::Tweens::kill(*s);
  // The slider by its bare slot: a Ref's copy is not trivial, so a tween holding one would put
  // its functions on the heap at every relaxing action.
  const eng::SlotId id = eng::Ref<eng::ui::Slider>(s).id();
  auto slider = [id] { return static_cast<eng::ui::Slider*>(eng::detail::resolveComponent(id)); };
  auto get = [slider] {
    eng::ui::Slider* sl = slider();
    return sl ? sl->value() : 0.0f;
  };
  auto set = [slider](float v) {
    if (eng::ui::Slider* sl = slider()) sl->setValue(v);  // the slider clamps at its maximum
  };
  // Only the sign of countRate counts: 1 and 5 both add one Score. The target is measured from the
  // value shown now, so with a Score of 10 a second push at 25, on the way from 20 to 30, aims at
  // 35.
  if (countRate > 0) {
    timeReduced = 1;
    isTu = false;
    eng::tween::to(get, set, s->value() + static_cast<float>(processRelaxData.Score), 0.5f).setTarget(*s);
  } else {
    eng::tween::to(get, set, 0.0f, timeSpeed).setTarget(*s);
  }
}

void CanvasProcessRelax::update() {
  eng::ui::Slider* s = slider.get();
  if (!s) return;
  float dt = eng::Time::deltaTime();
  float v = s->value();
  if (v >= s->maxValue()) {
    timeRate -= dt;
    if (timeRate <= 0) timeRate = 2;
  } else {
    timeRate = 2;
  }

  timeReduced -= dt;
  // isTu keeps the drain from being restarted every frame. It takes as many seconds as the value,
  // up to 5: a value of 3 drains in 3 seconds, 80 in 5.
  if (timeReduced <= 0 && !isTu && isReduced) {
    isTu = true;
    SetRelax(-1, true, std::clamp(v, 0.0f, 5.0f));
  }

  // Each band clears the flag of the band above, so climbing back earns a new heart: after 65, a
  // fall to 50 clears isFx3 and the next rise past 61 shows one again.
  if (v >= 81) {
    face_ = 4;
    if (!isFx4) {
      showHeart();
      isFx4 = true;
    }
  } else if (v >= 61) {
    face_ = 3;
    if (!isFx3) {
      showHeart();
      isFx3 = true;
    }
    isFx4 = false;
  } else if (v >= 41) {
    face_ = 2;
    if (!isFx2) {
      showHeart();
      isFx2 = true;
    }
    isFx3 = false;
  } else if (v >= 21) {
    face_ = 1;
    if (!isFx1) {
      showHeart();
      isFx1 = true;
    }
    isFx2 = false;
  } else {
    face_ = 0;
    isFx1 = isFx2 = isFx3 = isFx4 = false;
  }
  if (eng::ui::Image* img = emoji.get()) {
    const auto& sprite = emojiChanges[static_cast<size_t>(face_)];
    if (sprite && img->sprite() != sprite) img->setSprite(sprite);
    img->setNativeSize();
  }
  if (fill) fill->setFillAmount(s->normalizedValue());

  if (isShowHeartEf) {
    timeShowEffectHeart += dt;
    if (timeShowEffectHeart > kHeartSeconds) {
      isShowHeartEf = false;
      if (effectHeart) effectHeart->setActive(false);
    } else {
      animateHeart();
    }
  }
}

void CanvasProcessRelax::showHeart() {
  ++hearts_;
  isShowHeartEf = true;
  timeShowEffectHeart = 0;
  if (effectHeart) effectHeart->setActive(true);
  animateHeart();
}

void CanvasProcessRelax::animateHeart() {
  eng::GameObject* heart = effectHeart.get();
  if (!heart) return;
  // Pops up from the face, rises a little and fades.
  float t = std::clamp(timeShowEffectHeart / kHeartSeconds, 0.0f, 1.0f);
  // Grows from 0.5 to 1.1 in the first quarter, then settles to 1.0; both formulas give 1.1 at t =
  // 0.25, so there is no jump.
  float grow = t < 0.25f ? 0.5f + 2.4f * t : 1.1f - 0.1f * (t - 0.25f) / 0.75f;
  heart->transform().setLocalScale({grow, grow, 1});
  if (auto* rt = heart->getComponent<eng::ui::RectTransform>()) {
    eng::Vec2 p = rt->anchoredPosition();
    rt->setAnchoredPosition({p.x, 14 + 44 * t});
  }
  if (auto* img = heart->getComponent<eng::ui::Image>()) {
    eng::Color c = img->color();
    c.a = t < 0.6f ? 1.0f : 1.0f - (t - 0.6f) / 0.4f;
    img->setColor(c);
  }
}

}  // namespace calmora
