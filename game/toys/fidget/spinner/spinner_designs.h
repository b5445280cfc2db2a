#pragma once
// The spinner's designs, made by code: an outline of round lobes joined by soft waists round a
// central hub, a bearing in every lobe, and the palette. The same shape is painted as the
// picker's picture.
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

#include <memory>
#include <vector>

namespace calmora::spinner_designs {

struct Design {
  int lobes = 3;
  float lobeDistance = 1.35f;  // lobe centres from the hub
  float lobeRadius = 0.72f;
  float hubRadius = 0.9f;
  float waist = 0.22f;  // how softly the lobes flow into the hub (larger: fuller waists)
  eng::Color body;
  eng::Color bearing;  // the rings round the weights
  eng::Color weight;   // the discs inside the lobes
  eng::Color cap;      // the centre cap
  eng::Color tile;     // the picker picture's ground
};

// Mint trefoil, lavender bar, peach clover, sky star, rose flower.
const std::vector<Design>& all();
// The body's outline in the XY plane, centred on the hub, counter-clockwise.
std::vector<eng::Vec2> outline(const Design& d, int samples = 240);
// The body extruded to `depth`, its front cap facing -Z.
eng::Mesh bodyMesh(const Design& d, float depth);
// Where lobe i's centre lies (lobe 0 straight up, then clockwise as seen from the camera).
eng::Vec2 lobeCentre(const Design& d, int i);
float outerRadius(const Design& d);
const std::vector<std::shared_ptr<eng::Sprite>>& pictures();

}  // namespace calmora::spinner_designs
