/*
 * Keeps shader properties packed at the front of a fixed array and finds them by a linear search
 * on the name's hash. Setters go through slot(), which reuses a matching entry or appends one, and
 * getters also check the stored kind before returning a value. Removal and clearing reset vacated
 * entries so they let go of their textures.
 */
#include "engine/render/property_table.h"

#include <algorithm>

#include "engine/core/log.h"

namespace eng {

const ShaderProperty* PropertyTable::find(std::uint32_t id) const {
  for (std::size_t i = 0; i < count_; ++i)
    if (items_[i].id == id) return &items_[i];
  return nullptr;
}

ShaderProperty* PropertyTable::slot(std::string_view name, PropertyKind kind) {
  std::uint32_t id = propertyId(name);
  for (std::size_t i = 0; i < count_; ++i)
    if (items_[i].id == id) {
      // An existing entry switches kind in place and keeps its position; readers use the kind to
      // choose between value and texture.
      items_[i].kind = kind;
      return &items_[i];
    }
  if (name.empty() || name.size() > ShaderProperty::kMaxName) {
    log::warn("shader property name '{}' must have 1..{} characters", name, ShaderProperty::kMaxName);
    return nullptr;
  }
  // A full table refuses only new names, since updates have already returned above.
  if (count_ == kCapacity) {
    log::warn("shader property table full ({} entries); '{}' ignored", kCapacity, name);
    return nullptr;
  }
  ShaderProperty& p = items_[count_++];
  // Resetting also zeroes the name buffer, so a name of the full 31 characters still ends in a
  // null.
  p = ShaderProperty{};
  p.id = id;
  p.kind = kind;
  std::copy(name.begin(), name.end(), p.name);
  return &p;
}

void PropertyTable::setFloat(std::string_view name, float v) {
  if (ShaderProperty* p = slot(name, PropertyKind::Float)) p->value = {v, 0, 0, 0};
}

void PropertyTable::setVector(std::string_view name, Vec4 v) {
  if (ShaderProperty* p = slot(name, PropertyKind::Vector)) p->value = v;
}

void PropertyTable::setTexture(std::string_view name, std::shared_ptr<Texture2D> tex) {
  if (ShaderProperty* p = slot(name, PropertyKind::Texture)) p->texture = std::move(tex);
}

bool PropertyTable::getFloat(std::string_view name, float& out) const {
  const ShaderProperty* p = find(propertyId(name));
  if (!p || p->kind != PropertyKind::Float) return false;
  out = p->value.x;
  return true;
}

bool PropertyTable::getVector(std::string_view name, Vec4& out) const {
  const ShaderProperty* p = find(propertyId(name));
  if (!p || p->kind != PropertyKind::Vector) return false;
  out = p->value;
  return true;
}

const Texture2D* PropertyTable::getTexture(std::string_view name) const {
  const ShaderProperty* p = find(propertyId(name));
  return p && p->kind == PropertyKind::Texture ? p->texture.get() : nullptr;
}

void PropertyTable::remove(std::string_view name) {
  std::uint32_t id = propertyId(name);
  for (std::size_t i = 0; i < count_; ++i)
    if (items_[i].id == id) {
      // Shifting keeps insertion order and closes the gap, so later indices drop by one and
      // earlier pointers into the table may now refer to another entry.
      for (std::size_t j = i + 1; j < count_; ++j) items_[j - 1] = std::move(items_[j]);
      items_[--count_] = ShaderProperty{};
      return;
    }
}

void PropertyTable::clear() {
  for (std::size_t i = 0; i < count_; ++i) items_[i] = ShaderProperty{};
  count_ = 0;
}

}  // namespace eng
