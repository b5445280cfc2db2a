#pragma once
// The toys opened last, newest first, at most five, kept in the stored settings as one line of
// ids ("recentToys": "POPIT,SPIN"). A visit to a toy already listed moves it to the front.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace calmora::RecentToys {

inline constexpr std::size_t kMax = 5;
inline constexpr const char* kKey = "recentToys";

void note(std::string_view id);
std::vector<std::string> list();
// Changes whenever the list does, so a view can tell it must redraw without reading it.
std::uint64_t version();

}  // namespace calmora::RecentToys
