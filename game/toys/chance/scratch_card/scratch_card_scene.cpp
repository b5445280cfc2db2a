// The scratch cards' scene: a deck of four lottery cards on a wooden table, one shown at a
// time, each a printed card with a prize in its window under a glittering foil that the
// strokes' stencil keeps out; the "ButtonNext" under the card deals the next one.
#include "game/toys/chance/scratch_card/scratch_card_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/line_renderer.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/render/texture_procedural.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/scratch_card/lucky_scratch.h"
#include "game/toys/chance/scratch_card/scratch_card_look.h"
#include "game/toys/chance/scratch_card/scratch_t.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::GameObject;
using eng::Transform;
using eng::Vec3;
namespace mats = eng::materials;
namespace look = scratch_card_look;

constexpr eng::Vec2 kCard{4, 5.6f};
constexpr Vec3 kWindow{0, -0.36f, 0};  // the foil's window on the card
constexpr eng::Vec2 kFoil{3.36f, 2.28f};
constexpr std::uint8_t kScratched = 1;  // the stencil value a stroke leaves

std::shared_ptr<eng::Material> strokeMaterial() {
  auto m = mats::unlit(Color::white());
  m->makeStencilMask(kScratched);
  // Strokes have to be drawn before the foil, because the foil tests the stencil value they leave.
  // Drawn later, they would mark pixels the foil had already covered.
  m->renderQueue = eng::render_queue::kGeometry - 100;
  m->cull = eng::CullMode::Off;
  return m;
}

// Makes the pattern for a scratch stroke, a wide line with rounded corners and caps. It stays
// inactive so that it draws nothing itself, and buildCard() hands it to the card's ScratchT as its
// mask.
GameObject& strokeTemplate(Transform& parent) {
  auto& stroke = node(parent, "ScratchStroke");
  auto& line = stroke.addComponent<eng::LineRenderer>();
  line.widthMultiplier = 0.38f;
  line.numCornerVertices = 4;
  line.numCapVertices = 4;
  line.alignment = eng::LineAlignment::TransformZ;
  line.rebuildOnChange = true;
  // Static, so the templates of the four cards share one material.
  static const std::shared_ptr<eng::Material> mask = strokeMaterial();
  line.sharedMaterial = mask;
  stroke.setActive(false);
  return stroke;
}

// Stacks the card's layers towards the viewer, which is towards negative z: the body's front at
// -0.03, the face at -0.032, the prize at -0.036 and the foil at -0.045. The small gaps keep the
// layers from flickering through one another.
GameObject& buildCard(Transform& deck, int i, ToyPlay& play, eng::Camera* cam, GameObject& next,
                      const std::vector<eng::audio::ClipPtr>& sounds) {
  auto& root = node(deck, "Card" + std::to_string(i));
  Transform& r = root.transform();
  auto& body = shape(r, "CardBody", eng::meshes::roundedBox({kCard.x, kCard.y, 0.06f}, 0.18f, 4),
                     mats::matte({0.99f, 0.97f, 0.93f, 1}));
  body.addComponent<eng::BoxCollider>().setSize({kCard.x, kCard.y, 0.06f});
  auto face = mats::matte(Color::white());
  face->mainTexture = look::cardFace(i);
  shape(r, "CardFace", eng::meshes::quad({kCard.x - 0.2f, kCard.y - 0.2f}), face, {0, 0, -0.032f});
  auto prize = mats::matte(Color::white());
  prize->mainTexture = look::prize(i);
  // Larger than the foil by 0.02 on each side, so no strip of the card's face shows between the
  // two at the edge.
  shape(r, "Prize", eng::meshes::quad({kFoil.x + 0.04f, kFoil.y + 0.04f}), prize, kWindow + Vec3{0, 0, -0.036f});
  auto foil = mats::glossy(Color::white());
  foil->mainTexture = look::foil();
  // The foil is skipped where a stroke left kScratched, which uncovers the prize behind it.
  foil->stencil = eng::StencilState::outside(kScratched);
  shape(r, "Foil", eng::meshes::quad(kFoil), foil, kWindow + Vec3{0, 0, -0.045f});
  auto& card = root.addComponent<ScratchT>();
  card.play = &play;
  card.cam = cam;
  card.mask = &strokeTemplate(r);
  card.buttonNext = &next;
  card.card = &body.transform();
  card.sound = sounds;
  return root;
}

