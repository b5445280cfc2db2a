#pragma once
// Ready-made looks for toys (all on the built-in lit shader, tuned for soft pastel scenes) and
// the shared default materials of sprites, lines, particles and text. Each look call returns a
// new material; the defaults are shared singletons, so do not edit them (copy them instead).
#include <memory>

#include "engine/core/math/color.h"
#include "engine/render/material.h"

namespace eng::materials {

// Smooth injection-moulded plastic: soft wrapped diffuse, a tight highlight, faint rim.
std::shared_ptr<Material> toyPlastic(Color color);
// Lacquered or wet look: strong, sharp highlight and a bright rim.
std::shared_ptr<Material> glossy(Color color);
// Squishy silicone, slime, dough: light wraps deep around, broad dim highlight, a tinted rim
// and a little inner glow that reads as light scattered under the surface.
std::shared_ptr<Material> softBody(Color color);
// See-through soft body (jelly, bubbles): softBody blended with alpha `opacity`.
std::shared_ptr<Material> jelly(Color color, float opacity = 0.6f);
// Rubber and felt: almost no highlight.
std::shared_ptr<Material> matte(Color color);
// Coins, bells, foil: dark body with a bright tinted highlight.
std::shared_ptr<Material> metallic(Color color);
// Glows by itself (fireworks, lamps); `strength` scales the glow.
std::shared_ptr<Material> emissive(Color color, float strength = 1.0f);
// Flat colour, no lighting.
std::shared_ptr<Material> unlit(Color color);

// Shared defaults.
const std::shared_ptr<Material>& spriteDefault();     // alpha-blended sprites
const std::shared_ptr<Material>& lineDefault();       // lines and trails (vertex colours, alpha)
const std::shared_ptr<Material>& particlesAdditive();  // glowing particles
const std::shared_ptr<Material>& particlesAlpha();    // confetti, smoke
const std::shared_ptr<Material>& textDefault();       // 3D text

// A calm pastel palette the demos and toys pick from (wraps around).
Color pastel(int index);
constexpr int kPastelCount = 10;

}  // namespace eng::materials
