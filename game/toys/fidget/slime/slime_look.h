#pragma once
// The slime's designs (textures wrapped round the blob, with their picker pictures), its mesh
// and its squish, made once per run.
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/texture2d.h"

#include <memory>

namespace eng {
class Sprite;
}

namespace calmora::slime_look {

constexpr int kDesigns = 5;
const std::shared_ptr<eng::Texture2D>& texture(int design);
std::shared_ptr<eng::Sprite> picture(int design);
// A sphere of `radius` flattened to `depth` of it toward the camera, finely divided so a
// finger dents it smoothly.
eng::Mesh blob(float radius, float depth);
eng::audio::ClipPtr squish();

}  // namespace calmora::slime_look
