/*
 * Converts between key codes and their text names through one table indexed by the enum value.
 */
#include "engine/input/key_code.h"

#include <array>
#include <cctype>
#include <string>

namespace eng {
namespace {

// The order must match KeyCode entry for entry, since both lookups cast between slot and enum
// value. A key added to one needs its name at the same place here.
constexpr std::array<std::string_view, kKeyCount> kNames = {
    "none",
    "space", "escape", "return", "tab", "backspace", "delete", "menu",
    "left", "right", "up", "down",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s",
    "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "leftshift", "rightshift", "leftctrl", "rightctrl", "leftalt", "rightalt",
    "home", "end", "pageup", "pagedown", "minus", "equals", "comma", "period",
};

}  // namespace

std::string_view keyName(KeyCode key) {
  auto i = static_cast<std::size_t>(key);
  return i < kNames.size() ? kNames[i] : kNames[0];
}

KeyCode keyFromName(std::string_view name) {
  std::string lower(name);
  // The cast to unsigned char matters because tolower() is undefined for negative values other
  // than EOF.
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "back" || lower == "esc") return KeyCode::Escape;
  if (lower == "enter") return KeyCode::Return;
  for (std::size_t i = 1; i < kNames.size(); ++i)
    if (kNames[i] == lower) return static_cast<KeyCode>(i);
  return KeyCode::None;
}

}  // namespace eng