GameObject& buildNextButton(Transform& parent, LuckyScratch& deck) {
  auto& button = shape(parent, "ButtonNext", eng::meshes::roundedBox({2.4f, 0.72f, 0.24f}, 0.3f, 6),
                       mats::toyPlastic({0.98f, 0.55f, 0.42f, 1}), {0, -3.55f, -0.2f});
  // The button is 0.24 deep, so its front lies at -0.12; the label at -0.13 sits just ahead of it.
  auto& label = node(button.transform(), "ButtonNextLabel", {0, 0, -0.13f});
  auto& t = label.addComponent<eng::TextMesh>("NEXT CARD");
  t.characterSize = 0.3f;
  t.color = Color::white();
  button.addComponent<eng::BoxCollider>().setSize({2.4f, 0.72f, 0.24f});
  auto& touch = button.addComponent<ToyTouch>();
  // A tap reaches the deck through Tap(), which calls Next().
  touch.onTap.addWired(deck, &LuckyScratch::Tap);
  return button;
}

}  // namespace

// The order of building follows the references: the deck comes first because the button is wired
// to it, and the button comes before the cards because each card holds a reference to it.
void buildScratchCard(ToyBuild& build) {
  ToyLook toyLook;
  toyLook.stageLook.focus = {0, -0.45f, 0};
  toyLook.stageLook.halfExtent = {2.5f, 4.1f};
  toyLook.stageLook.backdropBottom = {0.36f, 0.25f, 0.20f, 1};
  toyLook.stageLook.backdropTop = {0.30f, 0.21f, 0.17f, 1};
  toyLook.stageLook.lightDirection = {-0.3f, -0.5f, 0.8f};
  ToyScaffold scaffold = buildToyScaffold(build, toyLook);
  Transform& root = build.root.transform();

  auto table = throw_props::wood({0.70f, 0.50f, 0.36f, 1});
  table->textureScale = {6, 3};
  // The table lies at z = 0.5 and the shadow at 0.45, between it and the cards, so the shadow
  // falls on the wood and stays behind the card.
  shape(root, "Table", eng::meshes::quad({40, 30}), table, {0, 0, 0.5f});
  // A soft shadow under the card lifts it off the table.
  auto shade = mats::unlit({0.05f, 0.03f, 0.02f, 0.45f});
  shade->mainTexture = std::make_shared<eng::Texture2D>(
      eng::proctex::roundedRectMask(64, 88, 14, 10));
  shade->makeTransparent();
  shape(root, "CardShadow", eng::meshes::quad({kCard.x + 0.5f, kCard.y + 0.5f}), shade, {0.12f, -0.18f, 0.45f});

  auto& deckObj = node(root, "Deck");
  auto& deck = deckObj.addComponent<LuckyScratch>();
  deck.play = &build.play;
  GameObject& next = buildNextButton(root, deck);
  std::vector<eng::audio::ClipPtr> sounds;
  // Made once ahead of the cards, which then receive the same four clips. The first argument steps
  // through 0.22, 0.26, 0.30 and 0.34, and the second through 3 to 6, so the clips differ.
  for (std::uint32_t s = 0; s < 4; ++s) sounds.push_back(calmora::recipes::scratch(0.22f + 0.04f * static_cast<float>(s), s + 3));
  // Cards are added in index order, so the deck's starting index 0 shows the card with face 0 and
  // prize 0.
  for (int i = 0; i < look::kPrizes; ++i)
    deck.scratch.push_back(&buildCard(deckObj.transform(), i, build.play, scaffold.camera, next, sounds));
}

}  // namespace calmora
