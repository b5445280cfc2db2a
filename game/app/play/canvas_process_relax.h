#pragma once
// The relax meter of a toy scene: every relaxing action moves it up by the toy's step, it drains
// to 0 after a second without one, and a face beside it smiles more at 21, 41, 61 and 81, each
// time with a small heart.
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/services/config_types.h"
#include "engine/loop/services.h"

#include <array>
#include <memory>

namespace eng::ui {
class Image;
class Slider;
}  // namespace eng::ui

namespace calmora {

class CanvasProcessRelax : public eng::Component {
  ENG_COMPONENT(CanvasProcessRelax)
 public:
  static constexpr float kHeartSeconds = 0.667f;

  ProcessRelaxData processRelaxData;
  eng::Ref<eng::ui::Slider> slider;
  eng::Ref<eng::ui::Image> emoji;
  std::array<std::shared_ptr<eng::Sprite>, 5> emojiChanges;
  eng::Ref<eng::GameObject> effectHeart;
  // The fill shown along the track (follows the slider's value).
  eng::Ref<eng::ui::Image> fill;
  float timeRate = 2;
  float timeReduced = 1;
  float timeShowEffectHeart = 0;
  bool isTu = false;
  bool isReduced = false;
  bool isShowHeartEf = false;
  bool isFx1 = false, isFx2 = false, isFx3 = false, isFx4 = false;

  void onCreate() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  void SetRelax(int countRate, bool isReduced, float timeSpeed);

  float value() const;
  int face() const { return face_; }
  int heartsShown() const { return hearts_; }

 private:
  void showHeart();
  void animateHeart();
  int face_ = 0;
  int hearts_ = 0;
};

}  // namespace calmora
