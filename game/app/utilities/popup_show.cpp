/*
 * Restarts the entrance on every enable, first killing the tweens still running on the transform
 * and the canvas group, so that a quick hide and show does not leave two of them pulling at the
 * same scale or alpha.
 */
#include "game/app/utilities/popup_show.h"

#include "engine/loop/motion_preference.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween_ops.h"
#include "engine/ui/canvas_group.h"
#include "game/audio/audio_controller.h"

namespace calmora {

void PopupShow::onCreate() {
  if (!getComponent<eng::ui::CanvasGroup>()) gameObject().addComponent<eng::ui::CanvasGroup>();
}

void PopupShow::onEnable() {
  if (showClip)
    if (auto* audio = eng::service<AudioController>()) audio->PlaySfx(showClip);
  eng::Tweens::kill(transform());
  // Reduced motion keeps the fade and drops the grow.
  if (eng::MotionPreference::reduced()) {
    transform().setLocalScale(valueScale);
  } else {
    transform().setLocalScale(valueStart);
    eng::tween::scale(transform(), valueScale, timeDelay);
  }
  // Looked up again, and added if it has gone since onCreate().
  auto* found = getComponent<eng::ui::CanvasGroup>();
  auto& group = found ? *found : gameObject().addComponent<eng::ui::CanvasGroup>();
  eng::Tweens::kill(group);
  group.setAlpha(0);
  // The tween holds a Ref, so if the group is destroyed midway the getter answers 1 and the setter
  // does nothing. Naming the group as target is what lets the kill above find this tween next
  // time.
  eng::Ref<eng::ui::CanvasGroup> g(group);
  eng::tween::to([g] { return g ? g->alpha() : 1.0f; },
                 [g](float a) {
                   if (g) g->setAlpha(a);
                 },
                 1.0f, timeDelay)
      .setTarget(group);
}

}  // namespace calmora
