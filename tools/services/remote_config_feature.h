#pragma once
// Remote configuration: GET /remote-config answers every document as one JSON object of
// key -> document text. Per key: GET, PUT (override with the body) and DELETE (drop the
// override) on /remote-config/<key>, so a running emulator can be edited from outside.
#include "tools/services/document_store.h"
#include "tools/services/emulator_feature.h"

namespace calmora::services {

class RemoteConfigFeature final : public EmulatorFeature {
 public:
  explicit RemoteConfigFeature(DocumentStore& documents) : documents_(documents) {}
  std::string_view name() const override { return "remote-config"; }
  void registerRoutes(EmulatorRoutes& routes) override;

  // The answer of GET /remote-config.
  std::string documentsJson() const;

 private:
  DocumentStore& documents_;
};

}  // namespace calmora::services
