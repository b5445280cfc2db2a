#pragma once
// Backend-independent triangle mesh.
//
// Winding: a triangle (a, b, c) is front-facing when its corners run counter-clockwise as seen
// from outside. Our space is left-handed, so its outward normal is cross(c - a, b - a). The GL
// backend draws with CCW front faces and back-face culling, which agrees because the projection
// flips no axis.
//
// Sub-meshes are ranges of the single index array, one material each. Blend shapes hold named
// frames of position/normal deltas; weights (0..100 per frame weight, not clamped) are applied on
// the CPU into a skinned copy that the backend uploads instead of the base vertices.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/bounds.h"
#include "engine/core/math/color.h"
#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/core/math/vec4.h"
#include "engine/render/backend_slot.h"

namespace eng {

struct SubMesh {
  std::uint32_t indexStart = 0;
  std::uint32_t indexCount = 0;
};

struct BlendShapeFrame {
  float weight = 100.0f;
  std::vector<Vec3> deltaPositions;
  std::vector<Vec3> deltaNormals;  // empty: normals are not changed by this frame
};

struct BlendShape {
  std::string name;
  std::vector<BlendShapeFrame> frames;  // ascending weight
};

class Mesh {
 public:
  Mesh() = default;

  std::string name;

  // --- vertex data. set* copies (reusing storage); edit* hands out the array and marks dirty.
  std::size_t vertexCount() const { return positions_.size(); }
  const std::vector<Vec3>& positions() const { return positions_; }
  const std::vector<Vec3>& normals() const { return normals_; }
  const std::vector<Vec4>& tangents() const { return tangents_; }
  const std::vector<Vec2>& uvs() const { return uvs_; }
  const std::vector<Color>& colors() const { return colors_; }
  void setPositions(std::span<const Vec3> v);
  void setNormals(std::span<const Vec3> v);
  void setTangents(std::span<const Vec4> v);
  void setUvs(std::span<const Vec2> v);
  void setColors(std::span<const Color> v);
  std::vector<Vec3>& editPositions() { markDirty(); return positions_; }
  std::vector<Vec3>& editNormals() { markDirty(); return normals_; }
  std::vector<Vec2>& editUvs() { markDirty(); return uvs_; }
  std::vector<Color>& editColors() { markDirty(); return colors_; }
  // Same colour on every vertex.
  void setColor(Color c);

  // --- indices and sub-meshes
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  std::size_t indexCount() const { return indices_.size(); }
  // Room for this many indices, so a mesh refilled every frame does not grow in play.
  void reserveIndices(std::size_t n) { indices_.reserve(n); }
  std::size_t triangleCount() const { return indices_.size() / 3; }
  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  const SubMesh& subMesh(int i) const { return subMeshes_[static_cast<std::size_t>(i)]; }
  // Grows with empty sub-meshes or drops the last ones (and their indices).
  void setSubMeshCount(int count);
  // Replaces the triangles of one sub-mesh (created if count allows, else logged and ignored).
  void setTriangles(std::span<const std::uint32_t> tris, int subMesh = 0);
  std::span<const std::uint32_t> triangles(int subMesh = 0) const;
  // Adds a sub-mesh with these triangles and returns its index.
  int addSubMesh(std::span<const std::uint32_t> tris);

  // --- derived data
  // Smooth, area-weighted vertex normals; vertices split at hard edges stay hard.
  void recalculateNormals();
  void recalculateBounds();
  const Bounds& bounds() const { return bounds_; }
  void setBounds(const Bounds& b) { bounds_ = b; }

  // --- blend shapes
  int blendShapeCount() const { return static_cast<int>(shapes_.size()); }
  int blendShapeIndex(std::string_view name) const;  // -1 when absent
  const BlendShape& blendShape(int i) const { return shapes_[static_cast<std::size_t>(i)]; }
  // Adds a frame to the shape `name` (created when new). Delta arrays must match vertexCount().
  bool addBlendShapeFrame(std::string_view name, float frameWeight, std::span<const Vec3> deltaPositions,
                          std::span<const Vec3> deltaNormals = {});
  void clearBlendShapes();
  float blendShapeWeight(int i) const;
  void setBlendShapeWeight(int i, float weight);  // out of range: logged, ignored
  // True when some weight is non-zero, i.e. the skinned copy is what gets drawn.
  bool hasActiveBlendShapes() const;
  // Recomputes the skinned copy if weights or vertices changed since the last call.
  void applyBlendShapes() const;
  // What the backend uploads: the skinned copy when shapes are active, else the base arrays.
  const std::vector<Vec3>& renderPositions() const;
  const std::vector<Vec3>& renderNormals() const;

  // --- upload state
  void markDirty() {
    dirty_ = true;
    skinDirty_ = true;
    validity_ = -1;
  }
  bool dirty() const { return dirty_; }
  void clearDirty() const { dirty_ = false; }
  // Indices in range, attribute arrays empty or vertexCount() long, sub-meshes inside the index array.
  // Checked once per change (renderers ask every frame; a big mesh has many indices).
  bool isValid() const;
  void clear();

  BackendSlot& backendSlot() const { return slot_; }

 private:
  bool checkValid() const;
  std::vector<Vec3> positions_, normals_;
  std::vector<Vec4> tangents_;
  std::vector<Vec2> uvs_;
  std::vector<Color> colors_;
  std::vector<std::uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_{};
  std::vector<BlendShape> shapes_;
  std::vector<float> weights_;
  mutable std::vector<Vec3> skinnedPositions_, skinnedNormals_;
  mutable bool dirty_ = true;
  mutable bool skinDirty_ = true;
  mutable std::int8_t validity_ = -1;  // -1: not checked since the last change
  mutable BackendSlot slot_;
};

}  // namespace eng
