#pragma once
// The meditation stones' making: the four river-stone shapes (a drawn mesh and a hull for the
// body, the same shape), the skins painted on them and the clack of stone on stone.
#include "engine/audio/audio_clip.h"
#include "engine/physics3d/collision_mesh.h"
#include "engine/render/mesh.h"

#include <memory>
#include <vector>

namespace eng {
class Sprite;
class Texture2D;
}  // namespace eng

namespace calmora::stones_art {

constexpr int kShapes = 4;
constexpr int kSkins = 4;

const std::shared_ptr<eng::Mesh>& meshStone(int shape);
const eng::CollisionMeshRef& colliderStone(int shape);
std::shared_ptr<eng::Texture2D> skin(int i);
std::shared_ptr<eng::Sprite> skinPicture(int i);
std::vector<eng::audio::ClipPtr> clacks();

// Registers the clips above with the clip registry (see toy_sounds.h).
void registerSounds();

}  // namespace calmora::stones_art
