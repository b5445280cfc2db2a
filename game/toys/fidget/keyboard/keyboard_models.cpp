/*
 * Builds the keyboard models and their small pictures from one table of keys and one of colours.
 * Each model is laid out row by row from the key widths, and each key gets a touch box, a moving
 * cap and a KeyBoardButtonNew that types its string into the KeyBoard above it. Models are left
 * inactive, as templates for KeyBoard to copy.
 */
#include "game/toys/fidget/keyboard/keyboard_models.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/touchable_v2.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/fidget/keyboard/key_board_button_new.h"

#include <array>
#include <string>
#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec3;

// The label and the typed string are separate because they can differ: the space bar types " " but
// draws nothing. KeyBoard::Scrivi treats "return" and "delete" as commands, so those two strings
// must keep their spelling.
struct KeySpec {
  const char* label;  // drawn on the cap
  const char* key;    // typed
  const char* name;   // the object's name after "Key_"
  float width = 1;    // in key widths
  bool accent = false;
};

constexpr float kPitch = 1.05f;
// A resting cap's underside is at 0.05, below the plate's top at 0.1, so no gap shows beneath it.
// Pressed, its top is still at 0.33, clear of the plate. The key reads the rest height from the
// cap itself in start().
constexpr float kRestY = 0.3f;
constexpr float kPressedY = 0.08f;

const std::array<std::vector<KeySpec>, 5>& layout() {
  static const std::array<std::vector<KeySpec>, 5> rows = [] {
    std::array<std::vector<KeySpec>, 5> r;
    static const char* digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    static const char* top[] = {"q", "w", "e", "r", "t", "y", "u", "i", "o", "p"};
    static const char* middle[] = {"a", "s", "d", "f", "g", "h", "j", "k", "l"};
    static const char* bottom[] = {"z", "x", "c", "v", "b", "n", "m"};
    for (const char* k : digits) r[0].push_back({k, k, k});
    for (const char* k : top) r[1].push_back({k, k, k});
    for (const char* k : middle) r[2].push_back({k, k, k});
    for (const char* k : bottom) r[3].push_back({k, k, k});
    r[3].push_back({"delete", "delete", "delete", 2, true});
    r[4] = {{",", ",", "comma"}, {"", " ", "space", 5, true}, {".", ".", "period"}, {"return", "return", "return", 2, true}};
    return r;
  }();
  return rows;
}

// Four variants for each direction, from which a key picks one at random on every press or
// release.
std::vector<eng::audio::ClipPtr> clips(bool press) {
  std::vector<eng::audio::ClipPtr> out;
  for (unsigned i = 0; i < 4; ++i)
    out.push_back(press ? calmora::recipes::click(10 + i) : calmora::recipes::softClick(20 + i));
  return out;
}

std::shared_ptr<eng::Material> capMaterial(Color c) {
  auto m = eng::materials::toyPlastic(c);
  m->setFloat("_Glossiness", 0.55f);
  return m;
}

}  // namespace

// A design's place here is the index buildKeyboardModel takes, so reordering the entries changes
// which model an index gives. The array is static, so the span stays valid.
std::span<const KeyboardDesign> keyboardDesigns() {
  static const std::array<KeyboardDesign, 5> all{{
      {{0.93f, 0.90f, 0.83f, 1}, {0.99f, 0.98f, 0.95f, 1}, {0.55f, 0.82f, 0.72f, 1}, {0.35f, 0.35f, 0.38f, 1}, {0.16f, 0.40f, 0.33f, 1}},
      {{0.16f, 0.18f, 0.28f, 1}, {0.27f, 0.30f, 0.43f, 1}, {0.96f, 0.52f, 0.46f, 1}, {0.88f, 0.90f, 1.0f, 1}, {1, 1, 1, 1}},
      {{0.96f, 0.76f, 0.81f, 1}, {1.0f, 0.94f, 0.95f, 1}, {0.86f, 0.42f, 0.56f, 1}, {0.56f, 0.30f, 0.40f, 1}, {1, 1, 1, 1}},
      {{0.74f, 0.72f, 0.67f, 1}, {0.88f, 0.86f, 0.80f, 1}, {0.95f, 0.56f, 0.22f, 1}, {0.30f, 0.30f, 0.30f, 1}, {1, 1, 1, 1}},
      {{0.52f, 0.66f, 0.44f, 1}, {0.94f, 0.96f, 0.87f, 1}, {0.38f, 0.54f, 0.33f, 1}, {0.30f, 0.40f, 0.25f, 1}, {1, 1, 1, 1}},
  }};
  return all;
}

