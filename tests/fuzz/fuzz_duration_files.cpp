// The SDK's duration files: any bytes load into both kinds of record (whole-number keys and text
// keys) the way a launch reads them, without crashing; what loads saves and loads back to the
// same keys and totals.
#include "game/sdk/zrk_duration.h"

#include <spdlog/spdlog.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// A folder of this process's own, removed at exit.
struct Scratch {
  std::filesystem::path dir;
  Scratch() {
    // Saving syncs the file; memory-backed storage keeps that cheap.
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    dir = base / ("calmora-fuzz-durations-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
  }
  ~Scratch() {
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }
};

std::filesystem::path scratch(const char* name) {
  static const Scratch s;
  return s.dir / name;
}

template <typename T>
void roundTrip(const std::filesystem::path& file, calmora::ZRKDurationMode mode) {
  calmora::ZRKDuration<T> first("unused", mode);
  first.dataPath = file;
  first.LoadDataFromFile();
  calmora::ZRKDuration<T> second("unused", mode);
  second.dataPath = scratch("saved.dat");
  first.dataPath = second.dataPath;
  first.SaveData();
  second.LoadDataFromFile();
  if (second.keys != first.keys || second.duration != first.duration) std::abort();
}

}  // namespace

using calmora::ZRKDurationMode;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    eng::log::init();
    // Nothing logged: the capture's growth would look like a leak to the fuzzer each run.
    eng::log::logger().set_level(spdlog::level::off);
    return true;
  }();
  (void)quiet;
  auto file = scratch("input.dat");
  {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  roundTrip<int>(file, ZRKDurationMode::SingleKey);
  roundTrip<std::string>(file, ZRKDurationMode::MultipleKey);
  return 0;
}
