/*
 * Builds ready-made materials: the lit looks pass their gloss, specular, wrap and rim values to
 * one helper, and some then adjust what it returns, as jelly() does on top of softBody(). The
 * shared defaults are function-local statics, created on the first call and returned by reference
 * from then on. They mostly rely on the settings the Material constructor picks for their shader.
 */
#include "engine/render/material_presets.h"

namespace eng::materials {
namespace {

// The result is opaque and writes depth whatever the alpha of c; a see-through look must also call
// makeTransparent().
std::shared_ptr<Material> lit(Color c, float gloss, float spec, float wrap, Color rim, float rimPower) {
  auto m = std::make_shared<Material>(ShaderId::Lit);
  m->color = c;
  m->setFloat("_Glossiness", gloss);
  m->setFloat("_Specular", spec);
  m->setFloat("_Wrap", wrap);
  m->setColor("_RimColor", rim);
  m->setFloat("_RimPower", rimPower);
  return m;
}

// Moves c the fraction k towards white: with k = 0.4 a channel at 0.5 becomes 0.7.
Color lighter(Color c, float k) { return lerp(c, Color::white(), k); }

}  // namespace

std::shared_ptr<Material> toyPlastic(Color color) {
  return lit(color, 0.62f, 0.38f, 0.4f, Color{1, 1, 1, 0.16f}, 3.0f);
}

std::shared_ptr<Material> glossy(Color color) {
  return lit(color, 0.93f, 0.95f, 0.25f, Color{1, 1, 1, 0.32f}, 4.0f);
}

std::shared_ptr<Material> softBody(Color color) {
  auto m = lit(color, 0.34f, 0.22f, 0.85f, lighter(color, 0.55f).withAlpha(0.5f), 2.0f);
  m->setColor("_EmissionColor", color.withAlpha(0.12f));
  return m;
}

std::shared_ptr<Material> jelly(Color color, float opacity) {
  // Opacity ends up only in the material colour, since softBody() sets its own alpha for the rim
  // and the emission.
  auto m = softBody(color.withAlpha(opacity));
  // These replace the softBody() values, so they must come after that call.
  m->setFloat("_Glossiness", 0.8f);
  m->setFloat("_Specular", 0.7f);
  m->makeTransparent(BlendMode::Alpha);
  return m;
}

std::shared_ptr<Material> matte(Color color) { return lit(color, 0.18f, 0.06f, 0.5f, Color{1, 1, 1, 0.08f}, 3.0f); }

std::shared_ptr<Material> metallic(Color color) {
  auto m = lit(color * 0.88f, 0.86f, 1.1f, 0.15f, lighter(color, 0.4f).withAlpha(0.4f), 2.5f);
  // Set after the scaling, so the metal has full alpha even when the given colour does not.
  m->color.a = 1;
  return m;
}

std::shared_ptr<Material> emissive(Color color, float strength) {
  auto m = lit(color, 0.5f, 0.2f, 0.5f, Color{1, 1, 1, 0.1f}, 3.0f);
  // Strength is not clamped here: 1 stores an alpha of 0.8 and 2 stores 1.6.
  m->setColor("_EmissionColor", color.withAlpha(0.8f * strength));
  return m;
}

std::shared_ptr<Material> unlit(Color color) {
  auto m = std::make_shared<Material>(ShaderId::Unlit);
  m->color = color;
  return m;
}

// C++ runs the initialisation of a local static once, even if several threads make the first call
// together.
const std::shared_ptr<Material>& spriteDefault() {
  static const std::shared_ptr<Material> m = std::make_shared<Material>(ShaderId::Sprite);
  return m;
}

const std::shared_ptr<Material>& lineDefault() {
  static const std::shared_ptr<Material> m = [] {
    auto x = std::make_shared<Material>(ShaderId::Sprite);
    x->cull = CullMode::Off;
    return x;
  }();
  return m;
}

const std::shared_ptr<Material>& particlesAdditive() {
  static const std::shared_ptr<Material> m = std::make_shared<Material>(ShaderId::Particles);
  return m;
}

const std::shared_ptr<Material>& particlesAlpha() {
  static const std::shared_ptr<Material> m = [] {
    auto x = std::make_shared<Material>(ShaderId::Particles);
    // Replaces the additive blend that the Particles defaults chose; the queue and culling stay as
    // they were.
    x->makeTransparent(BlendMode::Alpha);
    return x;
  }();
  return m;
}

const std::shared_ptr<Material>& textDefault() {
  static const std::shared_ptr<Material> m = std::make_shared<Material>(ShaderId::Text);
  return m;
}

Color pastel(int index) {
  static constexpr Color kColors[kPastelCount] = {
      {1.00f, 0.62f, 0.72f, 1}, {0.62f, 0.86f, 0.78f, 1}, {0.74f, 0.68f, 0.96f, 1}, {1.00f, 0.85f, 0.52f, 1},
      {0.56f, 0.78f, 0.98f, 1}, {1.00f, 0.72f, 0.56f, 1}, {0.80f, 0.92f, 0.60f, 1}, {0.98f, 0.66f, 0.90f, 1},
      {0.55f, 0.88f, 0.92f, 1}, {0.98f, 0.94f, 0.70f, 1}};
  // The remainder keeps the sign of index: 12 gives 2, while -3 stays -3 and is moved up to entry
  // 7.
  int i = index % kPastelCount;
  return kColors[i < 0 ? i + kPastelCount : i];
}

}  // namespace eng::materials
