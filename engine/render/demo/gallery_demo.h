#pragma once
// The rendering gallery: lit toy shapes, a pop-it board, sprites, particles, a line, a trail,
// 3D text and a bouncing jelly whose landings shake the camera. Builds its own camera and
// light under `root`.
namespace eng {

class GameObject;

void buildGalleryDemo(GameObject& root);

}  // namespace eng
