// Squishy meshes and jelly bodies.
#include "engine/physics3d/joints.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "game/input/jellybody.h"
#include "game/input/mesh_deformer.h"
#include "game/input/mesh_deformer_input.h"
#include "game/input/mesh_deformer_new.h"
#include "tests/game/input/touch_fixture.h"

#include <algorithm>
#include <set>
#include <memory>

namespace calmora::testing {
namespace {

using eng::Vec3;

class DeformTest : public TouchTest {
 protected:
  eng::GameObject& sphere(const std::string& name, Vec3 pos, Vec3 scale = Vec3::one()) {
    auto& o = world().createObject(name);
    o.transform().setPosition(pos);
    o.transform().setLocalScale(scale);
    o.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::uvSphere(1, 24, 12)),
                                      eng::materials::softBody(eng::Color::white()));
    o.addComponent<eng::SphereCollider>().setRadius(1);
    return o;
  }
  // Largest distance of a vertex from its rest position, in local units.
  template <typename D>
  static float dent(const D& d) {
    float m = 0;
    for (size_t i = 0; i < d.displacedVertices.size(); ++i)
      m = std::max(m, (d.displacedVertices[i] - d.originalVertices[i]).length());
    return m;
  }
};

TEST_F(DeformTest, TapDentsTheSurfaceAndItSpringsBackWellUnderASecond) {
  auto& o = sphere("Squishy", {});
  auto& d = o.addComponent<MeshDeformer>();
  auto& in = world().createObject("Input").addComponent<MeshDeformerInput>();
  step();
  input().hold(px(0.5f, 0.5f), 2);
  step();
  // The first touch only finds the deformer.
  EXPECT_EQ(in.deformer.get(), &d);
  EXPECT_EQ(dent(d), 0);
  step(2);  // pushed while held and on release, without moving
  // Follow the deepest point (the vertex nearest the camera) until it is back near rest.
  size_t front = 0;
  for (size_t i = 0; i < d.originalVertices.size(); ++i)
    if (d.originalVertices[i].z < d.originalVertices[front].z) front = i;
  auto depth = [&] { return d.displacedVertices[front].z - d.originalVertices[front].z; };
  float peak = 0;
  int peakFrame = 0, backFrame = -1;
  for (int f = 0; f < 120; ++f) {
    if (depth() > peak) {
      peak = depth();
      peakFrame = f;
    } else if (backFrame < 0 && peak > 0 && depth() < 0.1f * peak) {
      backFrame = f;
    }
    step();
  }
  EXPECT_GT(peak, 1e-3f);  // dented inward, away from the camera
  ASSERT_GE(backFrame, 0);
  EXPECT_LT(backFrame / 60.0f, 1.0f);  // counted from the release
  EXPECT_LT(peakFrame, backFrame);
  EXPECT_LT(dent(d), 0.05f * peak);  // settled after 2 s
  // The mesh drawn is the deformed one.
  EXPECT_TRUE(eng::exactlyEqual(o.getComponent<eng::MeshRenderer>()->mesh().positions()[front], d.displacedVertices[front]));
}

TEST_F(DeformTest, ScaledObjectSpringsBackAtTheSameVisibleSpeed) {
  // The same push at the same local point, on a sphere of scale 1 and one of scale 2: each
  // dent, relative to its own size after the first frame, follows the same curve.
  std::vector<std::vector<float>> curves;
  for (float s : {1.0f, 2.0f}) {
    auto& o = sphere(s == 1 ? "One" : "Two", {s == 1 ? -3.0f : 3.0f, 0, 0}, {s, s, s});
    auto& d = o.addComponent<MeshDeformerNew>();
    step();
    d.AddDeformingForce(o.transform().transformPoint({0, 0, -1.1f}), 10);
    step();
    float first = dent(d);
    std::vector<float> curve;
    for (int f = 0; f < 4; ++f) {
      step(8);
      curve.push_back(dent(d) / first);
    }
    curves.push_back(curve);
  }
  for (size_t i = 0; i < curves[0].size(); ++i) EXPECT_NEAR(curves[0][i], curves[1][i], 0.01 * curves[0][i]) << i;
}

