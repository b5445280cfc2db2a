#pragma once
// A short platform notice that does not block the game.
#include <string_view>

namespace calmora {

class ShowToast {
 public:
  static void ShowToastMessage(std::string_view message);
};

}  // namespace calmora
