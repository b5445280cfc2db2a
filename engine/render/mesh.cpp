/*
 * Stores vertex attributes, one index buffer divided into sub-mesh ranges, and blend shapes, and
 * derives normals, bounds and validity from them. Sub-meshes lie back to back in the index buffer,
 * so resizing one shifts the start of those after it. Blend shapes never alter the base arrays:
 * renderPositions() and renderNormals() return a deformed copy, worked out on demand, while some
 * weight is non-zero. Shapes and weights are parallel lists and must grow and shrink together.
 */
#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {
namespace {

template <typename T>
void copyInto(std::vector<T>& dst, std::span<const T> src) {
  dst.assign(src.begin(), src.end());
}

}  // namespace

void Mesh::setPositions(std::span<const Vec3> v) { copyInto(positions_, v); markDirty(); }
void Mesh::setNormals(std::span<const Vec3> v) { copyInto(normals_, v); markDirty(); }
void Mesh::setTangents(std::span<const Vec4> v) { copyInto(tangents_, v); markDirty(); }
void Mesh::setUvs(std::span<const Vec2> v) { copyInto(uvs_, v); markDirty(); }
void Mesh::setColors(std::span<const Color> v) { copyInto(colors_, v); markDirty(); }

// Fills one colour per current vertex, so call it after setPositions().
void Mesh::setColor(Color c) {
  colors_.assign(positions_.size(), c);
  markDirty();
}

void Mesh::setSubMeshCount(int count) {
  count = std::max(count, 0);
  if (count < subMeshCount()) {
    // The last kept range marks the new end of the buffer. With sizes 6, 3 and 9, shrinking to two
    // sub-meshes keeps 6 + 3 = 9 indices.
    std::uint32_t end = count == 0 ? 0 : subMeshes_[count - 1].indexStart + subMeshes_[count - 1].indexCount;
    indices_.resize(end);
  }
  std::uint32_t end = static_cast<std::uint32_t>(indices_.size());
  // Added sub-meshes are empty and start at the end of the buffer.
  subMeshes_.resize(static_cast<std::size_t>(count), SubMesh{end, 0});
  markDirty();
}

// Replaces one sub-mesh's indices; an index equal to the current count appends a new sub-mesh. The
// input must not view this mesh's own index buffer, which is modified while the input is read.
void Mesh::setTriangles(std::span<const std::uint32_t> tris, int subMesh) {
  if (subMesh < 0 || subMesh > subMeshCount()) {
    log::warn("Mesh '{}': sub-mesh {} out of range ({} sub-meshes)", name, subMesh, subMeshCount());
    return;
  }
  if (tris.size() % 3 != 0) log::warn("Mesh '{}': {} indices is not a whole number of triangles", name, tris.size());
  // Must come before the reference below is taken, as push_back may move the array.
  if (subMesh == subMeshCount()) subMeshes_.push_back({static_cast<std::uint32_t>(indices_.size()), 0});
  SubMesh& sm = subMeshes_[static_cast<std::size_t>(subMesh)];
  // Drops an incomplete last triangle: 8 indices become 6.
  std::size_t count = tris.size() - tris.size() % 3;
  auto first = indices_.begin() + sm.indexStart;
  // An equal count is overwritten in place, so no other range has to move.
  if (count == sm.indexCount) {
    std::copy(tris.begin(), tris.begin() + static_cast<std::ptrdiff_t>(count), first);
  } else {
    indices_.erase(first, first + sm.indexCount);
    indices_.insert(indices_.begin() + sm.indexStart, tris.begin(), tris.begin() + static_cast<std::ptrdiff_t>(count));
    // Signed, because the range may shrink: replacing 6 indices with 3 gives -3, and a following
    // start of 6 becomes 3.
    auto delta = static_cast<std::int64_t>(count) - static_cast<std::int64_t>(sm.indexCount);
    sm.indexCount = static_cast<std::uint32_t>(count);
    for (std::size_t i = static_cast<std::size_t>(subMesh) + 1; i < subMeshes_.size(); ++i)
      subMeshes_[i].indexStart = static_cast<std::uint32_t>(subMeshes_[i].indexStart + delta);
  }
  markDirty();
}

// Returns a view, not a copy; changing the indices afterwards can invalidate it. An index out of
// range gives an empty span.
std::span<const std::uint32_t> Mesh::triangles(int subMesh) const {
  if (subMesh < 0 || subMesh >= subMeshCount()) return {};
  const SubMesh& sm = subMeshes_[static_cast<std::size_t>(subMesh)];
  return std::span<const std::uint32_t>(indices_).subspan(sm.indexStart, sm.indexCount);
}

