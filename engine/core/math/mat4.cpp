/*
 * Builds transform and projection matrices, multiplies and inverts them, and reads rotation and
 * scale back out. Rotations go through trs, and lookAt is a trs matrix undone by inverseAffine.
 * The general inverse and the determinant share one cofactor routine. Builders that start from a
 * default Mat4 rely on it being the identity and write only what differs, while perspective starts
 * from zero. A failed inversion comes back as the zero matrix, which no invertible matrix can have
 * as its inverse.
 */
#include "engine/core/math/mat4.h"

#include <cmath>

namespace eng {

// Elements 12 to 14 are the top of the last column, which a point with w = 1 picks up and a
// direction with w = 0 ignores.
Mat4 Mat4::translate(Vec3 t) {
  Mat4 r;
  r.m[12] = t.x; r.m[13] = t.y; r.m[14] = t.z;
  return r;
}

// Since trs divides by the squared length of q, a quaternion that isn't unit length still gives an
// unscaled rotation.
Mat4 Mat4::rotate(Quat q) { return trs({}, q, Vec3::one()); }

Mat4 Mat4::scale(Vec3 s) {
  Mat4 r;
  r.m[0] = s.x; r.m[5] = s.y; r.m[10] = s.z;
  return r;
}

Mat4 Mat4::trs(Vec3 pos, Quat q, Vec3 s) {
  float x = q.x, y = q.y, z = q.z, w = q.w;
  float n = x * x + y * y + z * z + w * w;
  // Dividing by the squared length stands in for normalising q, without a square root. For q = (0,
  // 0, 2, 2), n = 8 and k = 0.25, so zz = wz = 1 and +X maps to +Y, a quarter turn about Z. A zero
  // quaternion gives k = 0 and so no rotation.
  float k = n > 0 ? 2.0f / n : 0.0f;
  float xx = x * x * k, yy = y * y * k, zz = z * z * k;
  float xy = x * y * k, xz = x * z * k, yz = y * z * k;
  float wx = w * x * k, wy = w * y * k, wz = w * z * k;
  Mat4 r;
  // Column 0: rotated +X * sx
  r.m[0] = (1 - yy - zz) * s.x; r.m[1] = (xy + wz) * s.x; r.m[2] = (xz - wy) * s.x; r.m[3] = 0;
  r.m[4] = (xy - wz) * s.y; r.m[5] = (1 - xx - zz) * s.y; r.m[6] = (yz + wx) * s.y; r.m[7] = 0;
  r.m[8] = (xz + wy) * s.z; r.m[9] = (yz - wx) * s.z; r.m[10] = (1 - xx - yy) * s.z; r.m[11] = 0;
  // The last row is 0 0 0 1, which is what inverseAffine and multiplyPoint3x4 assume.
  r.m[12] = pos.x; r.m[13] = pos.y; r.m[14] = pos.z; r.m[15] = 1;
  return r;
}

Mat4 Mat4::perspective(float fovYDeg, float aspect, float nearZ, float farZ) {
  // Cotangent of half the vertical angle: 90 degrees gives 1. Aspect is width over height, and
  // neither it nor farZ - nearZ may be zero.
  float f = 1.0f / std::tan(fovYDeg * kDeg2Rad * 0.5f);
  Mat4 r = zero();
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // These two terms put depth in -1..1 after the divide by w. With nearZ = 1 and farZ = 3 they are
  // 2 and -3, so z = 1 gives -1 / 1 = -1 and z = 3 gives 3 / 3 = 1.
  r(2, 2) = (farZ + nearZ) / (farZ - nearZ);
  r(2, 3) = -2.0f * farZ * nearZ / (farZ - nearZ);
  // Copies view z into clip w. Element (3, 3) must stay 0 for that, hence the start from zero()
  // and not the identity.
  r(3, 2) = 1.0f;
  return r;
}

Mat4 Mat4::orthographic(float left, float right, float bottom, float top, float nearZ, float farZ) {
  Mat4 r;
  // Each axis is scaled to a length of 2 and then shifted to centre on 0, so opposite bounds must
  // differ. With left = 0 and right = 800 the scale is 1/400 and the offset -1, taking 0 to -1 and
  // 800 to 1.
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = 2.0f / (farZ - nearZ);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
  return r;
}

Mat4 Mat4::lookAt(Vec3 eye, Vec3 target, Vec3 up) {
  // The trs matrix places the camera in the world, so its inverse takes world to view. If target
  // equals eye, lookRotation gives the identity and the view only shifts by -eye.
  return trs(eye, Quat::lookRotation(target - eye, up), Vec3::one()).inverseAffine();
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r = Mat4::zero();
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) {
      float s = 0;
      // Steps along a row of a and down column c of b, so each result column is a applied to the
      // matching column of b.
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  return r;
}

Vec4 operator*(const Mat4& a, Vec4 v) {
  const float* m = a.m;
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z + m[12] * v.w,
          m[1] * v.x + m[5] * v.y + m[9] * v.z + m[13] * v.w,
          m[2] * v.x + m[6] * v.y + m[10] * v.z + m[14] * v.w,
          m[3] * v.x + m[7] * v.y + m[11] * v.z + m[15] * v.w};
}

