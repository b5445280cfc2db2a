#pragma once
// The three in-house ad views: the icon that sits in a menu, the full-screen picture and the
// full-screen video, each with its countdown before it can be closed. Their layouts are built in
// game/ads/views/inhouse_ad_views.cpp; these components hold the behaviour.
#include "engine/core/math/vec2.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/sched/routine.h"
#include "game/sdk/ads_models.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Texture2D;
}
namespace eng::ui {
class Image;
class RawImage;
class RectTransform;
class Text;
}  // namespace eng::ui

namespace calmora {

// The creative's picture, or none when its file is missing; an undecodable file gives the
// engine's placeholder picture.
std::shared_ptr<eng::Texture2D> LoadCreativePicture(const ZRKAdsData& adsData);
// Sizes `picture` to show the texture whole and as large as fits in `box` (canvas units), and
// rounds the texture's corners to sit in the soft cards.
void FitPicture(eng::ui::RawImage& picture, eng::Vec2 box);

// Reports a view's first click to the ads backend; true when this call reported it.
bool ReportFirstClick(bool& shouldUpdateAdsStatus, const std::optional<ZRKAdsData>& adsData);

class ZRKAdsIcon final : public eng::Component {
  ENG_COMPONENT(ZRKAdsIcon)
 public:
  std::optional<ZRKAdsData> adsData;
  eng::Ref<eng::ui::RawImage> adsImage;
  eng::Ref<eng::GameObject> tile;  // the icon's look, shown once its picture is in
  bool shouldUpdateAdsStatus = false;
  int delay = 10;  // seconds of real time before the icon shows

  void start() override;
  // The menu that holds the icon hides while a toy runs, which stops the wait: it starts again
  // when the menu shows, until the icon has appeared or gone.
  void onEnable() override;
  void OnClickAds();

 private:
  eng::Routine Appear();
  bool settled_ = false;
};

class ZRKInterstitialAds final : public eng::Component {
  ENG_COMPONENT(ZRKInterstitialAds)
 public:
  std::optional<ZRKAdsData> adsData;
  eng::Ref<eng::ui::RawImage> adsImage;
  eng::Ref<eng::GameObject> closeBtn;
  eng::Ref<eng::ui::Text> countDownText;
  eng::Ref<eng::ui::Image> countDownCircle;
  eng::Vec2 pictureBox{900, 1400};  // where the picture fits, canvas units
  bool shouldUpdateAdsStatus = false;
  float eslapseTime = 0;
  float waitTime = 5;

  // A copy of the template's object showing this entry, started.
  static ZRKInterstitialAds& Spawn(const ZRKInterstitialAds& tpl, const ZRKAdsData& adsData);
  void Init(const ZRKAdsData& data) { adsData = data; }
  void start() override;
  void OnClickAds();
  void OnClickClose();

 private:
  eng::Routine CountDown();
};

// Plays a video creative. No video decoder is built in, so it shows the file as a still
// picture when it is one (a soft poster otherwise) under a progress bar that runs for `length`.
class StillVideoPlayer final : public eng::Component {
  ENG_COMPONENT(StillVideoPlayer)
 public:
  std::string url;  // path of the file
  float length = 10;
  eng::Ref<eng::ui::RawImage> picture;
  eng::Ref<eng::ui::RectTransform> progressFill;
  eng::Vec2 pictureBox{900, 1400};
  float progressWidth = 0;

  void Play();
  bool isPlaying() const { return playing_; }
  double played() const { return played_; }
  void update() override;

 private:
  bool playing_ = false;
  double played_ = 0;
};

class ZRKVideoAds final : public eng::Component {
  ENG_COMPONENT(ZRKVideoAds)
 public:
  std::optional<ZRKAdsData> adsData;
  eng::Ref<StillVideoPlayer> videoPlayer;
  eng::Ref<eng::GameObject> closeBtn, installBtn;
  eng::Ref<eng::ui::Text> countDownText;
  eng::Ref<eng::ui::Image> countDownCircle;
  eng::Ref<eng::ui::Text> rewardNote;  // says when the reward is earned
  bool shouldUpdateAdsStatus = false;
  std::function<void()> onClose, onCloseAndReward;
  float eslapseTime = 0;
  float waitTime = 10;

  static ZRKVideoAds& Spawn(const ZRKVideoAds& tpl, const ZRKAdsData& element, std::function<void()> onCloseAndReward,
                            std::function<void()> onClose);
  void Init(const ZRKAdsData& element, std::function<void()> reward, std::function<void()> closed);
  void start() override;
  void OnClickAds();
  void OnClickClose();

 private:
  eng::Routine CountDown();
};

}  // namespace calmora
