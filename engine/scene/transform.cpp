/*
 * Stores a local position, rotation and scale per node and derives the world matrix and world
 * rotation from them on demand. Changing the pose ends in markDirty, which invalidates the node
 * and all its descendants; the next read recomputes upward through the ancestors that are still
 * dirty. World-space setters convert to local values through the parent and store those. parent_
 * and children_ mirror each other, so code that changes one must change the other.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

#include <algorithm>
#include <atomic>

namespace eng {
namespace {
uint64_t nextStamp() {
  static uint64_t stamp = 1;
  return ++stamp;
}
}  // namespace

void Transform::markDirty() {
  dirty_ = true;
  changeStamp_ = nextStamp();
  for (Transform* c : children_) c->markDirty();
}

void Transform::setLocalPosition(Vec3 p) {
  localPosition_ = p;
  markDirty();
}

void Transform::setLocalRotation(Quat q) {
  localRotation_ = q.normalized();
  markDirty();
}

void Transform::setLocalScale(Vec3 s) {
  localScale_ = s;
  markDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    Mat4 local = Mat4::trs(localPosition_, localRotation_, localScale_);
    if (parent_) {
      localToWorld_ = parent_->localToWorldMatrix() * local;
      // Tracked apart from the matrix, where scale is mixed into the rotation part.
      worldRotation_ = (parent_->rotation() * localRotation_).normalized();
    } else {
      localToWorld_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
  }
  return localToWorld_;
}

Vec3 Transform::position() const { return localToWorldMatrix().getPosition(); }

Quat Transform::rotation() const {
  // Called for its side effect: it refreshes worldRotation_ when dirty.
  localToWorldMatrix();
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  // Multiplies per axis and ignores rotation between levels: a local x of 2 under a parent x of 3
  // gives 6.
  for (const Transform* p = parent_; p; p = p->parent_) s = scale(s, p->localScale_);
  return s;
}

void Transform::setPosition(Vec3 p) {
  setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}

void Transform::setRotation(Quat q) {
  setLocalRotation(parent_ ? parent_->rotation().inverse() * q : q);
}

void Transform::setPositionAndRotation(Vec3 p, Quat q) {
  // Writes both fields directly so that the subtree is marked dirty once instead of twice.
  if (parent_) {
    localPosition_ = parent_->inverseTransformPoint(p);
    localRotation_ = (parent_->rotation().inverse() * q).normalized();
  } else {
    localPosition_ = p;
    localRotation_ = q.normalized();
  }
  markDirty();
}

void Transform::translate(Vec3 delta, Space space) {
  if (space == Space::World) setPosition(position() + delta);
  else setPosition(position() + transformDirection(delta));
}

void Transform::rotate(Vec3 eulerDeg, Space space) {
  Quat r = Quat::euler(eulerDeg);
  // Multiplying on the right turns about the node's own axes; multiplying on the left turns about
  // the world axes.
  if (space == Space::Self) setLocalRotation(localRotation_ * r);
  else setRotation(r * rotation());
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  if (space == Space::Self) setLocalRotation(localRotation_ * Quat::angleAxis(degrees, axis));
  else setRotation(Quat::angleAxis(degrees, axis) * rotation());
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = Quat::angleAxis(degrees, axis);
  // Rotates the offset from the pivot: with point at the origin and position (1, 0, 0), 180
  // degrees about y moves it to (-1, 0, 0).
  Vec3 p = point + q * (position() - point);
  setPositionAndRotation(p, q * rotation());
}

void Transform::lookAt(Vec3 target, Vec3 worldUp) {
  Vec3 dir = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation is kept.
  if (dir.sqrMagnitude() < 1e-12f) return;
  setRotation(Quat::lookRotation(dir, worldUp));
}

// Only unlinks; the caller must mark the transform dirty and notify the owner, as setParent does.
void Transform::detachFromParent() {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  if (parent == this || (parent && parent->isChildOf(*this))) return;  // would make a cycle
  Vec3 wp;
  Quat wr;
  Vec3 ws;
  // Must be read before detaching, since all three values depend on the old parent.
  if (worldPositionStays) {
    wp = position();
    wr = rotation();
    ws = lossyScale();
  }
  detachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    if (parent_) {
      localPosition_ = parent_->inverseTransformPoint(wp);
      localRotation_ = (parent_->rotation().inverse() * wr).normalized();
      Vec3 ps = parent_->lossyScale();
      // Divides out the new parent's scale per axis: world 6 under parent 3 stores 2. A parent
      // axis of 0 stores 0 instead of dividing by zero.
      localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
    } else {
      localPosition_ = wp;
      localRotation_ = wr;
      localScale_ = ws;
    }
  }
  markDirty();
  // Comes after relinking, so the active state is refreshed against the new ancestors.
  owner_->onParentChanged();
}

Transform* Transform::child(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[static_cast<size_t>(index)];
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto& sib = parent_->children_;
  return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& sib = parent_->children_;
  sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
  // The index counts places after removal: moving A in [A, B, C] to 2 gives [B, C, A], and
  // anything larger is clamped to that same end.
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, this);
}

void Transform::setAsLastSibling() {
  if (parent_) setSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

Transform* Transform::find(std::string_view path) const {
  // Each segment picks the first direct child with exactly that name, so "a/b" goes to child a and
  // then to its child b. A missing segment leaves cur null, and an empty path leaves it at this;
  // both return null.
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->gameObject().name() == part) {
        next = c;
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::isChildOf(const Transform& other) const {
  // Starts at the parent, so a transform is not its own child; setParent tests that case
  // separately.
  for (const Transform* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

}  // namespace eng
