#pragma once
// Small pieces of the hub's look shared by its screens: icons by name and icon buttons.
#include "engine/render/sprite.h"
#include "game/ui/theme.h"

#include <memory>
#include <string_view>

namespace eng {
class Transform;
}
namespace eng::ui {
class Button;
class Image;
}  // namespace eng::ui

namespace calmora::look {

// A picture of the "UiIcons" folder by name, or none.
std::shared_ptr<eng::Sprite> uiIcon(std::string_view name);
// A pill-shaped sprite painted in one colour (for looks switched by sprite).
std::shared_ptr<eng::Sprite> pillSprite(eng::Color fill);
// A round button with an icon, or a short text when the icon is missing.
eng::ui::Button& iconButton(std::string name, eng::Transform& parent, std::string_view icon, std::string_view fallback,
                            float size = 120);
// A centred popup card on a dimmed backdrop; returns the card. The popup root (the backdrop)
// is the card's parent.
eng::ui::Image& popupCard(std::string name, eng::Transform& canvas, float width, float height);

}  // namespace calmora::look
