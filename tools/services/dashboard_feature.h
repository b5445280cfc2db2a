#pragma once
// The emulator's own page at "/": live lists of what the game sent, the remote documents to edit
// in place, and the backend's switches. The page's files are served as they are from
// EmulatorOptions::dashboardDir; its data comes from /dashboard/api/*. Changes are control
// routes: they need the run's token, which the page takes from the link it was opened with.
#include "tools/services/emulator_feature.h"

namespace calmora::services {

class ServicesEmulator;

class DashboardFeature final : public EmulatorFeature {
 public:
  explicit DashboardFeature(ServicesEmulator& emulator) : emulator_(emulator) {}
  std::string_view name() const override { return "dashboard"; }
  void registerRoutes(EmulatorRoutes& routes) override;

 private:
  EmulatorResponse pageFile(std::string_view file) const;
  std::string documentsJson() const;
  std::string switchesJson() const;
  EmulatorResponse putDocument(const EmulatorRequest& req);
  EmulatorResponse resetDocument(const EmulatorRequest& req);
  EmulatorResponse putLogin(const EmulatorRequest& req);
  EmulatorResponse putUpdate(const EmulatorRequest& req);

  ServicesEmulator& emulator_;
};

}  // namespace calmora::services
