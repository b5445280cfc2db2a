#pragma once
// A random identifier made on first run and kept in the data folder, so it is stable for the
// install. It is a device secret: never log it.
#include <filesystem>
#include <string>

namespace eng {

inline constexpr const char* kDeviceIdFileName = "device_id";

// 32 lowercase hex characters. Reads the stored id, or makes and stores a new one when it is
// missing or malformed. Without a folder the id lasts only for this run (logged).
std::string loadOrCreateDeviceId(const std::filesystem::path& dataFolder);

}  // namespace eng
