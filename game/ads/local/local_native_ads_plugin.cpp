/*
 * Answers the native-ads calls of the platform bridge from slots kept in memory, each found by an
 * integer id that arrives as text in the first argument. A caller takes an id, names its ad unit,
 * asks for a load, polls the load status, reads the texts and pictures, shows the ad and polls
 * again for its pay. Loads and pay finish in delayed calls on the shared networks object. Each of
 * these carries the slot's serial, so a newer load or a destroy in between makes it void.
 */
#include "game/ads/local/local_native_ads_plugin.h"

#include "engine/core/log.h"
#include "game/ads/local/local_ad_networks.h"
#include "game/ads/base64.h"
#include "game/ads/local/test_creatives.h"
#include "game/ads/local/test_pictures.h"
#include "game/ads/native_ads_mediation_plugin.h"

#include <charconv>
#include <fmt/format.h>

namespace calmora {
namespace {

using eng::BridgeArgs;
using eng::BridgeValue;

// The whole text must be a number that fits an int: "12" gives 12, while "12a" and an empty text
// fail. After a failure `id` may be unset or half read (12 for "12a"), so callers use it only on
// true.
bool parseId(const BridgeArgs& args, int& id) {
  if (args.empty()) return false;
  const std::string& s = args[0];
  auto r = std::from_chars(s.data(), s.data() + s.size(), id);
  return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

std::string png64(const AdImage& img) { return base64Encode(testpictures::encodePng(img)); }

}  // namespace

// Looks up without creating, so polling an unknown id adds no slot; load and show use [] and do
// create one.
LocalNativeAdsPlugin::Slot* LocalNativeAdsPlugin::slot(const BridgeArgs& args) {
  int id;
  if (!parseId(args, id)) return nullptr;
  auto it = slots_.find(id);
  return it == slots_.end() ? nullptr : &it->second;
}

bool LocalNativeAdsPlugin::hasLoadedAd(int id) const {
  auto it = slots_.find(id);
  return it != slots_.end() && it->second.loaded && !it->second.shown;
}

void LocalNativeAdsPlugin::fill(Slot& s, int id) {
  auto seed = static_cast<uint32_t>(net_.random().range(0, 1 << 30));
  const auto& c = testcreatives::pick(seed);
  s.title = c.headline;
  s.body = c.body;
  s.advertiser = c.advertiser;
  s.install = c.action;
  // A seed divisible by 6 leaves the icon empty, so "GetIcon" can return an empty text for a
  // loaded ad.
  s.icon = seed % 6 == 0 ? std::string() : png64(testpictures::makePicture(64, 64, c.pictureSeed));
  s.image = png64(testpictures::makePicture(320, 180, c.pictureSeed + 11));
  s.adChoices = png64(testpictures::makeAdChoicesLogo());
  // The remainder 0 to 3 gives 3.5, 4, 4.5 or 5 stars; a seed of 10 leaves 2, hence 4.5.
  s.stars = 3.5 + (seed % 4) * 0.5;
  s.rating = png64(testpictures::makeRating(s.stars));
  // Drawn once per filled ad, so repeated "GetRevenues" calls agree.
  s.revenue = net_.revenue(AdKind::Native);
  s.network = net_.networkName(AdKind::Native);
  s.placement = fmt::format("native_slot_{}", id);
}

void LocalNativeAdsPlugin::load(int id) {
  Slot& s = slots_[id];
  if (s.loaded && !s.shown) return;  // still holds an unshown ad
  net_.recordLoad(AdKind::Native, s.unit);
  s.loaded = false;
  s.shown = false;
  s.loadStatus = 0;
  // Marks this request as the slot's current one; the delayed result compares its own copy with
  // it.
  int serial = ++s.serial;
  // Decided at the request, not at the result, so a pending fail-next hits the load that was asked
  // for next.
  bool filled = net_.decideFill(AdKind::Native);
  net_.after(net_.config().latency, [this, id, serial, filled] {
    // Looked up again by id, since the slot may have changed during the latency.
    auto it = slots_.find(id);
    if (it == slots_.end() || it->second.serial != serial) return;
    Slot& v = it->second;
    v.loadStatus = filled ? 1 : 2;
    v.loaded = filled;
    if (filled) {
      fill(v, id);
      lastAdUnitId_ = v.unit;
    }
  });
}

void LocalNativeAdsPlugin::show(int id) {
  Slot& s = slots_[id];
  // Clears the pay status left by the slot's previous ad, which a load does not reset.
  s.revenueStatus = 0;
  if (!s.loaded || s.shown) {
    s.revenueStatus = 2;
    return;
  }
  // `loaded` stays true, so the getters still answer for an ad on screen, while a new load is now
  // allowed.
  s.shown = true;
  int serial = s.serial;
  net_.after(kPaySeconds, [this, id, serial] {
    auto it = slots_.find(id);
    // A load or destroy within kPaySeconds changes the serial or clears `shown`, and the status
    // then stays 0 or whatever a later show set.
    if (it != slots_.end() && it->second.serial == serial && it->second.shown) it->second.revenueStatus = 1;
  });
}

// The handlers capture this object, so it must outlive their use by the bridge.
void LocalNativeAdsPlugin::install(eng::PlatformBridge& b) {
  const std::string cls = NativeAdsMediationPlugin::kPluginClass;
  // Wraps a handler without a result of its own so that the bridge still gets a value, true even
  // when the id was unreadable.
  auto none = [](auto fn) {
    return [fn](const BridgeArgs& a) {
      fn(a);
      return BridgeValue(true);
    };
  };
  // Builds a getter from a pointer to a Slot field; an unknown id or a slot without a loaded ad
  // yields an empty text.
  auto text = [this](std::string Slot::*field) {
    return [this, field](const BridgeArgs& a) {
      Slot* s = slot(a);
      return BridgeValue(s && s->loaded ? s->*field : std::string());
    };
  };
  auto number = [this](double Slot::*field) {
    return [this, field](const BridgeArgs& a) {
      Slot* s = slot(a);
      return BridgeValue(fmt::format("{}", s && s->loaded ? s->*field : 0.0));
    };
  };
  b.registerMethod(cls, "InitNativeAdsPlugin", none([this](const BridgeArgs&) { initialised_ = true; }));
  // Ids start at 1, and taking one makes no slot yet.
  b.registerMethod(cls, "GetIdAdsLayout", [this](const BridgeArgs&) { return BridgeValue(++nextId_); });
  b.registerMethod(cls, "CreateNativeAds", none([this](const BridgeArgs& a) {
                     int id;
                     // Sets only the unit: an ad already in the slot stays, and a missing second
                     // argument empties the unit.
                     if (parseId(a, id)) slots_[id].unit = a.size() > 1 ? a[1] : std::string();
                   }));
  b.registerMethod(cls, "LoadNativeAds", none([this](const BridgeArgs& a) {
                     int id;
                     if (parseId(a, id)) load(id);
                   }));
  b.registerMethod(cls, "GetNativeLoadStatus", [this](const BridgeArgs& a) {
    Slot* s = slot(a);
    // An unknown id reads as failed, so a poller is not left waiting on 0.
    return BridgeValue(s ? s->loadStatus : 2);
  });
  b.registerMethod(cls, "GetIdAdsLoaders", [this](const BridgeArgs& a) {
    int id;
    return BridgeValue(parseId(a, id) && hasLoadedAd(id));
  });
  b.registerMethod(cls, "ShowAds", none([this](const BridgeArgs& a) {
                     int id;
                     if (parseId(a, id)) show(id);
                   }));
  b.registerMethod(cls, "GetNativeRevenueListenerStatus", [this](const BridgeArgs& a) {
    Slot* s = slot(a);
    return BridgeValue(s ? s->revenueStatus : 2);
  });
  b.registerMethod(cls, "GetTitleTxt", text(&Slot::title));
  b.registerMethod(cls, "GetBodyTxt", text(&Slot::body));
  b.registerMethod(cls, "GetAdvertiserTxt", text(&Slot::advertiser));
  b.registerMethod(cls, "GetInstallTxt", text(&Slot::install));
  b.registerMethod(cls, "GetIcon", text(&Slot::icon));
  b.registerMethod(cls, "GetImageContent", text(&Slot::image));
  b.registerMethod(cls, "GetImageAdChoices", text(&Slot::adChoices));
  b.registerMethod(cls, "GetRatingImage", text(&Slot::rating));
  b.registerMethod(cls, "GetStarRating", number(&Slot::stars));
  b.registerMethod(cls, "GetRevenues", number(&Slot::revenue));
  b.registerMethod(cls, "GetNetworkNames", text(&Slot::network));
  b.registerMethod(cls, "GetPlacement", text(&Slot::placement));
  for (const char* m : {"RegisterIcon", "RegisterTitle", "RegisterBodyText", "RegisterAdvertiser",
                        "RegisterImageContent", "RegisterInstall", "RegisterAdChoices", "RegisterRating"}) {
    // Each handler keeps its own copy of the name, as it runs long after the loop has ended.
    std::string name = m;
    b.registerMethod(cls, name, none([this, name](const BridgeArgs& a) {
                       int id;
                       if (parseId(a, id)) clicks_.emplace_back(name, id);
                     }));
  }
  b.registerMethod(cls, "SetNativeLayout", none([](const BridgeArgs&) {}));
  b.registerMethod(cls, "DestroyNativeAds", none([this](const BridgeArgs& a) {
                     // The slot and its unit stay, so the same id can load again. Raising the
                     // serial voids a load or pay still under way.
                     if (Slot* s = slot(a)) {
                       s->loaded = s->shown = false;
                       s->loadStatus = 2;
                       ++s->serial;
                     }
                   }));
  b.registerMethod(cls, "ShowFrameLayout", none([this](const BridgeArgs& a) {
                     if (Slot* s = slot(a)) s->frame = a.size() > 1 && a[1] == "true";
                   }));
  b.registerMethod(cls, "ShowFrameTest", none([](const BridgeArgs&) {}));
  b.registerMethod(cls, "adUnitId", [this](const BridgeArgs&) { return BridgeValue(lastAdUnitId_); });
}

}  // namespace calmora
