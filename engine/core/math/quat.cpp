/*
 * Builds rotations from angles, axes and directions, reads them back as Euler or axis-angle, and
 * blends between them. Much of the work is done in double and narrowed to float at the end to
 * limit rounding. The degenerate cases form a chain: lookRotation falls back to fromToRotation
 * when up is no help, and that uses angleAxis for opposite directions. Blends first flip one
 * quaternion if the dot product is negative, because q and -q are the same rotation and the flip
 * picks the shorter path.
 */
#include "engine/core/math/quat.h"

namespace eng {
namespace {

constexpr double kD2R = 3.14159265358979323846 / 180.0;
constexpr double kR2D = 180.0 / 3.14159265358979323846;

// Degrees into [0, 360); values within 1e-4 of 360 (and -0) read as 0.
float wrap360(double deg) {
  // fmod keeps the sign of its input, so -30 stays -30 here and becomes 330 below.
  double r = std::fmod(deg, 360.0);
  if (r < 0) r += 360.0;
  if (r >= 360.0 - 1e-4 || r < 1e-9) r = 0.0;
  return static_cast<float>(r);
}

// Rotation from an orthonormal basis given as columns (right, up, forward).
Quat fromBasis(Vec3 r, Vec3 u, Vec3 f) {
  // m[row][col]: column 0 = r, 1 = u, 2 = f.
  double m00 = r.x, m10 = r.y, m20 = r.z;
  double m01 = u.x, m11 = u.y, m21 = u.z;
  double m02 = f.x, m12 = f.y, m22 = f.z;
  // The trace equals 4w² - 1. Each branch takes the root for a component that is large enough,
  // making s four times that component, so the divisions by s stay well away from zero. A half
  // turn about X has trace -1 and m00 = 1, giving s = 4, qx = 1 and qw = 0.
  double tr = m00 + m11 + m22;
  double qx, qy, qz, qw;
  if (tr > 0) {
    double s = std::sqrt(tr + 1.0) * 2.0;
    qw = 0.25 * s;
    qx = (m21 - m12) / s;
    qy = (m02 - m20) / s;
    qz = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
    qw = (m21 - m12) / s;
    qx = 0.25 * s;
    qy = (m01 + m10) / s;
    qz = (m02 + m20) / s;
  } else if (m11 > m22) {
    double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
    qw = (m02 - m20) / s;
    qx = (m01 + m10) / s;
    qy = 0.25 * s;
    qz = (m12 + m21) / s;
  } else {
    double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
    qw = (m10 - m01) / s;
    qx = (m02 + m20) / s;
    qy = (m12 + m21) / s;
    qz = 0.25 * s;
  }
  return Quat{static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)}
      .normalized();
}

}  // namespace

Quat Quat::angleAxis(float degrees, Vec3 axis) {
  double len = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
  if (len < 1e-12) return identity();
  double h = degrees * kD2R * 0.5;
  // Dividing by the length here normalises the axis, so callers may pass one of any nonzero
  // length.
  double s = std::sin(h) / len;
  return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
          static_cast<float>(std::cos(h))};
}

