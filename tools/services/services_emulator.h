#pragma once
// A local stand-in for the game's outside services, served over HTTP on 127.0.0.1 from a
// background thread. Features (remote configuration, analytics, later the backend SDK and the
// ads) plug in through EmulatorFeature; the built-in ones are listed in builtin_features.cpp.
// Every method may be called from any thread while the server answers.
#include "tools/services/activity_feed.h"
#include "tools/services/analytics_inbox.h"
#include "tools/services/control_access.h"
#include "tools/services/document_store.h"
#include "tools/services/emulator_feature.h"
#include "tools/services/emulator_routes.h"

#include <chrono>
#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calmora::services {

class HttpListener;

struct EmulatorOptions {
  std::filesystem::path documentsDir;  // one "<key>.json" per remote document; empty: none
  int port = 0;                        // 0: a free port chosen at start
  std::size_t maxBodyBytes = 1u << 20;
  std::size_t maxAnalyticsEvents = 10000;
  std::chrono::milliseconds requestDeadline{5000};  // a request must arrive whole within this
  std::filesystem::path dashboardDir{};  // the dashboard page's files; empty: no page
  std::string controlToken{};            // empty: a fresh random one for this run
};

class ServicesEmulator {
 public:
  // Adds the built-in features; nothing listens until start().
  explicit ServicesEmulator(EmulatorOptions options = {});
  ~ServicesEmulator();
  ServicesEmulator(const ServicesEmulator&) = delete;
  ServicesEmulator& operator=(const ServicesEmulator&) = delete;

  // Binds 127.0.0.1 and serves. False (logged) when the port cannot be bound. Started while
  // offline, it keeps the port but refuses connections until setOnline(true).
  bool start();
  void stop();
  bool running() const { return running_.load(); }
  int port() const { return port_.load(); }
  // "http://127.0.0.1:<port>"; empty before the first start.
  std::string baseUrl() const;
  // The dashboard's link, "<baseUrl>/?token=<token>": logged once at the first start and not
  // otherwise, as the token lets its holder change what the emulator serves.
  std::string dashboardUrl() const;
  const ControlAccess& access() const { return access_; }
  const std::filesystem::path& dashboardDir() const { return options_.dashboardDir; }

  // Offline closes the socket, so clients see "connection refused" as with no network; online
  // listens again on the same port. False when the port could not be bound again.
  bool setOnline(bool online);
  bool online() const { return online_.load(); }

  // Remote documents. Keys must be plain names (isValidDocumentKey); others are refused.
  DocumentStore& documents() { return documents_; }
  // These tell an open dashboard that the documents changed.
  bool setDocument(std::string_view key, std::string text);
  bool setDocumentFromFile(std::string_view key, const std::filesystem::path& file);

  AnalyticsInbox& analytics() { return analytics_; }
  // What the game sent and was answered, for the dashboard.
  ActivityFeed& activity() const { return activity_; }

  // Plug-ins. A feature added while running serves at once. Returns the feature, still owned here.
  EmulatorFeature& addFeature(std::unique_ptr<EmulatorFeature> feature);
  template <typename T>
  T* feature() {
    std::lock_guard lock(featuresMutex_);
    for (auto& f : features_)
      if (auto* t = dynamic_cast<T*>(f.get())) return t;
    return nullptr;
  }
  std::vector<std::string> featureNames() const;

  // Answers one request without any socket, exactly as the server would (body limit included):
  // the entry point for fuzzing and for tests of the handlers. Works whether or not the emulator
  // is started or online. `request.path` is decoded and holds no query.
  EmulatorResponse handle(EmulatorRequest request) const;
  // The same from a decoded path that may end in "?query".
  EmulatorResponse handle(std::string_view method, std::string_view path, std::string_view body = {},
                          std::vector<std::pair<std::string, std::string>> headers = {}) const;

 private:
  std::string healthJson() const;

  EmulatorOptions options_;
  ControlAccess access_;
  DocumentStore documents_;
  AnalyticsInbox analytics_;
  mutable ActivityFeed activity_;  // fed by handle(), which answers without changing the emulator
  EmulatorRoutes routes_;
  mutable std::mutex featuresMutex_;
  std::vector<std::unique_ptr<EmulatorFeature>> features_;

  std::mutex control_;  // start, stop and online switches, one at a time
  std::unique_ptr<HttpListener> listener_;
  std::atomic<int> port_{0};
  std::atomic<bool> running_{false};
  std::atomic<bool> online_{true};
  bool announced_ = false;  // the dashboard's link was logged
};

}  // namespace calmora::services
