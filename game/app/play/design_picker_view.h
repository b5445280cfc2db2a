#pragma once
// The look of a design picker: a strip along the bottom of the screen with one round-cornered
// button per design (its picture on a plate, the plate being the selection mark) and a lock
// badge with a video sign on every design but the first. Wide lists scroll sideways.
#include "engine/render/sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Transform;
}

namespace calmora {

class DesignPicker;

struct DesignPickerLook {
  std::string mode;
  std::string nameEvent;
  float buttonSize = 150;
  float bottom = 48;  // distance of the strip from the bottom of the screen
  std::string buttonName = "Design";  // the buttons are <buttonName>0, 1, ... (a second strip names its own)
};

DesignPicker& buildDesignPicker(eng::Transform& toyRoot, const std::vector<std::shared_ptr<eng::Sprite>>& pictures,
                                const DesignPickerLook& look);

}  // namespace calmora