Quat Quat::euler(float xDeg, float yDeg, float zDeg) {
  // q = qy * qx * qz, expanded in double.
  double hx = xDeg * kD2R * 0.5, hy = yDeg * kD2R * 0.5, hz = zDeg * kD2R * 0.5;
  // Angles aren't limited to one turn. Because they are halved, 450 about X gives the negated
  // quaternion of 90: the same rotation, though operator== tells them apart.
  double sx = std::sin(hx), cx = std::cos(hx);
  double sy = std::sin(hy), cy = std::cos(hy);
  double sz = std::sin(hz), cz = std::cos(hz);
  // qy * qx = (cy*sx, sy*cx, -sy*sx, cy*cx)
  double ax = cy * sx, ay = sy * cx, az = -sy * sx, aw = cy * cx;
  // (a) * qz with qz = (0, 0, sz, cz)
  double qx = ax * cz + ay * sz;
  // qz has no x or y part, so each component of the product keeps just two terms.
  double qy = ay * cz - ax * sz;
  double qz = aw * sz + az * cz;
  double qw = aw * cz - az * sz;
  return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Vec3 Quat::eulerAngles() const {
  double qx = x, qy = y, qz = z, qw = w;
  double n = qx * qx + qy * qy + qz * qz + qw * qw;
  if (n < 1e-30) return {};
  // Scaling by the squared length makes the matrix entries right for a quaternion that isn't unit
  // length.
  double s = 2.0 / n;
  // Rotation matrix entries of R = Ry * Rx * Rz:
  //   m12 = -sin(x), m02 = sin(y)cos(x), m22 = cos(y)cos(x), m10 = cos(x)sin(z), m11 = cos(x)cos(z)
  double m12 = s * (qy * qz - qw * qx);
  double sinX = -m12;
  double ex, ey, ez;
  // Near the poles cos(x) goes to 0 and takes m02, m22, m10 and m11 with it, so y comes from m00
  // and m01. The margin snaps x within about 0.08 degrees of 90. For example, euler(90, 50, 20)
  // reads back as (90, 30, 0).
  if (sinX >= 1.0 - 1e-6) {  // x = +90: only y - z is determined
    ex = 90.0;
    double m00 = 1.0 - s * (qy * qy + qz * qz);
    double m01 = s * (qx * qy - qw * qz);
    ey = std::atan2(m01, m00) * kR2D;
    ez = 0.0;
  } else if (sinX <= -1.0 + 1e-6) {  // x = -90: only y + z is determined
    ex = -90.0;
    double m00 = 1.0 - s * (qy * qy + qz * qz);
    double m01 = s * (qx * qy - qw * qz);
    ey = std::atan2(-m01, m00) * kR2D;
    ez = 0.0;
  } else {
    ex = std::asin(sinX) * kR2D;
    double m02 = s * (qx * qz + qw * qy);
    double m22 = 1.0 - s * (qx * qx + qy * qy);
    double m10 = s * (qx * qy + qw * qz);
    double m11 = 1.0 - s * (qx * qx + qz * qz);
    // cos(x) is positive in this branch, so it cancels inside both atan2 calls without changing
    // the quadrant.
    ey = std::atan2(m02, m22) * kR2D;
    ez = std::atan2(m10, m11) * kR2D;
  }
  return {wrap360(ex), wrap360(ey), wrap360(ez)};
}

void Quat::toAngleAxis(float& degrees, Vec3& axis) const {
  Quat q = normalized();
  double sinHalf = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
  // Almost no turn means no usable axis, and dividing by sinHalf would blow up.
  if (sinHalf < 1e-9) {
    degrees = 0;
    axis = Vec3::right();
    return;
  }
  // atan2 with a non-negative first argument spans 0 to 180, doubled to 0 to 360. A negative w
  // therefore gives an angle above 180 and keeps the axis as stored.
  degrees = static_cast<float>(2.0 * std::atan2(sinHalf, double(q.w)) * kR2D);
  axis = {static_cast<float>(q.x / sinHalf), static_cast<float>(q.y / sinHalf), static_cast<float>(q.z / sinHalf)};
}

Quat Quat::lookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.normalized();
  if (f.sqrMagnitude() == 0) return identity();
  // The operand order matters: up (0, 1, 0) crossed with forward (0, 0, 1) gives right (1, 0, 0).
  Vec3 r = cross(up, f);
  float rl = r.length();
  if (rl < 1e-6f) return fromToRotation(Vec3::forward(), f);
  r = r / rl;
  // Rebuilding up from the other two makes the basis orthonormal, so the caller's up only has to
  // lean the right way.
  Vec3 u = cross(f, r);
  return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(Vec3 from, Vec3 to) {
  Vec3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0 || b.sqrMagnitude() == 0) return identity();
  float d = dot(a, b);
  if (d >= 1.0f - 1e-7f) return identity();
  // 1 + d would be close to 0 below, and the cross product has almost no direction.
  if (d <= -1.0f + 1e-6f) {
    // Opposite: turn 180 about any axis perpendicular to a (prefer one perpendicular to up).
    Vec3 axis = cross(Vec3::up(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = cross(Vec3::right(), a);
    return angleAxis(180.0f, axis);
  }
  Vec3 c = cross(a, b);
  // The cross product has length sin and w is 1 + cos, which is the half-angle quaternion times a
  // common factor that normalising removes. At 90 degrees both are 1 and become 0.7071.
  return Quat{c.x, c.y, c.z, 1.0f + d}.normalized();
}

Quat Quat::lerpUnclamped(Quat a, Quat b, float t) {
  if (dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

Quat Quat::lerp(Quat a, Quat b, float t) { return lerpUnclamped(a, b, clamp01(t)); }

Quat Quat::slerpUnclamped(Quat a, Quat b, float t) {
  a = a.normalized();
  b = b.normalized();
  double d = dot(a, b);
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Rotations less than about 3.6 degrees apart have a theta so small that dividing by its sine
  // loses precision; a normalised lerp is nearly the same there.
  if (d > 0.9995) return lerpUnclamped(a, b, t);
  double theta = std::acos(std::fmin(d, 1.0));
  double st = std::sin(theta);
  // The weights give a at t = 0 and b at t = 1 with constant turning speed between; t outside that
  // range keeps turning along the same arc.
  double wa = std::sin((1.0 - t) * theta) / st;
  double wb = std::sin(t * theta) / st;
  return Quat{static_cast<float>(wa * a.x + wb * b.x), static_cast<float>(wa * a.y + wb * b.y),
              static_cast<float>(wa * a.z + wb * b.z), static_cast<float>(wa * a.w + wb * b.w)}
      .normalized();
}

Quat Quat::slerp(Quat a, Quat b, float t) { return slerpUnclamped(a, b, clamp01(t)); }

Quat Quat::rotateTowards(Quat from, Quat to, float maxDegrees) {
  float a = angle(from, to);
  // Returns the target itself once the angle is within tolerance, which also avoids dividing by
  // zero.
  if (a == 0.0f) return to;
  // The cap at 1 prevents overshoot: 90 degrees apart with a limit of 30 moves a third of the way,
  // and a limit of 120 lands on the target.
  return slerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / a));
}

}  // namespace eng
