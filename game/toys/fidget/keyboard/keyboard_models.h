#pragma once
// The keyboard designs: a colourway each, the same layout of chunky keycaps, built as inactive
// templates, and a small picture of each for the picker.
#include "engine/core/math/color.h"

#include <memory>
#include <span>

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace calmora {

class ToyPlay;

struct KeyboardDesign {
  eng::Color plate, key, accent, label, accentLabel;
};

std::span<const KeyboardDesign> keyboardDesigns();
// An inactive keyboard named "Model<index>" under parent, its keys named "Key_<name>".
eng::GameObject& buildKeyboardModel(eng::Transform& parent, int index, ToyPlay& play);
std::shared_ptr<eng::Sprite> keyboardPicture(const KeyboardDesign& d);

}  // namespace calmora
