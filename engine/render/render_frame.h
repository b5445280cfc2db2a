#pragma once
// What the scene layer hands to a render backend each frame. The scene fills one RenderFrame,
// clearing it first (vectors keep their capacity, so a steady frame allocates nothing).
#include <cstdint>
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/color.h"
#include "engine/core/math/mat4.h"
#include "engine/core/math/rect.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng {

enum class ClearFlags : std::uint8_t { Color, Depth, Nothing };

struct RenderCamera {
  Mat4 view;
  Mat4 projection;
  Vec3 position{};
  Vec3 forward{0, 0, 1};
  bool orthographic = false;
  Rect viewport{0, 0, 1, 1};  // normalised, bottom-left origin
  ClearFlags clear = ClearFlags::Color;
  Color clearColor{0.19f, 0.3f, 0.47f, 1};
  float depth = 0;             // cameras draw in rising depth order
  std::uint32_t cullingMask = 0xffffffffu;
  // Full-screen pass after this camera: reads the camera's image as _MainTex and writes the result back.
  const Material* postEffect = nullptr;
};

enum class LightType : std::uint8_t { Directional, Point, Spot };

struct RenderLight {
  LightType type = LightType::Directional;
  Vec3 position{};
  Vec3 direction{0, -1, 0};  // where the light travels
  Color color = Color::white();
  float intensity = 1;
  float range = 10;
  float spotAngle = 30;       // full cone angle, degrees
  float innerSpotAngle = 20;
  std::uint32_t cullingMask = 0xffffffffu;
};

struct AmbientLight {
  Color sky{0.62f, 0.66f, 0.78f, 1};
  Color ground{0.36f, 0.32f, 0.34f, 1};
  float intensity = 1;
};

struct DrawItem {
  const Mesh* mesh = nullptr;
  int subMesh = 0;
  const Material* material = nullptr;
  const PropertyBlock* properties = nullptr;  // per-renderer overrides, may be null
  Mat4 model;
  std::uint32_t layer = 0;       // 0..31, tested against the camera's culling mask
  int sortingLayer = 0;          // transparent queue only
  int sortingOrder = 0;
  std::uint32_t creation = 0;    // final tie-break: the renderer's creation order
  bool sortByDistance = true;    // false for sprites and UI: layer/order then creation
  bool cull = true;              // false: never frustum-culled (UI overlays)
  bool hasWorldBounds = false;   // else computed from the mesh bounds and the model matrix
  Bounds worldBounds{};
};

struct RenderFrame {
  std::vector<RenderCamera> cameras;
  std::vector<RenderLight> lights;
  std::vector<DrawItem> items;
  AmbientLight ambient;
  float time = 0;

  void clear() {
    cameras.clear();
    lights.clear();
    items.clear();
  }
};

}  // namespace eng
