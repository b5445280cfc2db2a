/*
 * Registers a state provider that looks the carousel up each time it runs, so a scene without one
 * reports an empty string.
 */
#include "game/app/carousel/carousel_report.h"

#include "engine/runtime/engine.h"
#include "engine/runtime/report.h"
#include "game/app/carousel/feature_banner_control.h"

#include <nlohmann/json.hpp>

namespace calmora {

void addCarouselReport(eng::Engine& engine) {
  engine.report().addStateProvider("carousel", [](nlohmann::ordered_json& out) {
    auto* c = eng::service<FeatureBannerControl>();
    out = c ? c->CentreCardId() : std::string();
  });
}

}  // namespace calmora
