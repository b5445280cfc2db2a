/*
 * Checks generated meshes by their geometry, not against stored vertex data. The helpers weld
 * vertices by position, test that the surface is closed, and measure the volume it encloses. A
 * table of solids runs through all of them and through checks on normals and UVs; the later tests
 * cover triangle counts, facing, rims, bends and degenerate input. Triangles a, b, c count as
 * facing along cross(c - a, b - a) throughout, so a change of winding convention has to be made in
 * every such formula.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

#include "engine/core/math/angles.h"
#include "engine/render/mesh_builders.h"

namespace eng {
namespace {


// Welds coincident positions so seams (duplicated UV/normal vertices) count as one.
std::vector<int> weld(const Mesh& m) {
  // Keys are positions rounded to a grid of 0.0001, so 0.5 and 0.50001 both give 5000 and share an
  // id despite rounding in the builder.
  std::map<std::tuple<long, long, long>, int> ids;
  std::vector<int> out;
  for (Vec3 p : m.positions()) {
    auto key = std::make_tuple(std::lround(p.x * 1e4f), std::lround(p.y * 1e4f), std::lround(p.z * 1e4f));
    // The size is read before the insertion, so a new position gets the next free id, counting
    // from 0. For a position already present, emplace changes nothing and returns the earlier
    // entry with its id.
    out.push_back(ids.emplace(key, static_cast<int>(ids.size())).first->second);
  }
  return out;
}

// Closed and consistently wound: every directed edge appears once, with its reverse once.
::testing::AssertionResult isClosedManifold(const Mesh& m) {
  std::vector<int> w = weld(m);
  // Edges are keyed by direction. A triangle 0, 1, 2 adds 0-1, 1-2 and 2-0, and the neighbour
  // across the first edge has to add 1-0. If that neighbour is flipped it adds 0-1 again and the
  // count becomes 2; if it is absent the reverse is not found. A mesh without triangles passes, so
  // callers must rule that out themselves.
  std::map<std::pair<int, int>, int> edges;
  const auto& idx = m.indices();
  for (std::size_t t = 0; t < idx.size(); t += 3)
    for (int e = 0; e < 3; ++e) ++edges[{w[idx[t + e]], w[idx[t + (e + 1) % 3]]}];
  for (auto [edge, count] : edges) {
    if (count != 1) return ::testing::AssertionFailure() << "edge used " << count << " times in one direction";
    auto rev = edges.find({edge.second, edge.first});
    if (rev == edges.end()) return ::testing::AssertionFailure() << "open edge " << edge.first << "-" << edge.second;
  }
  return ::testing::AssertionSuccess();
}

// Signed volume with our winding (outward normal = cross(c - a, b - a)): positive when outward.
float signedVolume(const Mesh& m) {
  const auto& p = m.positions();
  const auto& idx = m.indices();
  double v = 0;
  // Each triangle spans a tetrahedron with the origin, whose signed volume is a sixth of this
  // product. Parts outside the solid cancel only when the surface is closed, so the result means
  // little for an open mesh.
  for (std::size_t t = 0; t < idx.size(); t += 3) v += dot(p[idx[t]], cross(p[idx[t + 2]], p[idx[t + 1]]));
  return static_cast<float>(v / 6.0);
}

// One row of the table: a builder call, the exact volume of the ideal shape, and a direction to
// judge facing by. The direction needs no unit length, since only the sign of its dot product is
// used.
struct Solid {
  const char* name;
  std::function<Mesh()> make;
  float volume;
  float tolerance;  // relative, tessellation makes polyhedra a little smaller
  // Outward reference direction at a surface point (from the centre, or the torus core).
  std::function<Vec3(Vec3)> outward;
};

// Enough for shapes around the origin whose faces all look away from it; a torus needs its own
// function because its inner side faces the axis.
Vec3 fromCentre(Vec3 p) { return p; }

TEST(MeshBuilders, SolidsAreClosedOutwardAndHaveTheirVolume) {
  // Volumes are written out as sums so they can be checked by hand. For the rounded box, 0.5 is
  // two slabs of 0.25 per axis, and the four quarter cylinders along each axis make one whole
  // cylinder, giving a length of 1.5 + 0.5 + 0.5 = 2.5. The total is about 1.806. The plain box
  // has no curves to approximate, hence its much tighter tolerance.
  const Solid solids[] = {
      {"box", [] { return meshes::box({1, 2, 3}); }, 6.0f, 1e-4f, fromCentre},
      // Inner box + slabs on the faces + quarter cylinders on the edges + corner spheres.
      {"roundedBox", [] { return meshes::roundedBox({2, 1, 1}, 0.25f, 8); },
       1.5f * 0.5f * 0.5f + 0.5f * (0.75f + 0.25f + 0.75f) + kPi * 0.0625f * 2.5f + 4.0f / 3 * kPi * 0.015625f, 0.01f,
       fromCentre},
      {"uvSphere", [] { return meshes::uvSphere(0.5f, 48, 24); }, 4.0f / 3 * kPi * 0.125f, 0.02f, fromCentre},
      {"icosphere", [] { return meshes::icosphere(1.0f, 3); }, 4.0f / 3 * kPi, 0.02f, fromCentre},
      {"hemisphere", [] { return meshes::hemisphere(1.0f, 48, 12, true); }, 2.0f / 3 * kPi, 0.02f,
       [](Vec3 p) { return p.y < 1e-4f ? Vec3{0, -1, 0} : p; }},
      {"cylinder", [] { return meshes::cylinder(0.5f, 2.0f, 64, true); }, kPi * 0.25f * 2, 0.01f,
       [](Vec3 p) { return std::fabs(p.y) > 0.999f ? Vec3{0, p.y, 0} : Vec3{p.x, 0, p.z}; }},
      {"capsule", [] { return meshes::capsule(0.5f, 2.0f, 48, 12); }, kPi * 0.25f * 1 + 4.0f / 3 * kPi * 0.125f, 0.02f,
       [](Vec3 p) { return Vec3{p.x, p.y > 0.5f ? p.y - 0.5f : (p.y < -0.5f ? p.y + 0.5f : 0), p.z}; }},
      {"cone", [] { return meshes::cone(1.0f, 3.0f, 64); }, kPi * 3 / 3, 0.01f,
       [](Vec3 p) { return p.y < -1.499f ? Vec3{0, -1, 0} : Vec3{p.x, 0.5f, p.z}; }},
      {"torus", [] { return meshes::torus(1.0f, 0.25f, 64, 32); }, 2 * kPi * kPi * 1.0f * 0.0625f, 0.02f,
       [](Vec3 p) {
         // The nearest point on the core circle of radius 1. For p = (0.75, 0, 0) it is (1, 0, 0),
         // so the reference is (-0.25, 0, 0), towards the axis, as it should be on the inner side.
         Vec3 core = Vec3{p.x, 0, p.z}.normalized();
         return p - core;
       }},
      {"lathe, closed profile", [] {
         // The profile starts and ends on the axis, so its first and last spans sweep out the end
         // discs and no caps are needed.
         std::vector<Vec2> prof = {{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}};
         return meshes::lathe(prof, 64);
       },
       kPi * 0.25f * 2, 0.01f, [](Vec3 p) { return std::fabs(p.y) > 0.999f ? Vec3{0, p.y, 0} : Vec3{p.x, 0, p.z}; }},
      {"lathe, capped wall", [] {
         // Neither end touches the axis here, so the solid is closed only by the two cap options.
         std::vector<Vec2> prof = {{0.5f, -1}, {0.5f, 1}};
         return meshes::lathe(prof, 64, {.capStart = true, .capEnd = true});
       },
       kPi * 0.25f * 2, 0.01f, [](Vec3 p) { return std::fabs(p.y) > 0.999f ? Vec3{0, p.y, 0} : Vec3{p.x, 0, p.z}; }},
      {"tube, loop", [] {
         std::vector<Vec3> ring;
         // The first point is not repeated at the end; the closed option joins the last ring to
         // the first.
         for (int i = 0; i < 64; ++i) ring.push_back({std::sin(2 * kPi * i / 64), 0, std::cos(2 * kPi * i / 64)});
         return meshes::tube(ring, 0.25f, 32, {.closed = true});
       },
       2 * kPi * kPi * 1.0f * 0.0625f, 0.02f,
       [](Vec3 p) { return p - Vec3{p.x, 0, p.z}.normalized(); }},
      {"tube, capped straight", [] {
         // The repeated middle point makes a span of no length and so no direction; the result
         // must still be a plain cylinder of height 2.
         std::vector<Vec3> line = {{0, -1, 0}, {0, 0, 0}, {0, 0, 0}, {0, 1, 0}};
         return meshes::tube(line, 0.5f, 64);
       },
       kPi * 0.25f * 2, 0.01f, [](Vec3 p) { return std::fabs(p.y) > 0.999f ? Vec3{0, p.y, 0} : Vec3{p.x, 0, p.z}; }},
  };
  for (const Solid& s : solids) {
    SCOPED_TRACE(s.name);
    Mesh m = s.make();
    ASSERT_TRUE(m.isValid());
    // Asserted before the loops below, which index the normals with the mesh's triangle indices.
    ASSERT_EQ(m.normals().size(), m.vertexCount());
    ASSERT_EQ(m.uvs().size(), m.vertexCount());
    EXPECT_TRUE(isClosedManifold(m));
    EXPECT_NEAR(signedVolume(m), s.volume, s.volume * s.tolerance);
    const auto& p = m.positions();
    const auto& n = m.normals();
    const auto& idx = m.indices();
    int wrong = 0;
    for (std::size_t t = 0; t < idx.size(); t += 3) {
      Vec3 a = p[idx[t]], b = p[idx[t + 1]], c = p[idx[t + 2]];
      Vec3 g = cross(c - a, b - a).normalized();
      Vec3 ref = s.outward((a + b + c) / 3.0f);
      if (dot(g, ref) <= 0) ++wrong;
      // Smoothed vertex normals may lean away from the face normal, but by less than a right
      // angle.
      for (int k = 0; k < 3; ++k)
        if (dot(n[idx[t + k]], g) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << "faces or vertex normals pointing inward";
    for (Vec2 uv : m.uvs()) {
      EXPECT_GE(uv.x, -1e-4f);
      EXPECT_LE(uv.x, 1 + 1e-4f);
      EXPECT_GE(uv.y, -1e-4f);
      EXPECT_LE(uv.y, 1 + 1e-4f);
    }
  }
}

TEST(MeshBuilders, TriangleCountsFollowTheirFormulas) {
  EXPECT_EQ(meshes::box().triangleCount(), 12u);
  // The rows at the two poles have one triangle per slice instead of two, which takes 2 * 32 from
  // 2 * 32 * 16 and leaves 15 full rows' worth, 960.
  EXPECT_EQ(meshes::uvSphere(1, 32, 16).triangleCount(), 2u * 32 * 15);
  // Each subdivision splits a triangle into four, so two levels turn 20 faces into 20 * 16 = 320.
  EXPECT_EQ(meshes::icosphere(1, 2).triangleCount(), 20u * 16);
  EXPECT_EQ(meshes::torus(1, 0.3f, 40, 20).triangleCount(), 2u * 40 * 20);
  Mesh plane = meshes::plane({2, 3}, 64, 32);
  EXPECT_EQ(plane.vertexCount(), 65u * 33);
  EXPECT_EQ(plane.triangleCount(), 2u * 64 * 32);
  EXPECT_EQ(meshes::disc(1, 24).triangleCount(), 24u);
  EXPECT_EQ(meshes::cylinder(1, 1, 20, false).triangleCount(), 40u);
}

TEST(MeshBuilders, FlatShapesFaceTheirDocumentedSide) {
  struct Case {
    const char* name;
    Mesh mesh;
    Vec3 facing;
  };
  Case cases[] = {{"quad", meshes::quad({2, 1}), {0, 0, -1}},
                  {"disc", meshes::disc(1, 16), {0, 0, -1}},
                  {"plane", meshes::plane({1, 1}, 4, 4), {0, 1, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& p = c.mesh.positions();
    const auto& idx = c.mesh.indices();
    ASSERT_FALSE(idx.empty());
    for (std::size_t t = 0; t < idx.size(); t += 3) {
      Vec3 g = cross(p[idx[t + 2]] - p[idx[t]], p[idx[t + 1]] - p[idx[t]]).normalized();
      EXPECT_GT(dot(g, c.facing), 0.999f);
    }
  }
}

TEST(MeshBuilders, RoundedBoxStaysInsideItsSizeAndKeepsFlatFaces) {
  Mesh m = meshes::roundedBox({2, 1, 0.5f}, 0.2f, 6);
  Bounds b = m.bounds();
  EXPECT_TRUE(b.size() == (Vec3{2, 1, 0.5f}));
  // The centre of the +Y face is flat and faces straight up.
  bool found = false;
  for (std::size_t i = 0; i < m.vertexCount(); ++i)
    if (std::fabs(m.positions()[i].y - 0.5f) < 1e-5f && std::fabs(m.positions()[i].x) <= 0.8f + 1e-4f) {
      // Guards against a pass in which no vertex matched. The flat part of the face reaches 1 -
      // 0.2 = 0.8 along x, the limit used above.
      found = true;
      EXPECT_TRUE(m.normals()[i] == Vec3::up());
    }
  EXPECT_TRUE(found);
}

TEST(MeshBuilders, ExtrudedOutlinesAreClosedForEitherWindingConcaveAndBevelled) {
  // An L shape (concave), given clockwise.
  std::vector<Vec2> ell = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  struct Case {
    const char* name;
    meshes::ExtrudeOptions opt;
    float volume;
  };
  // The L covers 4 - 1 = 3 units of area, so at depth 0.5 the sharp solid holds 1.5. A volume of 0
  // marks the case with no exact figure, which is only bounded by 0 and 1.5.
  Case cases[] = {{"sharp", {0.5f, 0.0f, 4, 40}, 3 * 0.5f}, {"bevelled", {0.5f, 0.1f, 4, 40}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mesh m = meshes::extrude(ell, c.opt);
    // An empty mesh would pass the closed check below.
    ASSERT_GT(m.triangleCount(), 0u);
    EXPECT_TRUE(isClosedManifold(m));
    float v = signedVolume(m);
    if (c.volume > 0)
      EXPECT_NEAR(v, c.volume, 1e-4f);
    else
      EXPECT_GT(v, 0.0f);  // bevelling takes a little off the rims
    EXPECT_LT(v, 1.5f + 1e-4f);
  }
  // A rounded rim shows up as normals between the cap and the side.
  Mesh rounded = meshes::extrude(ell, {0.5f, 0.1f, 4, 40});
  // Caps have |n.z| of 1 and sides 0, so values in between can only come from the rounded rim.
  bool tilted = false;
  for (Vec3 n : rounded.normals()) tilted |= std::fabs(n.z) > 0.3f && std::fabs(n.z) < 0.95f;
  EXPECT_TRUE(tilted);
}

TEST(MeshBuilders, LatheCupKeepsItsRimSharpAndItsShoulderSmooth) {
  // A cup walked with the outside on the right: base, outer wall, rim, inner wall, inner floor.
  std::vector<Vec2> cup = {{0, 0}, {0.5f, 0}, {0.5f, 1}, {0.4f, 1}, {0.4f, 0.1f}, {0, 0.1f}};
  Mesh m = meshes::lathe(cup, 48);
  EXPECT_TRUE(isClosedManifold(m));
  // A full cylinder of radius 0.5 and height 1, less a cavity of radius 0.4 that starts at 0.1: pi
  // * (0.25 - 0.144), about 0.333.
  EXPECT_NEAR(signedVolume(m), kPi * (0.25f - 0.16f * 0.9f), 0.01f);
  int rimUp = 0;
  for (std::size_t i = 0; i < m.vertexCount(); ++i) {
    Vec3 p = m.positions()[i], n = m.normals()[i];
    float r = std::hypot(p.x, p.z);
    if (std::fabs(p.y - 1) < 1e-5f && r > 0.41f && r < 0.49f) ADD_FAILURE() << "rim ring between the walls";
    if (std::fabs(p.y - 1) < 1e-5f && n.y > 0.999f) ++rimUp;
    // The inner wall faces the axis.
    if (p.y > 0.2f && p.y < 0.9f && r < 0.45f) {
      EXPECT_LT(n.x * p.x + n.z * p.z, 0.0f);
    }
  }
  // Each ring has 48 + 1 vertices because the seam is doubled for its UVs. The walls' own vertices
  // at this height have sideways normals and are not counted, which is what keeps the rim sharp.
  EXPECT_EQ(rimUp, 2 * 49) << "the rim's two rings carry the flat top's normal";

  // A gentle bottle shoulder is shaded smooth: its middle ring leans between the two spans.
  std::vector<Vec2> shoulder = {{0.5f, 0}, {0.5f, 1}, {0.45f, 1.2f}};
  // The wall's normal has y = 0 and the upper span's about 0.24. Their blend is near 0.12, so the
  // 0.05 to 0.2 window excludes both unblended normals.
  Mesh b = meshes::lathe(shoulder, 16);
  bool leaning = false;
  for (std::size_t i = 0; i < b.vertexCount(); ++i)
    if (std::fabs(b.positions()[i].y - 1) < 1e-5f) leaning |= b.normals()[i].y > 0.05f && b.normals()[i].y < 0.2f;
  EXPECT_TRUE(leaning);
}

TEST(MeshBuilders, TubeAlongABentHoseIsClosedAndNeverTwists) {
  std::vector<Vec3> hose;
  // One and a half turns in 40 steps is 13.5 degrees a step, while the 0.9 limit below allows
  // about 26, so the bend alone leaves room and added twist shows.
  for (int i = 0; i <= 40; ++i) {
    float t = static_cast<float>(i) / 40;
    hose.push_back({std::cos(3 * kPi * t), 2 * t, std::sin(3 * kPi * t)});  // a coiled hose
  }
  Mesh m = meshes::tube(hose, 0.1f, 12);
  EXPECT_TRUE(isClosedManifold(m));
  EXPECT_GT(signedVolume(m), 0.0f);
  // Each ring is square to the path and at the tube's radius from it.
  const int ring = 13;
  for (std::size_t r = 0; r < hose.size(); ++r)
    for (int j = 0; j < ring; ++j) {
      // Relies on the rings coming first in the vertex list, in path order, with 12 sides plus a
      // doubled seam vertex each.
      std::size_t v = r * ring + static_cast<std::size_t>(j);
      EXPECT_NEAR((m.positions()[v] - hose[r]).length(), 0.1f, 1e-4f);
    }
  // Without twist, neighbouring rings' first vertices stay close on a smooth bend.
  for (std::size_t r = 1; r < hose.size(); ++r)
    EXPECT_GT(dot(m.normals()[r * ring], m.normals()[(r - 1) * ring]), 0.9f) << r;
}

TEST(MeshBuilders, DegenerateOutlineGivesEmptyMeshNotACrash) {
  std::vector<Vec2> one = {{1, 0}};
  EXPECT_EQ(meshes::lathe(one).vertexCount(), 0u);
  std::vector<Vec3> still = {{1, 1, 1}, {1, 1, 1}};
  EXPECT_EQ(meshes::tube(still, 0.2f).vertexCount(), 0u);

  // Three points on one line enclose no area, so there is nothing to fill or extrude.
  std::vector<Vec2> line = {{0, 0}, {1, 0}, {2, 0}};
  Mesh m = meshes::extrude(line);
  EXPECT_EQ(m.vertexCount(), 0u);
  EXPECT_TRUE(m.isValid());
}

}  // namespace
}  // namespace eng
