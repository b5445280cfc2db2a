#pragma once
// The model offer of a toy with lockable models: now and then, after a number of counted
// actions or seconds of play and never more often than a cooldown, a popup offers one
// still-locked model, picked at random, for a rewarded video. The toy is paused while it shows;
// the video unlocks the model through the toy's own unlock routine.
#include "engine/core/math/vec3.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "game/services/config_types.h"
#include "engine/loop/services.h"

#include <functional>
#include <memory>
#include <vector>

namespace eng {
class Transform;
}
namespace eng::ui {
class Button;
class Image;
class RectTransform;
}  // namespace eng::ui

namespace calmora {

class ModelOfferControl : public eng::Component {
  ENG_COMPONENT(ModelOfferControl)
 public:
  // Index of the offered model before the first offer.
  static constexpr int kNoModel = 5;
  static constexpr float kShowDelay = 0.5f;
  static constexpr eng::Vec2 kPosNative{0, 395};
  static constexpr eng::Vec2 kPosNoNative{0, 100};

  using Locks = std::vector<eng::Ref<eng::GameObject>>;

  ModelOfferData modelOfferData;
  eng::Ref<eng::GameObject> offerPanel;
  eng::Ref<eng::ui::RectTransform> popupPosNew;
  eng::Ref<eng::ui::Image> iconOffer;
  std::vector<std::shared_ptr<eng::Sprite>> iconModels, iconModelsType2;
  eng::Ref<eng::ui::Button> btnWatch;
  int countIntQuota = 0;
  float countFQuota = 0;
  bool isQuota = false;
  bool isShowOffer = false;
  float countDownRate = 0;
  int idItemSelect = kNoModel;
  bool isNoSetSize = false;
  eng::Vec3 valueScale{1, 1, 1};

  void onCreate() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // A count-based toy calls this once per counted action.
  void CheckModelOfferBuyCount(const Locks& iconRewards, std::function<void()> callBack,
                               std::function<void(int)> callSs);
  // A time-based toy calls this every frame; isType 0 shows the picture from iconModels, 1 from
  // iconModelsType2, anything else leaves the picture as it is.
  void CheckModelOfferBuyTime(const Locks& iconRewards, std::function<void()> callBack,
                              std::function<void(int)> callSs, int isType);
  void OnClickCloseOffer();
  // The close button's own part of its binding: the panel goes away.
  void HideOfferPanel();

  // A random index among the locks still shown, or -1 when every model is unlocked.
  static int PickLockedModel(const Locks& iconRewards);

  // The offer popup on a canvas of its own under `parent` (a toy scene's root).
  static ModelOfferControl& Build(eng::Transform& parent);

 private:
  void ShowOffer(const std::vector<std::shared_ptr<eng::Sprite>>* pictures, std::function<void(int)> callSs);
  void Rewarded(std::function<void(int)> callSs);
  void ResetAfterOffer();
  void setPaused(bool paused);
};

}  // namespace calmora
