/*
 * Keeps a material's shader choice, its render state and a fixed-capacity set of keywords. The
 * constructors and setShader() end in applyDefaults(), which overwrites queue, blend, cull and
 * depth settings, so custom values for those must be set afterwards. Keyword ids and names sit in
 * parallel arrays, and each change to the set rebuilds the joined text.
 */
#include "engine/render/material.h"

#include <algorithm>
#include <atomic>

#include "engine/core/log.h"

namespace eng {
namespace {
// Atomic, so materials created on different threads do not draw the same id.
std::atomic<std::uint32_t> gNextMaterialId{1};
}

Material::Material(ShaderId shader) : shader_(shader), id_(gNextMaterialId++) { applyDefaults(); }

Material::Material(std::shared_ptr<const ShaderSource> custom)
    : shader_(ShaderId::Custom), custom_(std::move(custom)), id_(gNextMaterialId++) {
  if (!custom_) log::warn("Material: null custom shader, drawing with the copy shader");
  applyDefaults();
}

// custom_ is kept, so switching back to Custom later finds the same source.
void Material::setShader(ShaderId shader) {
  shader_ = shader;
  applyDefaults();
}

// Custom without a source falls through to the built-in lookup.
const ShaderSource& Material::shaderSource() const {
  if (shader_ == ShaderId::Custom && custom_) return *custom_;
  return builtinShader(shader_);
}

// Colour writes, stencil, keywords and properties are not reset here.
void Material::applyDefaults() {
  renderQueue = render_queue::kGeometry;
  blend = BlendMode::Opaque;
  cull = CullMode::Back;
  depthWrite = true;
  depthTest = true;
  switch (shader_) {
    case ShaderId::Unlit:
    case ShaderId::Lit:
      break;
    case ShaderId::Dissolve:
      cull = CullMode::Off;  // the inside shows through the holes
      break;
    case ShaderId::Sprite:
    case ShaderId::Text:
      makeTransparent(BlendMode::Alpha);
      cull = CullMode::Off;
      break;
    case ShaderId::UiImage:
      makeTransparent(BlendMode::Alpha);
      renderQueue = render_queue::kOverlay;
      cull = CullMode::Off;
      depthTest = false;
      break;
    case ShaderId::Particles:
      makeTransparent(BlendMode::Additive);
      cull = CullMode::Off;
      break;
    case ShaderId::Custom:
      cull = CullMode::Off;
      break;
  }
}

void Material::makeTransparent(BlendMode mode) {
  blend = mode;
  // Only ever raises the queue: 2000 becomes 3000, while an overlay material at 4000 stays there.
  renderQueue = std::max(renderQueue, render_queue::kTransparent);
  depthWrite = false;
}

void Material::makeStencilMask(std::uint8_t reference) {
  colorWrite = false;
  depthWrite = false;
  stencil = StencilState::write(reference);
}

void Material::enableKeyword(std::string_view name) {
  if (isKeywordEnabled(name)) return;
  // 31 characters leave room for the terminating zero in a 32-byte slot.
  if (name.empty() || name.size() > 31 || keywordCount_ == kMaxKeywords) {
    log::warn("Material: keyword '{}' not added (1..31 chars, at most {} keywords)", name, kMaxKeywords);
    return;
  }
  keywordIds_[keywordCount_] = propertyId(name);
  // Clears what a removed, longer name may have left, since the text is read up to the first zero.
  keywordNames_[keywordCount_] = {};
  std::copy(name.begin(), name.end(), keywordNames_[keywordCount_].begin());
  ++keywordCount_;
  rebuildKeywordText();
}

void Material::disableKeyword(std::string_view name) {
  std::uint32_t id = propertyId(name);
  for (std::size_t i = 0; i < keywordCount_; ++i)
    if (keywordIds_[i] == id) {
      // Closing the gap keeps the remaining keywords in the order they were enabled, which the
      // joined text follows.
      for (std::size_t j = i + 1; j < keywordCount_; ++j) {
        keywordIds_[j - 1] = keywordIds_[j];
        keywordNames_[j - 1] = keywordNames_[j];
      }
      --keywordCount_;
      rebuildKeywordText();
      return;
    }
}

bool Material::isKeywordEnabled(std::string_view name) const {
  std::uint32_t id = propertyId(name);
  return std::find(keywordIds_.begin(), keywordIds_.begin() + static_cast<std::ptrdiff_t>(keywordCount_), id) !=
         keywordIds_.begin() + static_cast<std::ptrdiff_t>(keywordCount_);
}

// Cannot overflow: 8 names of 31 characters plus 7 spaces take 255 of the 264 bytes. No terminator
// is written; keywordLength_ marks the end.
void Material::rebuildKeywordText() {
  keywordLength_ = 0;
  for (std::size_t i = 0; i < keywordCount_; ++i) {
    if (i) keywordText_[keywordLength_++] = ' ';
    for (char c : keywordNames_[i]) {
      if (!c) break;
      keywordText_[keywordLength_++] = c;
    }
  }
}

}  // namespace eng
