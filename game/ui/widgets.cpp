/*
 * Forwards each call to the engine's builder of the same name, adding the theme's look where that
 * builder takes one, so callers don't assemble looks themselves. Names are taken by value and
 * moved on, and the engine's reference comes back unchanged.
 */
#include "game/ui/widgets.h"

namespace calmora::themed {

eng::ui::Image& makePanel(std::string name, eng::Transform& parent, eng::Color color, float radius, bool shadow) {
  return eng::ui::makePanel(std::move(name), parent, color, radius,
                            shadow ? std::optional{theme::panelShadow()} : std::nullopt);
}

eng::ui::Text& makeLabel(std::string name, eng::Transform& parent, std::string_view text, float size, eng::Color color,
                         eng::ui::TextAnchor align) {
  return eng::ui::makeLabel(std::move(name), parent, text, size, color, align);
}

eng::ui::Button& makeButton(std::string name, eng::Transform& parent, std::string_view label,
                            theme::ButtonStyle style) {
  return eng::ui::makeButton(std::move(name), parent, label, theme::buttonLook(style));
}

eng::ui::Slider& makeSlider(std::string name, eng::Transform& parent, float min, float max, float value) {
  return eng::ui::makeSlider(std::move(name), parent, theme::sliderLook(), min, max, value);
}

eng::ui::Toggle& makeToggle(std::string name, eng::Transform& parent, bool on) {
  return eng::ui::makeToggle(std::move(name), parent, theme::toggleLook(), on);
}

}  // namespace calmora::themed
