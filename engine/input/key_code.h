#pragma once
// Keys the game can ask about. Escape doubles as the device back button.
#include <string_view>

namespace eng {

enum class KeyCode : unsigned char {
  None,
  Space, Escape, Return, Tab, Backspace, Delete, Menu,
  Left, Right, Up, Down,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  Home, End, PageUp, PageDown, Minus, Equals, Comma, Period,
  Count
};

constexpr int kKeyCount = static_cast<int>(KeyCode::Count);

// Lower-case names used by scripts and recordings ("space", "escape", "a", "7", "f1"...).
std::string_view keyName(KeyCode key);
// Accepts the names above, case-insensitively, plus "back" and "esc" for Escape and "enter".
KeyCode keyFromName(std::string_view name);

}  // namespace eng
