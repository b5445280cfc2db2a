#pragma once
// The hub: the loading sequence with its connection check, the menu's two tabs, the way back
// from a toy with its offers, the settings/rate/quit/privacy buttons, and the play state toys
// share (pause flag, continue quota).
#include "engine/core/math/vec2.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "game/services/config_types.h"
#include "engine/loop/services.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng::ui {
class Button;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace eng::ui

namespace calmora {

class OrvCalmoraController : public eng::Component {
  ENG_COMPONENT(OrvCalmoraController)
 public:
  // Navigation and connectivity.
  bool isHome = true;
  bool isConnected = false;
  bool isCheckCn = false;
  bool isFirstOpen = false;
  bool isFavourite = false;
  std::string nameToySelect = "MENU";
  int BackCount = 0;
  int timeOutCheckConnect = 4;
  bool fastStart = false;  // benchmarks only: the loading waits take no time
  std::vector<std::shared_ptr<eng::Sprite>> iconToys;
  std::string status;  // the loading status line as last set

  // Views, wired by the hub's builder.
  eng::Ref<eng::GameObject> LoadingAnim;
  eng::Ref<eng::ui::CanvasGroup> loadingGroup;
  eng::Ref<eng::ui::RectTransform> loadingProgress;
  eng::Ref<eng::ui::Text> txtLoadingStates;
  eng::Ref<eng::GameObject> PopupNoConnection;
  eng::Ref<eng::ui::Button> BtnReConnect;
  eng::Ref<eng::ui::Text> txtNoConnection;  // what happened, where the popup shows
  eng::Ref<eng::ui::Text> txtReConnect;     // the button's label: "Reconnect" or "Connecting..."
  // A reconnect the player pressed is under way: the popup stays up and says so.
  bool isReconnecting = false;
  // The least time the popup says it is trying, so an instant answer is seen to have been tried.
  static constexpr float kReconnectShownSeconds = 1.0f;
  eng::Ref<eng::GameObject> PopUpSetting;
  eng::Ref<eng::GameObject> PopupNoAds;
  eng::Ref<eng::GameObject> panelGame;
  eng::Ref<eng::GameObject> panelFavourite;
  eng::Ref<eng::ui::Button> btnGame;
  eng::Ref<eng::ui::Button> btnFavourite;
  std::shared_ptr<eng::Sprite> spriteNormalMenu;
  std::shared_ptr<eng::Sprite> spriteSelectMenu;
  std::vector<eng::Ref<eng::ui::RectTransform>> popupPosMoves;
  std::vector<eng::Vec2> popupPosShowNativeStarts;

  // Toy play state.
  bool isGamePause = false;
  int countIntQuota = 0;
  float countFQuota = 0;
  bool isQuota = false;
  PopupContinueData quotaContinue;
  eng::Ref<eng::GameObject> PopUpContinueToyVideo;
  eng::Ref<eng::ui::Button> btnContinue;

  // Names of the popups shown so far (for reports), in order.
  std::vector<std::string> popupsShown;

  void onCreate() override;
  void start() override;
  void update() override;
  void onDestroy() override;

  // Loading and connectivity.
  void LoadingFirstOpen();
  void SetProgressLoading(float value, float timeDue, std::function<void()> callSuccess = nullptr);
  void CheckConnectionGame(bool isShowPoppup, std::function<void()> ssCall, std::function<void()> errorCall);
  void ReConnection();
  void LoadingShowOpenAds();
  void OpenAdsConplete();

  // Menu and navigation.
  void OnClickSelectPanel(std::string namePanel);
  void BackMenuFromToy();
  void BackMenu();
  void HideAllPopUp();
  void OnBtnSettingClick();
  void OnBtnRateUsClick();
  void OnBtnQuitCLick();
  void OnBtnPrivacyClick();
  void OnShowPanelFavourite();
  void SetPosPopupNativeShow();
  std::string GetRandomGameAndToy();

  // Toy play contract.
  void SetGameStart(const std::string& nameSc);
  void CheckContinuePopupBuyCount();
  void CheckContinuePopupBuyTime(float timeR);
  void ShowPopupContinue();
  bool GetItemSkinReward(int idToy, const std::string& modeCount = {});
  void SetItemSkinReward(int idToy, const std::string& modeCount = {});
  void ResetItemSkinReward();

  // Pieces other parts of the hub plug in (catalogue grids, carousel, offers); each does
  // nothing until its part is installed.
  struct Parts {
    std::function<void(bool clear)> initToyPanel;        // the all-toys grid
    std::function<void()> scrollToyPanelTop;
    std::function<void(bool clear)> initFavouritePanel;  // the favourites grid
    std::function<void()> scrollFavouritePanelTop;
    std::function<std::vector<std::string>()> displayedToyIds;
    std::function<void()> initFeatureBanner;
    std::function<void(bool)> setFeatureBannerDisabled;
    std::function<void()> checkFortuneCookie;
    std::function<void()> openRandomToyPopup;
  };
  Parts parts;
  void setFeatureBannerDisabled(bool disabled) {
    if (parts.setFeatureBannerDisabled) parts.setFeatureBannerDisabled(disabled);
  }

  void setStatus(const std::string& text);
  void showPopup(eng::GameObject* popup, bool show);

 private:
  void loadingFailed();
  void hideNoConnection();
  void showNoConnection(const char* text);
  void beginReconnect();
  // Ends a pressed reconnect (at least kReconnectShownSeconds after it began), then goes on.
  void endReconnect(bool online, std::function<void()> then);
  void finishOpening();
  void runReturnOffers();
  void selectTabLooks(eng::ui::Button* selected);
  void wireReconnect(void (OrvCalmoraController::*handler)());
  void installBridges();
  eng::Transient<std::shared_ptr<struct ConnectionCheck>> check_;
  double reconnectStarted_ = 0;
};

}  // namespace calmora
