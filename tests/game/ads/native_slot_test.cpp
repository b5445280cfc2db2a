/*
 * Checks native ad slots, which talk to a platform plugin through bridge calls and learn about
 * loads and paid impressions by polling it. A slot asks the plugin component to load, shows its
 * panel when the poll reports success, then polls again for the revenue before anything is
 * reported. The fixture records the bridge calls as text, and single tests replace a status method
 * to hold a poll at "not yet". The plugin component has to exist and have run a frame before a
 * slot is created.
 */
#include "game/ads/ads_activity.h"
#include "game/ads/base64.h"
#include "game/ads/local/local_attribution_sdk.h"
#include "game/ads/local/local_native_ads_plugin.h"
#include "game/ads/native_ads_mediation_controller.h"
#include "ads_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

using ::testing::ElementsAre;

class FakeButton : public eng::Component {
  ENG_COMPONENT(FakeButton)
 public:
  eng::Event<> onClick;
};

class NativeSlotTest : public testing::AdsFixture {
 protected:
  void SetUp() override {
    AdsFixture::SetUp();
    // Returning null marks an element as having no button, which leaves it filled but not
    // clickable. The hook is static and outlives the fixture, so TearDown clears it.
    NativeAdsMediationPlugin::buttonOf = [](eng::GameObject& o) -> eng::Event<>* {
      auto* b = o.getComponent<FakeButton>();
      return b ? &b->onClick : nullptr;
    };
    platform.bridge().setObserver([this](const eng::BridgeCall& c) {
      // Keeps the method name and at most two arguments, for example "ShowFrameLayout(1,false)"; a
      // call without arguments is recorded as the bare name.
      calls.push_back(c.method + (c.args.empty() ? "" : "(" + c.args[0] + (c.args.size() > 1 ? "," + c.args[1] : "") + ")"));
    });
  }
  void TearDown() override {
    NativeAdsMediationPlugin::buttonOf = nullptr;
    NativeAdsMediationController::screenTopRightWorld = nullptr;
    AdsFixture::TearDown();
  }
  // Pass false when the test has registered bridge methods itself. To replace just one method of
  // the local plugin, install the plugin first, then register the replacement, then call this with
  // false.
  NativeAdsMediationPlugin& plugin(bool local = true) {
    if (local) net().installNativePlugin(platform.bridge());
    auto& p = ctx->world().createObject("NativePlugin").addComponent<NativeAdsMediationPlugin>();
    frame();
    return p;
  }
  eng::GameObject& child(eng::GameObject& parent, const char* name, bool button = false) {
    auto& o = ctx->world().createObject(name, &parent.transform());
    if (button) o.addComponent<FakeButton>();
    return o;
  }
  // A slot with a panel, a title with a button, a body without one, and an icon.
  NativeAdsMediationController& slot(eng::Vec3 position = {}) {
    auto& obj = ctx->world().createObject("Slot");
    // The object stays inactive while its elements are assigned, so the slot does not become
    // active with its references still unset.
    obj.setActive(false);
    obj.transform().setPosition(position);
    auto& s = obj.addComponent<NativeAdsMediationController>();
    s.panelAds = &child(obj, "Panel");
    s.txtTitle = &child(obj, "Title", true);
    s.txtDes = &child(obj, "Body");
    s.iconApp = &child(obj, "Icon", true);
    s.loadingAdsStatus = &child(obj, "Loading");
    obj.setActive(true);
    return s;
  }
  // Matches the start of the recorded text, so "LoadNativeAds" counts calls for any slot, while
  // "ShowAds(1)" counts those for slot 1.
  int count(const std::string& prefix) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
      return c.rfind(prefix, 0) == 0;
    }));
  }
  std::vector<std::string> calls;
};

TEST_F(NativeSlotTest, ASlotOnScreenLoadsShowsAndReportsItsPaidImpression) {
  plugin();
  EXPECT_TRUE(net().nativePlugin().initialised());
  auto& s = slot();
  EXPECT_EQ(s.idAds, 1);
  EXPECT_FALSE(s.panelAds->activeSelf());
  EXPECT_FALSE(s.txtTitle->activeSelf());
  seconds(2);
  EXPECT_TRUE(s.panelShown);
  EXPECT_TRUE(s.panelAds->activeSelf());
  EXPECT_FALSE(s.loadingAdsStatus->activeSelf());
  EXPECT_TRUE(s.txtTitle->activeSelf());
  EXPECT_FALSE(s.content.title.empty());
  EXPECT_FALSE(s.content.body.empty());
  EXPECT_TRUE(s.content.install.empty());  // no call-to-action element in this slot
  EXPECT_EQ(count("CreateNativeAds(1"), 1);
  EXPECT_EQ(count("ShowAds(1)"), 1);
  auto events = eventsNamed("ad_impression");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(std::get<std::string>(events[0].params[2].value), NativeAdsMediationPlugin::GetAdUnitName());
  EXPECT_EQ(std::get<std::string>(events[0].params[3].value), "Native");
  EXPECT_DOUBLE_EQ(std::get<double>(events[0].params[4].value), s.nativeAdsInfo.revenue);
  EXPECT_GT(s.nativeAdsInfo.revenue, 0);
  ASSERT_EQ(net().attribution().reports().size(), 1u);
  EXPECT_EQ(net().attribution().reports()[0].placement, "native_slot_1");
  ASSERT_EQ(AdsActivity::current()->shown().size(), 1u);
}

