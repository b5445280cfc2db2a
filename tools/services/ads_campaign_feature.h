#pragma once
// The in-house ads backend: the current cross-promotion campaign at GET /api/ads and its
// creatives, which the emulator makes itself (PNG pictures drawn once per process) and serves at
// GET /ads/creatives/<name>. Ad actions are the SDK backend's (/api/ads/action, /sdk/actions).
// Every setter may be called from any thread while the server answers.
#include "tools/services/emulator_feature.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

namespace calmora::services {

class AdsCampaignFeature final : public EmulatorFeature {
 public:
  static constexpr const char* kCampaignPath = "/api/ads";
  static constexpr const char* kCreativesPrefix = "/ads/creatives/";
  static constexpr const char* kCampaignId = "calmora-cross-1";
  static constexpr const char* kTargetUrl = "https://calmora.app/more-toys";

  // `baseUrl` gives the emulator's own address ("http://127.0.0.1:PORT") when a campaign is
  // answered, so the creatives' addresses point back here.
  explicit AdsCampaignFeature(std::function<std::string()> baseUrl);

  std::string_view name() const override { return "ads"; }
  void registerRoutes(EmulatorRoutes& routes) override;

  // The built-in campaign: seven creatives, one per ad kind (the video kinds are small stills,
  // as any small file will do for them).
  std::string defaultCampaignJson() const;
  // Replaces the answer of GET /api/ads with this text as it stands; nullopt goes back to the
  // built-in campaign. An empty text answers an empty body: no campaign.
  void setCampaignAnswer(std::optional<std::string> text);

  // The served bytes of a creative, nullopt for a name the emulator does not serve.
  std::optional<std::string> creative(const std::string& name) const;
  std::size_t campaignRequests() const;
  std::size_t creativeDownloads() const;

 private:
  std::function<std::string()> baseUrl_;
  mutable std::mutex mutex_;
  std::optional<std::string> answer_;
  std::size_t campaignRequests_ = 0;
  std::size_t creativeDownloads_ = 0;
};

}  // namespace calmora::services
