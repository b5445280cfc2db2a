// calmora-services: the services emulator as its own process, for runs of the game that are
// pointed at it with --services URL. Prints its base URL, then serves until killed.
#include "engine/core/log.h"
#include "tools/services/bundled_documents.h"
#include "tools/services/services_emulator.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <pthread.h>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void usage() {
  std::fputs(
      "usage: calmora-services [--port N] [--dir DIR] [--config KEY=FILE]...\n"
      "  --port N          listen on 127.0.0.1:N (default: a free port)\n"
      "  --dir DIR         folder of remote documents, one KEY.json each (default: the bundled ones)\n"
      "  --config KEY=FILE serve FILE's text as document KEY, over what DIR holds\n"
      "  --version         print the version and exit\n",
      stderr);
}

// Accepts decimal digits only, so a sign, a space or trailing text fails. Five characters at most
// keep v at or below 99999, which cannot overflow an int, and the range check then cuts that to
// 65535. "08080" gives 8080; "0" is refused, although options.port uses 0 for a free port. On
// failure out keeps its value.
bool parsePort(std::string_view s, int& out) {
  if (s.empty() || s.size() > 5) return false;
  int v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < 1 || v > 65535) return false;
  out = v;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Block the stop signals before any thread starts, so every thread inherits the mask and the
  // main thread alone receives them in sigwait.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  eng::log::init(eng::log::Level::Info);
  calmora::services::EmulatorOptions options;
  options.documentsDir = calmora::services::bundledDocumentsDir();
  options.dashboardDir = calmora::services::bundledDashboardDir();
  std::vector<std::pair<std::string, std::string>> configs;
  for (int i = 1; i < argc; ++i) {
    std::string_view a = argv[i];
    bool hasValue = i + 1 < argc;
    if (a == "--port" && hasValue) {
      if (!parsePort(argv[++i], options.port)) {
        std::fprintf(stderr, "calmora-services: bad port \"%s\"\n", argv[i]);
        return 2;
      }
    } else if (a == "--dir" && hasValue) {
      options.documentsDir = argv[++i];
    } else if (a == "--config" && hasValue) {
      std::string_view kv = argv[++i];
      auto eq = kv.find('=');
      if (eq == std::string_view::npos || eq == 0 || eq + 1 == kv.size()) {
        std::fprintf(stderr, "calmora-services: --config wants KEY=FILE, got \"%s\"\n", argv[i]);
        return 2;
      }
      configs.emplace_back(kv.substr(0, eq), kv.substr(eq + 1));
    } else if (a == "--version") {
      std::printf("calmora-services %s\n", CALMORA_VERSION);
      return 0;
    } else if (a == "--help" || a == "-h") {
      usage();
      return 0;
    } else {
      std::fprintf(stderr, "calmora-services: unknown or incomplete option \"%s\"\n", argv[i]);
      usage();
      return 2;
    }
  }

  calmora::services::ServicesEmulator emulator(options);
  for (const auto& [key, file] : configs) {
    if (!emulator.setDocumentFromFile(key, file)) {
      std::fprintf(stderr, "calmora-services: cannot serve \"%s\" as document \"%s\"\n", file.c_str(), key.c_str());
      return 2;
    }
  }
  if (!emulator.start()) return 1;
  std::printf("%s\n", emulator.baseUrl().c_str());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  eng::log::info("Services emulator stopping (signal {})", received);
  emulator.stop();
  return 0;
}