TEST_F(NativeSlotTest, OnlyElementsWithAButtonForwardClicksToTheirOwnRegistration) {
  plugin();
  auto& s = slot();
  seconds(2);
  ASSERT_TRUE(s.panelShown);
  s.txtTitle->getComponent<FakeButton>()->onClick.invoke();
  s.iconApp->getComponent<FakeButton>()->onClick.invoke();
  EXPECT_THAT(net().nativePlugin().clicks(),
              ElementsAre(std::pair<std::string, int>{"RegisterTitle", 1}, std::pair<std::string, int>{"RegisterIcon", 1}));
  EXPECT_EQ(count("RegisterBodyText"), 0);  // the body has no button: filled, not clickable
  s.RegisterObject();  // registering again replaces the listener instead of adding one
  s.txtTitle->getComponent<FakeButton>()->onClick.invoke();
  // Two clicks before the second registration and one after it make three. A listener added on top
  // of the old one would have made four.
  EXPECT_EQ(net().nativePlugin().clicks().size(), 3u);
}

TEST_F(NativeSlotTest, ALoadStillLoadingAtThe50thPollFails) {
  int polls = 0;
  platform.bridge().registerMethod(NativeAdsMediationPlugin::kPluginClass, "GetNativeLoadStatus",
                                   [&](const eng::BridgeArgs&) {
                                     ++polls;
                                     return eng::BridgeValue(0);
                                   });
  auto& p = plugin(false);
  std::vector<std::string> result;
  p.LoadNativeAds(7, [&] { result.push_back("loaded"); }, [&] { result.push_back("failed"); });
  // The 50 polls are 0.2 s apart, so the last falls at about 10 s: nothing is decided at 9.5 s and
  // the failure is there at 10.5 s. The count must then stand still, because a finished load stops
  // polling.
  seconds(9.5);
  EXPECT_TRUE(result.empty());
  seconds(1);
  EXPECT_THAT(result, ElementsAre("failed"));
  EXPECT_EQ(polls, NativeAdsMediationPlugin::kLoadPolls);
  seconds(2);
  EXPECT_EQ(polls, NativeAdsMediationPlugin::kLoadPolls);
}

TEST_F(NativeSlotTest, AnImpressionNotPaidByThe10thPollIsDestroyedAndNeverReported) {
  net().installNativePlugin(platform.bridge());
  int polls = 0;
  // Registered after the plugin was installed, so that it replaces the plugin's own method. The
  // load still succeeds and only the revenue stays at "not yet".
  platform.bridge().registerMethod(NativeAdsMediationPlugin::kPluginClass, "GetNativeRevenueListenerStatus",
                                   [&](const eng::BridgeArgs&) {
                                     ++polls;
                                     return eng::BridgeValue(0);
                                   });
  plugin(false);
  auto& s = slot();
  seconds(4);
  EXPECT_EQ(polls, NativeAdsMediationPlugin::kRevenuePolls);
  EXPECT_EQ(count("ShowFrameLayout(1,false)"), 1);
  EXPECT_EQ(count("DestroyNativeAds(1)"), 1);
  EXPECT_FALSE(s.panelShown);
  EXPECT_TRUE(s.loadingAdsStatus->activeSelf());
  EXPECT_TRUE(eventsNamed("ad_impression").empty());
  EXPECT_TRUE(net().attribution().reports().empty());
}

TEST_F(NativeSlotTest, AMenuSlotLoadsOnlyWithinTwoUnitsOfTheScreen) {
  plugin();
  // With the top right corner at (5, 10) the lower edge is at y = -10. A slot at -13 is 3 units
  // beyond it and must wait; at -11.5 it is 1.5 units away, within the margin of 2, and loads.
  NativeAdsMediationController::screenTopRightWorld = [] { return std::optional<eng::Vec2>(eng::Vec2{5, 10}); };
  auto& s = slot({0, -13, 0});
  seconds(1);
  EXPECT_FALSE(s.isInScreen);
  EXPECT_EQ(count("LoadNativeAds"), 0);
  s.transform().setPosition({0, -11.5f, 0});  // scrolled to within 2 units of the edge
  seconds(2);
  EXPECT_TRUE(s.isInScreen);
  EXPECT_EQ(count("LoadNativeAds"), 1);
  EXPECT_TRUE(s.panelShown);
}

TEST_F(NativeSlotTest, PicturesDecodeFromBase64OrFallBackToThePlaceholder) {
  // Only the first bytes look like a picture. The function decodes the text and keeps the bytes as
  // they are, so a complete image is not needed here.
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 1, 2, 3};
  auto good = NativeAdsMediationPlugin::GetTextureFromString(base64Encode(png));
  EXPECT_FALSE(good.placeholder);
  EXPECT_EQ(good.bytes, png);
  for (const char* bad : {"", "@@not base64@@"}) {
    auto p = NativeAdsMediationPlugin::GetTextureFromString(bad);
    EXPECT_TRUE(p.placeholder) << bad;
    EXPECT_TRUE(p.bytes.empty()) << bad;
  }
}

}  // namespace
}  // namespace calmora
