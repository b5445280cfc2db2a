/*
 * Builds sprites whose pixel rectangle and border are limited to their texture, then converts that
 * rectangle to texture coordinates on request. fromTexture() supplies a full-size rectangle and
 * centred pivot and leaves the checks to create().
 */
#include "engine/render/sprite.h"

#include "engine/core/log.h"

#include <algorithm>

namespace eng {

std::shared_ptr<Sprite> Sprite::create(std::shared_ptr<Texture2D> texture, Rect rect, Vec2 pivot, float pixelsPerUnit,
                                       Vec4 border) {
  auto s = std::make_shared<Sprite>();
  float tw = texture ? static_cast<float>(texture->width()) : 1.0f;
  float th = texture ? static_cast<float>(texture->height()) : 1.0f;
  float x0 = std::clamp(rect.xMin(), 0.0f, tw), y0 = std::clamp(rect.yMin(), 0.0f, th);
  // Using x0 and y0 as lower limits collapses a rectangle wholly outside the texture to zero size
  // instead of inverting it. On a 64-pixel-wide texture, x from 50 to 80 becomes 50 to 64 and logs
  // the warning.
  float x1 = std::clamp(rect.xMax(), x0, tw), y1 = std::clamp(rect.yMax(), y0, th);
  if (x1 - x0 != rect.width || y1 - y0 != rect.height)
    log::warn("Sprite rectangle {}x{} at ({}, {}) clipped to its {}x{} texture", rect.width, rect.height, rect.x, rect.y,
              tw, th);
  s->texture_ = std::move(texture);
  s->rect_ = Rect::minMaxRect(x0, y0, x1, y1);
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
  float w = s->rect_.width, h = s->rect_.height;
  s->border_ = {std::clamp(border.x, 0.0f, w), std::clamp(border.y, 0.0f, h), std::clamp(border.z, 0.0f, w),
                std::clamp(border.w, 0.0f, h)};
  return s;
}

std::shared_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture2D> texture, float pixelsPerUnit, Vec4 border) {
  // Measured before the call below moves the texture away.
  Rect r{0, 0, texture ? static_cast<float>(texture->width()) : 1.0f,
         texture ? static_cast<float>(texture->height()) : 1.0f};
  return create(std::move(texture), r, {0.5f, 0.5f}, pixelsPerUnit, border);
}

Rect Sprite::uvRect() const {
  if (!texture_ || texture_->empty()) return {0, 0, 1, 1};
  float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  // Returns origin and size: 32 pixels starting at x 16 of 64 give 0.25 and 0.5.
  return {rect_.x / tw, rect_.y / th, rect_.width / tw, rect_.height / th};
}

}  // namespace eng
