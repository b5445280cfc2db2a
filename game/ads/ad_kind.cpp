/*
 * Turns ad kinds into names and back; parsing compares against the names adKindName returns, so
 * the two directions cannot drift apart.
 */
#include "game/ads/ad_kind.h"

namespace calmora {

const char* adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial: return "interstitial";
    case AdKind::Rewarded: return "rewarded";
    case AdKind::AppOpen: return "appopen";
    case AdKind::Banner: return "banner";
    case AdKind::Native: return "native";
  }
  return "";
}

std::optional<AdKind> parseAdKind(std::string_view name) {
  // Relies on the enumerators running from 0 to kAdKindCount - 1; a kind beyond the count would
  // never be parsed.
  for (int i = 0; i < kAdKindCount; ++i)
    if (name == adKindName(static_cast<AdKind>(i))) return static_cast<AdKind>(i);
  return std::nullopt;
}

}  // namespace calmora