// The index must be 0 to 4; it is used to read the designs directly.
eng::GameObject& buildKeyboardModel(eng::Transform& parent, int index, ToyPlay& play) {
  const KeyboardDesign& d = keyboardDesigns()[static_cast<size_t>(index)];
  auto& model = node(parent, "Model" + std::to_string(index));
  shape(model.transform(), "Plate", eng::meshes::roundedBox({11.3f, 0.6f, 5.9f}, 0.28f), eng::materials::toyPlastic(d.plate),
        {0, -0.2f, 0});
  const auto keyMat = capMaterial(d.key), accentMat = capMaterial(d.accent);
  const auto press = clips(true), release = clips(false);
  const auto& rows = layout();
  for (size_t row = 0; row < rows.size(); ++row) {
    float total = 0;
    for (const KeySpec& k : rows[row]) total += k.width;
    // Each row is centred on its own total width. Ten single keys take 10.5, so the row starts at
    // -5.25 and its first key is centred at -4.725; the rows of total width 9 start at -4.725.
    float x = -total * kPitch / 2;
    const float z = (2.0f - static_cast<float>(row)) * kPitch;
    for (const KeySpec& k : rows[row]) {
      const float w = k.width * kPitch;
      auto& key = node(model.transform(), std::string("Key_") + k.name, {x + w / 2, 0, z});
      x += w;
      auto& box = key.addComponent<eng::BoxCollider>();
      // The box fills the key's whole cell, so neighbours meet and a sliding finger finds no dead
      // strip between them, while the caps are drawn 0.14 smaller to show a gap. It belongs to the
      // key, not the cap, so it stays put as the cap travels.
      box.setSize({w, 0.8f, kPitch});
      box.setCenter({0, 0.3f, 0});
      auto& cap = shape(key.transform(), "Cap", eng::meshes::roundedBox({w - 0.14f, 0.5f, kPitch - 0.14f}, 0.16f),
                        k.accent ? accentMat : keyMat, {0, kRestY, 0});
      if (*k.label) {
        // The label is the cap's child and moves with it, 0.01 above its top face.
        auto& label = node(cap.transform(), "Label", {0, 0.26f, 0}, {90, 0, 0});
        auto& text = label.addComponent<eng::TextMesh>(k.label);
        text.characterSize = k.width > 1 ? 0.3f : 0.42f;
        text.color = k.accent ? d.accentLabel : d.label;
      }
      auto& touch = key.addComponent<TouchableV2>();
      touch.tocchiMassimiConsentiti = 5;
      touch.layerMask = ~0u;
      touch.canPassThroughUI = true;  // the key asks the toy's fingers instead: see Premi
      // The keyBoard field is left empty: the button looks for it among its parents in start(), so
      // a copied model finds the board it was placed under.
      auto& button = key.addComponent<KeyBoardButtonNew>();
      button.play = &play;
      button.key = k.key;
      button.keyButton = &cap.transform();
      button.posYY = kPressedY;
      button.suonoPremuto = press;
      button.suonoLasciato = release;
    }
  }
  model.setActive(false);
  return model;
}

std::shared_ptr<eng::Sprite> keyboardPicture(const KeyboardDesign& d) {
  namespace paint = eng::paint;
  const int size = 128;
  auto tex = std::make_shared<eng::Texture2D>(size, size);
  paint::Painter p(*tex);
  p.clear();
  const paint::Path plate = paint::Path::roundedRect({6, 28, 116, 72}, 12);
  p.dropShadow(plate, {{0, -3}, 4, Color{0, 0, 0, 0.25f}});
  p.fill(plate, paint::Brush(d.plate));
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 7; ++col) {
      // Columns 2 to 4 of the last row make one space bar: column 2 draws it, 46 wide from x 44,
      // and the next line skips 3 and 4.
      const bool wide = row == 3 && col >= 2 && col <= 4;
      if (row == 3 && (col == 3 || col == 4)) continue;
      const float w = wide ? 14 * 3 + 4 : 12;
      p.fill(paint::Path::roundedRect({14.0f + col * 15.0f, 84.0f - row * 16.0f, w, 12}, 3),
             paint::Brush(wide || (row == 2 && col == 6) ? d.accent : d.key));
    }
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

}  // namespace calmora
