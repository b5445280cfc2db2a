/*
 * Gives a test its own folder on disk for as long as the object lives. The random number in the
 * name keeps tests running side by side apart, and copying is deleted because two owners would
 * both remove the same folder.
 */
#pragma once
// A fresh folder under the system temp dir, removed with the object.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace calmora::services::testing {

class TempFolder {
 public:
  TempFolder() {
    path_ = std::filesystem::temp_directory_path() / ("calmora-services-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // With an error code remove_all reports a failed removal here instead of throwing
    // filesystem_error out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(std::string_view name, std::string_view text) const {
    std::ofstream(path_ / std::string(name), std::ios::binary | std::ios::trunc) << text;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace calmora::services::testing
