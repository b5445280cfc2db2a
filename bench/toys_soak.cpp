// The soak: boots the game headless, then for each round visits every registered toy in turn and
// lets a seeded monkey play on it (taps, drags, swipes, pinches, tilts, shakes, button presses and
// the back key), going back to the menu between visits and playing on the menu too. Prints the
// resident memory after each round (after one warm-up round) and fails when the last round's is
// more than 5 % above the first's. scripts/soak runs it and reads its log for errors and sanitizer reports.
//
//   bench_toys_soak [--rounds N] [--seconds S] [--seed N] [--no-memory-check]
#include "bench/toys_driver.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

namespace {

using calmora::toys::Session;

// Plays for `frames` frames; a full-screen ad is closed as a player would.
void play(Session& s, calmora::toys::Monkey& monkey, int frames) {
  for (int f = 0; f < frames && s.alive(); ++f) {
    if (calmora::adOnScreen()) calmora::closeAdOnScreen();
    monkey.beforeFrame();
    s.step();
  }
}

}  // namespace

int main(int argc, char** argv) {
  int rounds = 3;
  double seconds = 6;
  uint64_t seed = 1;
  bool memoryCheck = true;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto next = [&]() -> std::string {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "bench_toys_soak: %s needs a value\n", a.c_str());
        std::exit(2);
      }
      return argv[++i];
    };
    if (a == "--rounds") rounds = std::max(1, std::atoi(next().c_str()));
    else if (a == "--seconds") seconds = std::atof(next().c_str());
    else if (a == "--seed") seed = std::strtoull(next().c_str(), nullptr, 10);
    else if (a == "--no-memory-check") memoryCheck = false;
    else {
      std::fprintf(stderr, "usage: bench_toys_soak [--rounds N] [--seconds S] [--seed N] [--no-memory-check]\n");
      return 2;
    }
  }
  eng::log::init();
  auto dir = std::filesystem::temp_directory_path() / ("calmora-soak-" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  int status = 0;
  {
    Session s({.fastStart = true, .seed = seed, .dataDir = dir});
    if (!s.waitMenu()) {
      eng::log::error("Soak: the menu never showed");
      status = 1;
    }
    const std::vector<std::string> toys = calmora::toys::toyIds();
    std::printf("Soak: %d rounds over %zu toys, %.1f s each, seed %llu\n", rounds, toys.size(), seconds,
                static_cast<unsigned long long>(seed));
    const int frames = std::max(1, static_cast<int>(seconds * 60 + 0.5));
    std::vector<long> rss;
    // Round 0 warms up: first visits load what stays for the whole run (designs, sounds,
    // popups, the allocator's pools), which is not growth. Its memory is not the baseline.
    for (int r = 0; r <= rounds && status == 0 && s.alive(); ++r) {
      int gestures = 0, presses = 0, visits = 0;
      for (const std::string& id : toys) {
        if (!s.openToy(id)) {
          eng::log::error("Soak: toy {} did not open", id);
          status = 1;
          break;
        }
        ++visits;
        calmora::toys::Monkey toyMonkey(
            s.engine(), {.seed = seed * 1000003u + static_cast<uint64_t>(r * 7919 + visits), .pressButtons = true,
                         .aimRoot = eng::service<calmora::Controller>()->scenaAttiva.get()});
        play(s, toyMonkey, frames);
        gestures += toyMonkey.gestures();
        presses += toyMonkey.buttonPresses();
        if (!s.backToMenu()) {
          eng::log::error("Soak: no way back to the menu from {}", id);
          status = 1;
          break;
        }
      }
      // The menu itself: its buttons open toys, popups and the settings; then home again.
      calmora::toys::Monkey menuMonkey(s.engine(), {.seed = seed * 7777u + static_cast<uint64_t>(r), .pressButtons = true});
      play(s, menuMonkey, frames);
      gestures += menuMonkey.gestures();
      presses += menuMonkey.buttonPresses();
      if (status == 0 && !s.backToMenu()) {
        eng::log::error("Soak: no way back to the menu after playing on it");
        status = 1;
      }
      if (auto* hub = eng::service<calmora::OrvCalmoraController>()) hub->HideAllPopUp();
      s.runUntil([] { return false; }, 30);
      if (r > 0) rss.push_back(calmora::toys::rssKb());
      std::printf("Soak %s %d: %d visits, %d gestures, %d button presses, RSS %.1f MB\n", r ? "round" : "warm-up", r, visits, gestures,
                  presses, static_cast<double>(calmora::toys::rssKb()) / 1024.0);
      std::fflush(stdout);
    }
    if (!s.alive() && status == 0) {
      eng::log::error("Soak: the game quit during the run");
      status = 1;
    }
    if (status == 0 && memoryCheck && rss.size() >= 2) {
      double growth = static_cast<double>(rss.back() - rss.front()) / static_cast<double>(rss.front());
      std::printf("Soak memory: %.1f MB after the first round, %.1f MB after the last (%+.1f %%)\n",
                  static_cast<double>(rss.front()) / 1024.0, static_cast<double>(rss.back()) / 1024.0, growth * 100);
      if (growth > 0.05) {
        eng::log::error("Soak: memory kept growing ({:+.1f} % from the first round to the last)", growth * 100);
        status = 1;
      }
    }
  }
  std::filesystem::remove_all(dir);
  std::printf("Soak %s\n", status == 0 ? "passed" : "FAILED");
  return status;
}