int Mesh::addSubMesh(std::span<const std::uint32_t> tris) {
  int index = subMeshCount();
  setTriangles(tris, index);
  return index;
}

// Works from the base positions, without blend shapes, and over all sub-meshes, so vertices shared
// between triangles come out smooth. The operand order of the cross product sets the facing:
// (0,0,0), (0,1,0), (1,0,0) yields +Z, and swapping the operands would turn every normal round.
void Mesh::recalculateNormals() {
  normals_.assign(positions_.size(), Vec3{});
  const std::size_t n = positions_.size();
  for (std::size_t t = 0; t + 2 < indices_.size(); t += 3) {
    std::uint32_t a = indices_[t], b = indices_[t + 1], c = indices_[t + 2];
    // Triangles with an index past the vertices are skipped rather than read out of range.
    if (a >= n || b >= n || c >= n) continue;
    // Length is twice the area, so larger faces weigh more.
    Vec3 fn = cross(positions_[c] - positions_[a], positions_[b] - positions_[a]);
    normals_[a] += fn;
    normals_[b] += fn;
    normals_[c] += fn;
  }
  for (Vec3& v : normals_) v = v.normalized();
  markDirty();
}

void Mesh::recalculateBounds() {
  // Deformed positions, so active blend shapes count towards the bounds.
  const std::vector<Vec3>& pts = renderPositions();
  if (pts.empty()) {
    bounds_ = Bounds{};
    return;
  }
  Vec3 mn = pts[0], mx = pts[0];
  for (const Vec3& p : pts) {
    mn = min(mn, p);
    mx = max(mx, p);
  }
  bounds_ = Bounds::fromMinMax(mn, mx);
}

int Mesh::blendShapeIndex(std::string_view shapeName) const {
  for (std::size_t i = 0; i < shapes_.size(); ++i)
    if (shapes_[i].name == shapeName) return static_cast<int>(i);
  return -1;
}

// Adds a frame to the named shape, creating the shape on first use. Normal deltas are optional,
// but position deltas must match the vertex count. On failure it logs, returns false and leaves
// the mesh unchanged.
bool Mesh::addBlendShapeFrame(std::string_view shapeName, float frameWeight, std::span<const Vec3> deltaPositions,
                              std::span<const Vec3> deltaNormals) {
  if (deltaPositions.size() != positions_.size() || (!deltaNormals.empty() && deltaNormals.size() != positions_.size())) {
    log::warn("Mesh '{}': blend shape '{}' has {} deltas for {} vertices", name, shapeName, deltaPositions.size(),
              positions_.size());
    return false;
  }
  int idx = blendShapeIndex(shapeName);
  if (idx < 0) {
    shapes_.push_back(BlendShape{std::string(shapeName), {}});
    // Keeps weights_ parallel to shapes_; at zero the new shape has no effect yet.
    weights_.push_back(0.0f);
    idx = static_cast<int>(shapes_.size()) - 1;
  }
  auto& frames = shapes_[static_cast<std::size_t>(idx)].frames;
  // applyBlendShapes() scans the frames in order and divides by the gap between two weights, so
  // they must strictly rise.
  if (!frames.empty() && frameWeight <= frames.back().weight) {
    log::warn("Mesh '{}': blend shape '{}' frames must have rising weights", name, shapeName);
    return false;
  }
  frames.push_back({frameWeight, {deltaPositions.begin(), deltaPositions.end()}, {deltaNormals.begin(), deltaNormals.end()}});
  markDirty();
  return true;
}

void Mesh::clearBlendShapes() {
  shapes_.clear();
  weights_.clear();
  markDirty();
}

float Mesh::blendShapeWeight(int i) const {
  return i >= 0 && i < blendShapeCount() ? weights_[static_cast<std::size_t>(i)] : 0.0f;
}

void Mesh::setBlendShapeWeight(int i, float weight) {
  if (i < 0 || i >= blendShapeCount()) {
    log::warn("Mesh '{}': blend shape index {} out of range ({} shapes)", name, i, blendShapeCount());
    return;
  }
  // Setting the same weight again must not trigger another deformation.
  if (weights_[static_cast<std::size_t>(i)] == weight) return;
  weights_[static_cast<std::size_t>(i)] = weight;
  // The cached validity can stay, since checkValid() does not look at weights.
  dirty_ = true;
  skinDirty_ = true;
}

bool Mesh::hasActiveBlendShapes() const {
  return std::any_of(weights_.begin(), weights_.end(), [](float w) { return w != 0.0f; });
}

