#pragma once
// The chalkboard's pictures: the slate with its hand-drawn grid, the chalk cross and nought,
// and the chalk stroke of a winning line. Marks and strokes are white chalk on transparent, to
// be tinted by their material.
#include "engine/render/texture2d.h"

#include <memory>

namespace calmora::tris_look {
std::shared_ptr<eng::Texture2D> slate(int size = 256);
std::shared_ptr<eng::Texture2D> grid(int size = 512);
std::shared_ptr<eng::Texture2D> cross(int size = 128);
std::shared_ptr<eng::Texture2D> nought(int size = 128);
std::shared_ptr<eng::Texture2D> stroke(int width = 512, int height = 64);
}  // namespace calmora::tris_look
