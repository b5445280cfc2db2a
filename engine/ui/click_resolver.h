#pragma once
// Lets scripts press a UI button (or toggle) by its object's name: finds it, checks that it is
// visible, interactable and not covered, and gives the pixel at its centre.
#include "engine/input/click_targets.h"

namespace eng::ui {

class UiSystem;

class UiClickResolver final : public IClickResolver {
 public:
  explicit UiClickResolver(UiSystem& ui) : ui_(ui) {}
  bool locate(std::string_view name, Vec2& pixel, std::string& why) override;

 private:
  UiSystem& ui_;
};

}  // namespace eng::ui
