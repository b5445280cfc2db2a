#pragma once
// 4x4 float matrix, column-major: element (row r, column c) is m[c * 4 + r], so data() can be
// handed to OpenGL with transpose = GL_FALSE. Vectors are columns: p' = M * p, and
// (A * B) applies B first.
//
// Spaces: world and view space are left-handed (+X right, +Y up, +Z forward). A camera looks
// along its +Z. perspective()/orthographic() map view space to OpenGL clip space:
//   view x right -> NDC x right, view y up -> NDC y up,
//   view z = nearZ -> NDC z = -1, view z = farZ -> NDC z = +1, clip w = +view z (perspective).
// NDC is itself left-handed (z into the screen), so no axis is flipped anywhere.
#include "engine/core/math/quat.h"
#include "engine/core/math/vec3.h"
#include "engine/core/math/vec4.h"

namespace eng {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  // identity

  static constexpr Mat4 identity() { return {}; }
  static constexpr Mat4 zero() { return Mat4{{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}}; }
  static Mat4 translate(Vec3 t);
  static Mat4 rotate(Quat q);
  static Mat4 scale(Vec3 s);
  // Translation * Rotation * Scale: scales first, then rotates, then translates.
  static Mat4 trs(Vec3 pos, Quat rot, Vec3 scale);
  // Perspective projection, vertical field of view in degrees (see the header comment).
  static Mat4 perspective(float fovYDeg, float aspect, float nearZ, float farZ);
  // Orthographic projection of the view-space box [left,right] x [bottom,top] x [nearZ,farZ].
  static Mat4 orthographic(float left, float right, float bottom, float top, float nearZ, float farZ);
  // View matrix (world -> view) of a camera at `eye` looking at `target`:
  // the inverse of trs(eye, Quat::lookRotation(target - eye, up), 1).
  static Mat4 lookAt(Vec3 eye, Vec3 target, Vec3 up = Vec3::up());

  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  float* data() { return m; }
  const float* data() const { return m; }

  constexpr Vec4 getColumn(int c) const { return {m[c * 4], m[c * 4 + 1], m[c * 4 + 2], m[c * 4 + 3]}; }
  constexpr void setColumn(int c, Vec4 v) {
    m[c * 4] = v.x; m[c * 4 + 1] = v.y; m[c * 4 + 2] = v.z; m[c * 4 + 3] = v.w;
  }
  constexpr Vec4 getRow(int r) const { return {m[r], m[4 + r], m[8 + r], m[12 + r]}; }
  constexpr void setRow(int r, Vec4 v) { m[r] = v.x; m[4 + r] = v.y; m[8 + r] = v.z; m[12 + r] = v.w; }
  constexpr Vec3 getPosition() const { return {m[12], m[13], m[14]}; }

  // General inverse; a singular matrix gives zero().
  Mat4 inverse() const;
  // Inverse of an affine matrix (last row 0 0 0 1), e.g. any TRS.
  Mat4 inverseAffine() const;
  Mat4 transpose() const;
  float determinant() const;
  // Rotation of an orthogonal upper 3x3 (scale removed per column).
  Quat rotation() const;
  // Column lengths of the upper 3x3 (the lossy scale).
  Vec3 lossyScale() const;

  // Full projective transform of a point, divided by w.
  Vec3 multiplyPoint(Vec3 p) const;
  // Affine transform of a point (ignores the last row).
  Vec3 multiplyPoint3x4(Vec3 p) const;
  // Direction transform: upper 3x3 only.
  Vec3 multiplyVector(Vec3 v) const;
};

Mat4 operator*(const Mat4& a, const Mat4& b);
Vec4 operator*(const Mat4& a, Vec4 v);
bool operator==(const Mat4& a, const Mat4& b);  // exact
inline bool operator!=(const Mat4& a, const Mat4& b) { return !(a == b); }
// Largest absolute element difference <= eps.
bool approxEqual(const Mat4& a, const Mat4& b, float eps = 1e-5f);

}  // namespace eng
