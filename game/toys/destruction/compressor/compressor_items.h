#pragma once
// The things under the press, one inactive template each with its picker tile: a candy crate
// and a glazed vase that shatter into fragments of their own material (the vase breaks twice),
// a rubber ball that squashes and springs back, and a tower of wooden blocks that drops three
// blocks first and bursts after a second build-up.
#include <memory>

namespace eng {
class GameObject;
class Sprite;
class Transform;
}  // namespace eng

namespace calmora {
class FragmentLedger;
class ToyPlay;
}  // namespace calmora

namespace calmora::compressor_items {

constexpr int kItems = 4;
eng::GameObject& buildItem(eng::Transform& parent, int index, ToyPlay& play, FragmentLedger& ledger);
std::shared_ptr<eng::Sprite> picture(int index);

}  // namespace calmora::compressor_items
