#pragma once
// The SDK object placed in the hub scene. A second one removes itself; one made by Instance()
// when none was set up (a decoy) never logs in and gives way to the real one.
#include "game/sdk/zrk_behaviour.h"

namespace calmora {

class ZRKCore final : public ZRKBehaviour {
  ENG_COMPONENT(ZRKCore)
 public:
  ZRKCore() = default;
  explicit ZRKCore(const ZRKSettings& settings) : ZRKBehaviour(settings) {}
  ZRKCore(const ZRKCore& other) : ZRKBehaviour(other) {}

  ZRKRequestResolver requestResolver;
  std::shared_ptr<JsonResonseResolver> responseResolver = std::make_shared<JsonResonseResolver>();
  bool isDecoy = false;

  // The registered object, or a new decoy (with an error line) when there is none.
  static ZRKCore* Instance();

  LoginInfo GetLoginInfo(const std::string& appId) override { return LoginInfo(appId, LoginInfo::kAndroid); }
  using ZRKBehaviour::GetLoginInfo;
  const IZRKRequestResolver& GetRequestResolver() const override { return requestResolver; }
  std::shared_ptr<const IZRKResponseResolver> GetResponseResolver() override { return responseResolver; }

  void onCreate() override;
  void physicsUpdate() override { ZRKBehaviour::physicsUpdate(); }
  void onDestroy() override;
};

}  // namespace calmora
