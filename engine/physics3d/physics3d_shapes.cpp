// Engine shapes from collider descriptions. Bad sizes or meshes give a warning and no shape
// (or the nearest usable one) instead of a crash.
#include "engine/core/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics3d_world.h"
#include "engine/physics3d/bullet_glue.h"

#include <btBulletDynamicsCommon.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>

namespace eng {

using namespace bullet_glue;

namespace {

constexpr float kHullMargin = 0.01f;
// Applied to half sizes and radii, so a box side is never thinner than 0.001 in all.
constexpr float kMinExtent = 0.0005f;

Vec3 absv(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// The hull is shrunk by the collision margin, so hull plus margin is the mesh's own size.
btCollisionShape* makeHull(const std::vector<Vec3>& pts) {
  std::vector<float> coords;
  coords.reserve(pts.size() * 3);
  for (Vec3 p : pts) coords.insert(coords.end(), {p.x, p.y, p.z});
  btConvexHullComputer hc;
  int n = static_cast<int>(pts.size());
  // The last argument limits the shrinking to a quarter of the hull's inner radius, and the result
  // is the amount really taken off, or negative if nothing was left. With an inner radius of 0.02
  // the hull shrinks by 0.005 rather than 0.01.
  btScalar shrunk = hc.compute(coords.data(), sizeof(float) * 3, n, kHullMargin, 0.25f);
  float margin = kHullMargin;
  if (shrunk < 0 || hc.vertices.size() < 4) {
    // Flat or tiny: keep the points as they are with a thin margin.
    if (hc.compute(coords.data(), sizeof(float) * 3, n, 0, 0) < 0 || hc.vertices.size() < 1) return nullptr;
    margin = 0.001f;
  } else if (shrunk < kHullMargin) {
    // The margin has to match what was taken off, or hull plus margin would come out larger than
    // the mesh.
    margin = shrunk;
  }
  auto* hull = new btConvexHullShape();
  // Passing false puts off the box calculation, which is then done once after the last point.
  for (int i = 0; i < hc.vertices.size(); ++i) hull->addPoint(hc.vertices[i], false);
  hull->recalcLocalAabb();
  hull->setMargin(std::max(margin, 0.0005f));
  return hull;
}

}  // namespace

// Returns a new shape that the caller owns, or null after a warning. For a triangle mesh it also
// sets the collider's meshData_ and triangleMap_, which must live and change together with the
// shape.
btCollisionShape* Physics3DWorld::makeShape(Collider& c, const ShapeDesc3D& d, Vec3 scale, bool dynamic) {
  Vec3 s = absv(scale);
  const char* type = c.componentType().name.data();
  auto bad = [&](const char* why) -> btCollisionShape* {
    log::warn("{} on '{}': {}; it takes no part in physics", type, c.gameObject().name(), why);
    return nullptr;
  };
  if (!finite(s) || !finite(d.center)) return bad("its scale or centre is not finite");
  switch (d.kind) {
    case ShapeDesc3D::Kind::Box: {
      Vec3 half = absv(d.size) * 0.5f * s;
      if (!finite(half)) return bad("its size is not finite");
      // Only a box without any extent is refused. A flat one is thickened: size (2, 0, 2) at scale
      // 1 gives halves (1, 0, 1), which become (1, 0.0005, 1).
      if (half.x <= kMinExtent && half.y <= kMinExtent && half.z <= kMinExtent) return bad("its size is zero");
      half = max(half, Vec3{kMinExtent, kMinExtent, kMinExtent});
      auto* box = new btBoxShape(btVector3(half.x, half.y, half.z));
      float smallest = std::min({half.x, half.y, half.z});
      // Keeps the margin to a fifth of the thinnest half: 0.1 gives 0.02, and from 0.2 upward it
      // stays at 0.04.
      box->setMargin(std::min(0.04f, smallest * 0.2f));
      return box;
    }
    case ShapeDesc3D::Kind::Sphere: {
      // A sphere cannot be stretched, so the largest axis scale applies to it as a whole.
      float r = std::fabs(d.radius) * std::max({s.x, s.y, s.z});
      if (!(r > kMinExtent) || !std::isfinite(r)) return bad("its radius is zero");
      return new btSphereShape(r);
    }
    case ShapeDesc3D::Kind::Capsule: {
      // A direction outside 0 to 2 falls back to the y axis.
      int axis = d.direction < 0 || d.direction > 2 ? 1 : d.direction;
      float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
      float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
      float r = std::fabs(d.radius) * across;
      float h = std::fabs(d.height) * along;
      if (!(r > kMinExtent) || !std::isfinite(r) || !std::isfinite(h)) return bad("its radius is zero");
      // The height covers the whole capsule, while the engine wants only the part between the cap
      // centres: height 2 with radius 0.5 leaves 1. With nothing left between the caps it becomes
      // a sphere.
      float cyl = std::max(0.0f, h - 2 * r);
      if (cyl <= 0) return new btSphereShape(std::max(r, h * 0.5f));
      if (axis == 0) return new btCapsuleShapeX(r, cyl);
      if (axis == 2) return new btCapsuleShapeZ(r, cyl);
      return new btCapsuleShape(r, cyl);
    }
    case ShapeDesc3D::Kind::Mesh: {
      if (!d.mesh || d.mesh->positions.empty()) return bad("it has no mesh");
      const CollisionMesh& m = *d.mesh;
      std::vector<Vec3> pts;
      pts.reserve(m.positions.size());
      for (Vec3 p : m.positions) {
        // Uses the signed scale, not its absolute value, so a negative scale mirrors the mesh.
        // testHit multiplies the corners in the same way.
        Vec3 q = p * scale;
        if (!finite(q)) return bad("its mesh has positions that are not finite");
        pts.push_back(q);
      }
      if (d.convex || dynamic) {
        if (!d.convex)
          log::warn("MeshCollider on '{}': a dynamic body needs a convex mesh; using its convex hull",
                    c.gameObject().name());
        btCollisionShape* hull = makeHull(pts);
        return hull ? hull : bad("its convex hull is empty");
      }
      auto* tri = new btTriangleMesh(true, false);
      std::vector<uint32_t>& map = c.triangleMap_.get();
      map.clear();
      size_t n = m.indices.size() / 3;
      for (size_t i = 0; i < n; ++i) {
        uint32_t a = m.indices[i * 3], b = m.indices[i * 3 + 1], e = m.indices[i * 3 + 2];
        // Triangles that point outside the positions are left out. Indices past the last full
        // group of three are ignored by the division above.
        if (a >= pts.size() || b >= pts.size() || e >= pts.size()) continue;
        Vec3 pa = pts[a], pb = pts[b], pe = pts[e];
        if (cross(pb - pa, pe - pa).sqrMagnitude() < 1e-14f) continue;  // degenerate
        tri->addTriangle(btVector3(pa.x, pa.y, pa.z), btVector3(pb.x, pb.y, pb.z), btVector3(pe.x, pe.y, pe.z));
        // Entry k names the source triangle of engine triangle k, so this must be pushed exactly
        // once for each addTriangle.
        map.push_back(static_cast<uint32_t>(i));
      }
      if (map.empty()) {
        // The collider does not hold the triangle data yet, so it has to be freed here.
        delete tri;
        return bad("its mesh has no usable triangles");
      }
      // The shape only refers to this data and does not own it. The collider keeps it, and
      // detachCollider frees it after the shape.
      c.meshData_ = tri;
      return new btBvhTriangleMeshShape(tri, true);
    }
  }
  return nullptr;
}

}  // namespace eng