// Follows float comparison: 0 equals -0, and a matrix holding a NaN is unequal even to itself.
bool operator==(const Mat4& a, const Mat4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

bool approxEqual(const Mat4& a, const Mat4& b, float eps) {
  for (int i = 0; i < 16; ++i)
    if (std::fabs(a.m[i] - b.m[i]) > eps) return false;
  return true;
}

Mat4 Mat4::transpose() const {
  Mat4 r;
  for (int c = 0; c < 4; ++c)
    for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
  return r;
}

namespace {
// Cofactor expansion (as in the MESA GLU implementation), in double for accuracy.
bool invertGeneral(const float* mf, float* outf, double* detOut) {
  double m[16], inv[16];
  // Products of three or four floats lose less to rounding and cancellation in double.
  for (int i = 0; i < 16; ++i) m[i] = mf[i];
  // inv collects the adjugate, the cofactors already transposed, so dividing by the determinant is
  // all that remains. This first group of four leaves out column 0 of m; the later groups leave
  // out columns 1, 2 and 3.
  inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
           m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
  inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
           m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
  inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
           m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
  inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
            m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
  inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
           m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
  inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
           m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
  inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
           m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
  inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
            m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
  inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
           m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
  inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
           m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
  inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
            m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
  inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
            m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
  inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
           m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
  inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
           m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
  inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
            m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
  inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] +
            m[8] * m[1] * m[6] - m[8] * m[2] * m[5];
  // Expands down column 0 using the first group of cofactors. It is stored before the singular
  // test, so determinant() gets its value even when inversion fails.
  double det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
  if (detOut) *detOut = det;
  // Only an exact zero counts as singular; a nearly singular matrix still inverts, with large
  // elements. The finite test stops infinities and NaN.
  if (det == 0 || !std::isfinite(det)) return false;
  if (outf) {
    double id = 1.0 / det;
    for (int i = 0; i < 16; ++i) outf[i] = static_cast<float>(inv[i] * id);
  }
  return true;
}
}  // namespace

Mat4 Mat4::inverse() const {
  Mat4 r;
  if (!invertGeneral(m, r.m, nullptr)) return zero();
  return r;
}

float Mat4::determinant() const {
  double det = 0;
  // A null output skips writing the inverse, and the returned flag isn't needed because a singular
  // matrix simply has determinant 0.
  invertGeneral(m, nullptr, &det);
  return static_cast<float>(det);
}

Mat4 Mat4::inverseAffine() const {
  // Invert the upper 3x3 by cofactors, then the translation.
  const Mat4& a = *this;
  double a00 = a(0, 0), a01 = a(0, 1), a02 = a(0, 2);
  double a10 = a(1, 0), a11 = a(1, 1), a12 = a(1, 2);
  double a20 = a(2, 0), a21 = a(2, 1), a22 = a(2, 2);
  // Cofactors in transposed order, so c01 belongs at row 0, column 1 of the inverse.
  double c00 = a11 * a22 - a12 * a21, c01 = a02 * a21 - a01 * a22, c02 = a01 * a12 - a02 * a11;
  double c10 = a12 * a20 - a10 * a22, c11 = a00 * a22 - a02 * a20, c12 = a02 * a10 - a00 * a12;
  double c20 = a10 * a21 - a11 * a20, c21 = a01 * a20 - a00 * a21, c22 = a00 * a11 - a01 * a10;
  double det = a00 * c00 + a01 * c10 + a02 * c20;
  if (det == 0 || !std::isfinite(det)) return zero();
  double id = 1.0 / det;
  Mat4 r;
  r(0, 0) = float(c00 * id); r(0, 1) = float(c01 * id); r(0, 2) = float(c02 * id);
  r(1, 0) = float(c10 * id); r(1, 1) = float(c11 * id); r(1, 2) = float(c12 * id);
  r(2, 0) = float(c20 * id); r(2, 1) = float(c21 * id); r(2, 2) = float(c22 * id);
  double tx = a(0, 3), ty = a(1, 3), tz = a(2, 3);
  // The inverse offset is minus the inverted 3x3 applied to the old offset. For a uniform scale of
  // 2 and tx = 6, c00 = 4 and det = 8, giving -(4 * 6) / 8 = -3. The last row keeps its identity
  // values.
  r(0, 3) = float(-(c00 * tx + c01 * ty + c02 * tz) * id);
  r(1, 3) = float(-(c10 * tx + c11 * ty + c12 * tz) * id);
  r(2, 3) = float(-(c20 * tx + c21 * ty + c22 * tz) * id);
  return r;
}

// Lengths carry no sign, so a mirrored axis reports a positive scale.
Vec3 Mat4::lossyScale() const {
  return {Vec3{m[0], m[1], m[2]}.length(), Vec3{m[4], m[5], m[6]}.length(), Vec3{m[8], m[9], m[10]}.length()};
}

Quat Mat4::rotation() const {
  Vec3 r = Vec3{m[0], m[1], m[2]}.normalized();
  Vec3 u = Vec3{m[4], m[5], m[6]}.normalized();
  Vec3 f = Vec3{m[8], m[9], m[10]}.normalized();
  // A column without direction, as after a zero scale, leaves the basis undefined.
  if (r.sqrMagnitude() == 0 || u.sqrMagnitude() == 0 || f.sqrMagnitude() == 0) return Quat::identity();
  // lookRotation re-orthogonalises and handles mirrored bases deterministically.
  return Quat::lookRotation(f, u);
}

Vec3 Mat4::multiplyPoint(Vec3 p) const {
  Vec4 r = *this * Vec4{p.x, p.y, p.z, 1.0f};
  // A w of 0 is a point at infinity; the result is then the zero vector and not a division by
  // zero.
  float iw = r.w != 0 ? 1.0f / r.w : 0.0f;
  return {r.x * iw, r.y * iw, r.z * iw};
}

Vec3 Mat4::multiplyPoint3x4(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

// Translation is left out, as suits directions. Surface normals under uneven scale need the
// inverse transpose instead.
Vec3 Mat4::multiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

}  // namespace eng