TEST_F(DeformTest, FallOffDiffersBetweenTheTwins) {
  auto& a = sphere("A", {-3, 0, 0});
  auto& b = sphere("B", {3, 0, 0});
  auto& da = a.addComponent<MeshDeformer>();
  auto& db = b.addComponent<MeshDeformerNew>();
  step();
  // force / (2 + d²) against force / (1 + d²), for a point outside the surface.
  Vec3 local = da.displacedVertices[0] * 1.5f;
  da.AddDeformingForce(a.transform().transformPoint(local), 10);
  db.AddDeformingForce(b.transform().transformPoint(local), 10);
  float va = da.vertexVelocities[0].length(), vb = db.vertexVelocities[0].length();
  float d2 = (da.displacedVertices[0] - local).sqrMagnitude();
  ASSERT_GT(vb, 0);
  EXPECT_NEAR(va / vb, (1 + d2) / (2 + d2), 1e-4);
}

class JellyTest : public TouchTest {
 protected:
  // One fixed step per frame.
  JellyTest() : TouchTest({.frameDt = 0.02, .screen = {1000, 1000}}) {}

  eng::GameObject& jelly(bool onTriangles) {
    // The vertex template: a small dynamic ball, kept with the world's templates.
    auto& vertex = world().createObject("JellyVertex", &world().templateContainer());
    vertex.addComponent<eng::SphereCollider>().setRadius(0.1f);
    vertex.addComponent<eng::Rigidbody>().setUseGravity(false);
    auto& o = world().createObject("Jelly");
    o.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::box({2, 2, 2})),
                                      eng::materials::jelly(eng::Color::white()));
    o.addComponent<eng::Rigidbody>().setUseGravity(false);
    auto& j = o.addComponent<Jellybody>();
    j._jellyVertex = &vertex;
    j._spring = 30;
    j._damper = 1;
    j._springsOnTriangles = onTriangles;
    return o;
  }
};

TEST_F(JellyTest, CubeOfTwentyFourVerticesMakesEightBodiesAndItsSprings) {
  for (bool onTriangles : {false, true}) {
    SCOPED_TRACE(onTriangles);
    auto& o = jelly(onTriangles);
    step();
    auto& j = *o.getComponent<Jellybody>();
    ASSERT_EQ(j._vCount, 24);
    EXPECT_EQ(j._distinctVCount, 8);
    EXPECT_EQ(j._jellyVertices.size(), 8u);
    EXPECT_EQ(o.transform().childCount(), 8);
    for (auto& g : j._jellyVertexToMeshVertex) EXPECT_EQ(g.size(), 3u);
    std::set<std::pair<int, int>> ordered(j._springs.begin(), j._springs.end()), unordered;
    EXPECT_EQ(ordered.size(), j._springs.size());  // never joined twice
    for (auto [a, b] : j._springs) unordered.insert({std::min(a, b), std::max(a, b)});
    if (onTriangles) {
      EXPECT_EQ(unordered.size(), 18u);  // 12 edges and 6 face diagonals, no body diagonal
    } else {
      EXPECT_EQ(j._springs.size(), 56u);  // every ordered pair of 8 corners
    }
    size_t joints = 0;
    for (auto& v : j._jellyVertices) joints += v->getComponents<eng::SpringJoint>().size();
    EXPECT_EQ(joints, j._springs.size() + 8);  // and one to the core each
    world().destroy(o);
    step();
  }
}

TEST_F(JellyTest, MeshFollowsTheVertexBodies) {
  auto& o = jelly(true);
  step();
  auto& j = *o.getComponent<Jellybody>();
  eng::GameObject& corner = *j._jellyVertices[0];
  corner.getComponent<eng::Rigidbody>()->setVelocity({0, 0, -3});
  step(3);
  // Each step copies the bodies' poses into the mesh before the world moves them on.
  Vec3 before = corner.transform().localPosition();
  step();
  const auto& mesh = o.getComponent<eng::MeshRenderer>()->mesh();
  for (int i : j._jellyVertexToMeshVertex[0]) EXPECT_TRUE(eng::exactlyEqual(mesh.positions()[static_cast<size_t>(i)], before));
  EXPECT_LT(before.z, -1.05f);  // pulled out of the cube's face
}

}  // namespace
}  // namespace calmora::testing
