#pragma once
// The porcelain dolls: each stands on a turned wooden stand with a brass post, head and hands
// in glazed porcelain, a bell skirt, hair with curls and a bow. Built from the mesh builders;
// one look per design, with its picker tile.
#include "engine/core/math/color.h"

#include <memory>
#include <vector>

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace calmora::dolls {

struct DollLook {
  eng::Color hair, dress, trim, bow;
  bool bun = false;  // hair up in a bun, else loose curls at the sides
};

const std::vector<DollLook>& looks();
// The doll and its stand under parent, the doll's middle at parent's origin.
eng::GameObject& buildDoll(eng::Transform& parent, const char* name, const DollLook& look);
std::shared_ptr<eng::Sprite> picture(const DollLook& look);

}  // namespace calmora::dolls
