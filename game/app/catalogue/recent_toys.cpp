/*
 * Keeps the recent ids as one comma-separated settings line, parsed afresh on each read. note
 * rewrites that line and bumps a counter that views compare.
 */
#include "game/app/catalogue/recent_toys.h"

#include "engine/storage/settings.h"

#include <algorithm>
#include <atomic>

namespace calmora::RecentToys {
namespace {

std::atomic<std::uint64_t> changes{0};

// Refusing commas is what keeps the separator unambiguous; lower-case ids are refused too.
bool plainId(std::string_view id) {
  return !id.empty() && id.size() <= 32 &&
         std::all_of(id.begin(), id.end(), [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
}

}  // namespace

std::vector<std::string> list() {
  std::vector<std::string> ids;
  const std::string stored = eng::Settings::instance().getString(kKey);
  std::size_t from = 0;
  while (from <= stored.size() && ids.size() < kMax) {
    std::size_t comma = stored.find(',', from);
    if (comma == std::string::npos) comma = stored.size();
    std::string id = stored.substr(from, comma - from);
    // A hand-edited or damaged line keeps only what could be a toy id, each once.
    if (plainId(id) && std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(std::move(id));
    // At the last id comma equals the line's size, so from ends up past it and the loop stops.
    from = comma + 1;
  }
  return ids;
}

void note(std::string_view id) {
  if (!plainId(id)) return;
  std::vector<std::string> ids = list();
  // Removed before being put in front, so it is never listed twice: noting SPIN turns "POPIT,SPIN"
  // into "SPIN,POPIT".
  std::erase(ids, std::string(id));
  ids.insert(ids.begin(), std::string(id));
  if (ids.size() > kMax) ids.resize(kMax);
  std::string line;
  for (const auto& i : ids) line += (line.empty() ? "" : ",") + i;
  eng::Settings::instance().setString(kKey, line);
  // Raised after the write, so whoever sees the new number reads the new list.
  ++changes;
}

std::uint64_t version() { return changes.load(); }

}  // namespace calmora::RecentToys
