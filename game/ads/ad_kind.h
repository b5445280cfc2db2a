#pragma once
// The ad kinds the game knows, with the names scripts and reports use.
#include <optional>
#include <string_view>

namespace calmora {

enum class AdKind { Interstitial, Rewarded, AppOpen, Banner, Native };
inline constexpr int kAdKindCount = 5;

const char* adKindName(AdKind kind);  // "interstitial", "rewarded", "appopen", "banner", "native"
std::optional<AdKind> parseAdKind(std::string_view name);

}  // namespace calmora
