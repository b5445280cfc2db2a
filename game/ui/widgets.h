#pragma once
// The engine's widget builders dressed in the hub's look, with the theme's sizes and colours as
// defaults.
#include "engine/ui/rect_transform.h"
#include "game/ui/theme.h"

namespace calmora {

// The rectangle of the object a widget is on.
inline eng::ui::RectTransform& rect(eng::Component& c) { return eng::ui::rectOf(c.gameObject()); }

}  // namespace calmora

namespace calmora::themed {

eng::ui::Image& makePanel(std::string name, eng::Transform& parent, eng::Color color,
                          float radius = theme::metrics().radius, bool shadow = true);
eng::ui::Text& makeLabel(std::string name, eng::Transform& parent, std::string_view text,
                         float size = theme::fonts().body, eng::Color color = theme::palette().ink,
                         eng::ui::TextAnchor align = eng::ui::TextAnchor::MiddleLeft);
eng::ui::Button& makeButton(std::string name, eng::Transform& parent, std::string_view label,
                            theme::ButtonStyle style = theme::ButtonStyle::Primary);
eng::ui::Slider& makeSlider(std::string name, eng::Transform& parent, float min = 0, float max = 1, float value = 0);
eng::ui::Toggle& makeToggle(std::string name, eng::Transform& parent, bool on = false);

}  // namespace calmora::themed
