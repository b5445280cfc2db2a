#pragma once
// Procedural meshes: the game's toys are all built from these. Every mesh is centred on the
// origin (unless noted), has outward normals, UVs in 0..1 and CCW front faces seen from outside
// (see mesh.h). One sub-mesh each, colours left empty (drawn white unless set).
#include <span>

#include "engine/core/math/vec2.h"
#include "engine/core/math/vec3.h"
#include "engine/render/mesh.h"

namespace eng::meshes {

// Flat-shaded box, 24 vertices, 12 triangles.
Mesh box(Vec3 size = {1, 1, 1});
// Box with edges rounded by `radius` (clamped to half the smallest side); `segments` steps
// around each 90 degree edge. Smooth normals everywhere.
Mesh roundedBox(Vec3 size, float radius, int segments = 8);
// Longitude x latitude grid; 2 * longitude * (latitude - 1) triangles.
Mesh uvSphere(float radius = 0.5f, int longitude = 32, int latitude = 16);
// Subdivided icosahedron: 20 * 4^subdivisions triangles.
Mesh icosphere(float radius = 0.5f, int subdivisions = 2);
// Upper half (y >= 0) of a sphere; `capped` closes the base with a disc facing -Y.
Mesh hemisphere(float radius = 0.5f, int longitude = 32, int latitude = 8, bool capped = true);
// Axis along Y, from -height/2 to +height/2.
Mesh cylinder(float radius = 0.5f, float height = 1.0f, int segments = 32, bool capped = true);
// Total height includes the two caps (height >= 2 * radius); axis along Y.
Mesh capsule(float radius = 0.5f, float height = 2.0f, int segments = 32, int capRings = 8);
// Ring in the XZ plane around the Y axis.
Mesh torus(float majorRadius = 0.5f, float minorRadius = 0.2f, int majorSegments = 48, int minorSegments = 24);
// Base at y = -height/2 (capped), apex at +height/2.
Mesh cone(float radius = 0.5f, float height = 1.0f, int segments = 32);
// Grid in the XZ plane facing +Y, size.x along X and size.y along Z; (xSeg+1)*(zSeg+1) vertices.
// Meant for deformation (dough, slime, cloth).
Mesh plane(Vec2 size = {1, 1}, int xSegments = 1, int zSegments = 1);
// Unit quad in the XY plane facing -Z (toward a default camera).
Mesh quad(Vec2 size = {1, 1});
// Filled circle in the XY plane facing -Z.
Mesh disc(float radius = 0.5f, int segments = 32);

struct LatheOptions {
  bool capStart = false;      // close the profile's first point with a flat disc (when off the axis)
  bool capEnd = false;        // and its last one
  float smoothAngle = 40.0f;  // profile corners turning more than this (degrees) stay sharp
};
// Revolves a profile of (radius, y) points around the Y axis (cups, bottles, cans, pots). Walk
// the profile with the outside on the right: up an outer wall, down an inner one, so a cup is
// base centre, base edge, rim outside, rim inside, inner floor. Smooth normals except at sharp
// corners; u runs around from +Z toward +X, v along the profile by length.
Mesh lathe(std::span<const Vec2> profile, int segments = 32, const LatheOptions& options = {});

struct TubeOptions {
  bool closed = false;  // the path is a loop (a ring, a hose bent round)
  bool capped = true;   // open ends get flat discs
};
// A round tube of `radius` along a path of points (straws, hoses, rims, dart shafts). The cross
// section turns with the path without twisting; u runs along the path by length, v around.
// Bends tighter than the radius fold the inner side: give a bent straw a few points round it.
Mesh tube(std::span<const Vec3> path, float radius, int segments = 16, const TubeOptions& options = {});

struct ExtrudeOptions {
  float depth = 0.2f;
  float bevel = 0.0f;       // rounding radius of the front and back rims (0: sharp)
  int bevelSegments = 4;    // steps around each rounded rim
  float smoothAngle = 40.0f;  // outline corners turning more than this (degrees) stay sharp
};
// Simple polygon in the XY plane (either winding) extruded along Z from -depth/2 (front cap,
// facing -Z) to +depth/2 (back cap, facing +Z). Concave outlines are fine; self-intersecting
// ones are not. Cap UVs map the outline's bounding box to 0..1.
Mesh extrude(std::span<const Vec2> outline, const ExtrudeOptions& options = {});

}  // namespace eng::meshes
