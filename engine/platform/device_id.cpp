/*
 * Reuses the stored device id when it has the right form, and otherwise generates one and tries to
 * store it. A failed write still gives the caller a valid id for this run.
 */
#include "engine/platform/device_id.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <random>

namespace eng {
namespace {

constexpr std::size_t kIdChars = 32;

bool wellFormed(std::string_view id) {
  if (id.size() != kIdChars) return false;
  for (char c : id)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

std::string makeId() {
  std::random_device rd;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id;
  id.reserve(kIdChars);
  while (id.size() < kIdChars) {
    unsigned v = rd();
    // Each draw yields eight digits, lowest four bits first: 0x1f adds "f", "1" and six zeros.
    // Four draws fill the id.
    for (int i = 0; i < 8 && id.size() < kIdChars; ++i, v >>= 4) id.push_back(kHex[v & 0xf]);
  }
  return id;
}

}  // namespace

std::string loadOrCreateDeviceId(const std::filesystem::path& dataFolder) {
  if (dataFolder.empty()) {
    log::warn("No data folder: the device id will change on the next run");
    return makeId();
  }
  auto file = dataFolder / kDeviceIdFileName;
  if (auto stored = files::readAll(file)) {
    // Line breaks at the end are trimmed through this view, since wellFormed accepts exactly 32
    // characters.
    std::string_view s = *stored;
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.remove_suffix(1);
    if (wellFormed(s)) return std::string(s);
    log::warn("Stored device id is malformed; making a new one");
  }
  std::string id = makeId();
  if (!files::writeAtomic(file, id)) log::warn("Could not store the device id; it will change on the next run");
  return id;
}

}  // namespace eng
