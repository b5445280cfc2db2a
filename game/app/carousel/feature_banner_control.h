#pragma once
// The one-card carousel of featured toys at the top of the menu: every 6 s the card slides out
// and the next slides in; a drag switches either way; every fourth switch in a row in one
// direction brings the native-ad card. The lit page dot is the centre card's (none for the
// native card).
#include "engine/physics2d/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/loop/services.h"

#include <array>
#include <string>
#include <vector>

namespace eng::ui {
class HorizontalLayoutGroup;
class RectTransform;
class ScrollView;
}  // namespace eng::ui

namespace calmora {

class FeatureBannerControl : public eng::Component {
  ENG_COMPONENT(FeatureBannerControl)
 public:
  static constexpr int kNativeEvery = 4;       // switches in a row before the native card
  static constexpr float kNativePause = 1;     // seconds after a native card has arrived
  static constexpr const char* kNativeId = "NATIVE";

  std::vector<eng::Ref<eng::GameObject>> bannerPfs;  // card templates, in show order
  eng::Ref<eng::ui::HorizontalLayoutGroup> layoutGroup;
  eng::Ref<eng::GameObject> bannerNativeMax;
  std::array<eng::Ref<eng::ui::RectTransform>, 3> posMoves;  // left, centre, right
  int countNativeLeft = 0;
  int countNativeRight = 0;
  eng::Ref<eng::ui::ScrollView> scroll;
  std::vector<eng::Ref<eng::GameObject>> nodes;
  eng::Ref<eng::ui::RectTransform> content;
  int indexNode = 0;  // the lit dot, -1 for none
  float timeRateSwipe = 6;
  float timeSwipe = 0;
  float timeDelaySwipe = 0.2f;
  float timeDuaMove = 0.2f;
  int idBannerSpawn = 0;
  bool isInit = false;
  bool isNotMove = false;
  eng::Ref<eng::GameObject> bnM;
  eng::Ref<eng::Collider2D> centreZone;

  void onCreate() override;
  void onDestroy() override;
  void update() override;

  void Init();
  void SetDisable(bool isSet);
  void SwitchRight();
  void SwitchLeft();
  void SetTimeSwipe();
  void MoveBanner(int endIndex, int spawnIndex, int countM);

  // A switch may start now (the scroll view is enabled and the carousel not stopped).
  bool CanMove() const;
  bool isCentreZone(const eng::Collider2D& c) const { return centreZone.get() == &c; }
  float ScrollCentreX() const;
  // The toy id of the centre card, kNativeId for the native-ad card, empty before Init.
  std::string CentreCardId() const;
  // Featured index after stepping `step` from `index` over `count` cards.
  static int Wrap(int index, int step, int count);

 private:
  eng::GameObject* spawn(eng::GameObject& tmpl, int anchor);
  void slideTo(eng::GameObject& card, int anchor);
  void showDots();
  int moveSerial_ = 0;
};

}  // namespace calmora