// Refreshes the deformed copies if something changed since the last call. Although const, it
// writes cached members, so simultaneous readers on several threads need their own locking.
void Mesh::applyBlendShapes() const {
  if (!skinDirty_) return;
  skinDirty_ = false;
  const std::size_t n = positions_.size();
  if (n == 0 || !hasActiveBlendShapes()) return;
  // Restarts from the base arrays; adding to the previous result would pile up deltas with each
  // weight change.
  skinnedPositions_.assign(positions_.begin(), positions_.end());
  skinnedNormals_.assign(normals_.begin(), normals_.end());
  const bool haveNormals = normals_.size() == n;
  bool normalsTouched = false;
  for (std::size_t s = 0; s < shapes_.size(); ++s) {
    float w = weights_[s];
    const auto& frames = shapes_[s].frames;
    if (w == 0.0f || frames.empty()) continue;
    // Between two frames the deltas blend linearly; below the first, the first frame scales
    // from zero; above the last, the last two extrapolate (a single frame just scales).
    std::size_t hi = 0;
    while (hi + 1 < frames.size() && frames[hi].weight < w) ++hi;
    const BlendShapeFrame& fb = frames[hi];
    const BlendShapeFrame* fa = hi > 0 ? &frames[hi - 1] : nullptr;
    // Vertices were replaced after the shape was made: skip rather than read out of range.
    if (fb.deltaPositions.size() != n || (fa && fa->deltaPositions.size() != n)) continue;
    float wa = fa ? fa->weight : 0.0f;
    // With frames at 50 and 100, weight 75 gives t = 0.5, half of each; 120 gives t = 1.4, so the
    // frames count -0.4 and 1.4; 25 uses the first frame alone at 0.5. A first frame of weight 0
    // would divide by zero, so it applies in full.
    float t = fb.weight != wa ? (w - wa) / (fb.weight - wa) : 1.0f;
    float ka = fa ? 1.0f - t : 0.0f, kb = t;
    for (std::size_t v = 0; v < n; ++v) {
      Vec3 d = fb.deltaPositions[v] * kb;
      if (fa) d += fa->deltaPositions[v] * ka;
      skinnedPositions_[v] += d;
    }
    // An empty delta list passes too, since normals are optional; n is non-zero here because of
    // the early return above.
    bool normalsFit = fb.deltaNormals.size() % n == 0 && (!fa || fa->deltaNormals.size() % n == 0);
    if (haveNormals && normalsFit && (!fb.deltaNormals.empty() || (fa && !fa->deltaNormals.empty()))) {
      normalsTouched = true;
      for (std::size_t v = 0; v < n; ++v) {
        Vec3 d{};
        if (!fb.deltaNormals.empty()) d += fb.deltaNormals[v] * kb;
        if (fa && !fa->deltaNormals.empty()) d += fa->deltaNormals[v] * ka;
        skinnedNormals_[v] += d;
      }
    }
  }
  // Added deltas change a normal's length, so unit length is restored once after all shapes.
  if (normalsTouched)
    for (Vec3& v : skinnedNormals_) v = v.normalized();
}

// Without active weights the base array is returned directly and nothing is copied.
const std::vector<Vec3>& Mesh::renderPositions() const {
  if (!hasActiveBlendShapes()) return positions_;
  applyBlendShapes();
  return skinnedPositions_;
}

const std::vector<Vec3>& Mesh::renderNormals() const {
  if (!hasActiveBlendShapes()) return normals_;
  applyBlendShapes();
  return skinnedNormals_;
}

bool Mesh::isValid() const {
  // A negative value means not checked yet, so the scan of all indices runs once and its result is
  // reused.
  if (validity_ < 0) validity_ = checkValid() ? 1 : 0;
  return validity_ == 1;
}

// Each optional attribute must be absent or have one entry per vertex, sub-mesh ranges must fit
// the index buffer, and indices must name existing vertices. A completely empty mesh passes.
bool Mesh::checkValid() const {
  const std::size_t n = positions_.size();
  auto okSize = [n](std::size_t s) { return s == 0 || s == n; };
  if (!okSize(normals_.size()) || !okSize(tangents_.size()) || !okSize(uvs_.size()) || !okSize(colors_.size()))
    return false;
  for (const SubMesh& sm : subMeshes_)
    if (static_cast<std::size_t>(sm.indexStart) + sm.indexCount > indices_.size()) return false;
  return std::all_of(indices_.begin(), indices_.end(), [n](std::uint32_t i) { return i < n; });
}

// The name is kept, and the vectors keep their capacity, so refilling to a similar size need not
// allocate.
void Mesh::clear() {
  positions_.clear();
  normals_.clear();
  tangents_.clear();
  uvs_.clear();
  colors_.clear();
  indices_.clear();
  subMeshes_.clear();
  shapes_.clear();
  weights_.clear();
  bounds_ = Bounds{};
  markDirty();
}

}  // namespace eng
