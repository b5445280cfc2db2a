// The cup shuffle's scene: a wooden table with a felt mat seen from the player's chair, the cup
// root (its animator plays the shuffles) holding three alike cups and the ball, the level label
// and the retry and next buttons.
#include "game/toys/chance/swap_cup/swap_cup_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "game/input/toy_touch.h"
#include "game/toys/chance/swap_cup/swap_cup.h"
#include "game/toys/chance/swap_cup/swap_cup_clips.h"
#include "game/toys/chance/swap_cup/swap_cup_sounds.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/round_button.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/throw_props.h"
#include "game/toys/common/toy_scaffold.h"

#include <vector>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;

constexpr float kPitch = 32;  // the camera looks down on the table
const Vec3 kButtonsAt{0, 0.1f, -3.0f};

eng::Mesh cupMesh() {
  // Upside down: the rim on the felt, a rolled lip, a tapering wall and a rounded top.
  const std::vector<Vec2> profile = {{0.58f, 0},    {0.62f, 0.05f}, {0.6f, 0.12f}, {0.54f, 0.2f},
                                     {0.44f, 0.95f}, {0.4f, 1.06f},  {0.28f, 1.12f}, {0, 1.13f}};
  return eng::meshes::lathe(profile, 48);
}

}  // namespace

void buildSwapCup(ToyBuild& toy) {
  SwapCup::registerOperations();
  ToyStageLook look;
  look.focus = {0, 0.3f, 0.1f};
  look.halfExtent = {2.55f, 2.3f};
  look.backdropBottom = {0.93f, 0.86f, 0.8f, 1};
  look.backdropTop = {0.82f, 0.84f, 0.95f, 1};
  look.lightDirection = {0.25f, -0.8f, 0.55f};
  throw_props::tiltedStage(toy, look, kPitch);
  auto& root = toy.root.transform();

  throw_props::woodTable(root, {0, 0, 0.6f}, {8, 5.6f});
  shape(root, "Felt", eng::meshes::roundedBox({6.6f, 0.03f, 3.4f}, 0.015f, 2), mats::matte({0.16f, 0.42f, 0.33f, 1}),
        {0, 0.015f, 0.1f});
  // A stitched border round the mat.
  shape(root, "FeltTrim", eng::meshes::tube(std::vector<Vec3>{{-3.2f, 0.035f, -1.55f}, {3.2f, 0.035f, -1.55f},
                                                              {3.2f, 0.035f, 1.75f}, {-3.2f, 0.035f, 1.75f}},
                                            0.025f, 8, {.closed = true}),
        mats::toyPlastic({0.93f, 0.8f, 0.45f, 1}));

  auto& cupRoot = node(root, "CupRoot", {0, 0.03f, 0});
  auto& game = cupRoot.addComponent<SwapCup>();
  game.play = &toy.play;
  game.sound = swap_cup_sounds::slide();
  auto& finder = cupRoot.addComponent<FindballController>();
  finder.cuproot = &cupRoot;
  auto& anim = cupRoot.addComponent<eng::Animator>();
  anim.addState("Idle", swap_cup_clips::home(), true);
  for (int level = 0; level < SwapCup::kLevels; ++level) {
    auto clip = swap_cup_clips::shuffle(level);
    anim.addState(clip->name, clip);
    game.swapCup.push_back(clip);
  }

  auto& ball = shape(cupRoot.transform(), "Ball", eng::meshes::uvSphere(0.24f, 32, 16), mats::glossy({0.96f, 0.3f, 0.32f, 1}),
                     {swap_cup_clips::kSlots[1], 0.24f, 0});
  buildFloorShadow(cupRoot.transform(), &ball.transform(), 0.04f, {0.55f, 0.55f}, 0.4f);
  // Alike cups, so only the eye following the shuffle knows where the ball is.
  const char* names[3] = {"Cup", "Cup1", "Cup2"};
  const float homeX[3] = {swap_cup_clips::kSlots[0], swap_cup_clips::kSlots[2], swap_cup_clips::kSlots[1]};
  auto body = mats::glossy({0.86f, 0.2f, 0.24f, 1});
  auto band = mats::toyPlastic({0.98f, 0.9f, 0.62f, 1});
  auto lift = swap_cup_sounds::lift();
  for (int i = 0; i < 3; ++i) {
    auto& cup = shape(cupRoot.transform(), names[i], cupMesh(), body, {homeX[i], 0, 0});
    shape(cup.transform(), "Band", eng::meshes::torus(0.5f, 0.035f, 48, 8), band, {0, 0.3f, 0});
    shape(cup.transform(), "BandTop", eng::meshes::torus(0.42f, 0.03f, 48, 8), band, {0, 0.9f, 0});
    // A child of its cup, so a lifted cup takes its shadow with it.
    buildFloorShadow(cup.transform(), &cup.transform(), 0.045f, {1.5f, 1.5f}, 0.45f);
    auto& box = cup.addComponent<eng::BoxCollider>();
    box.setSize({1.2f, 1.2f, 1.2f});
    box.setCenter({0, 0.56f, 0});
    auto& open = cup.addComponent<OpenCup>();
    open.swapCup = &game;
    open.sound = lift;
    open.findballController = &finder;
    open.play = &toy.play;
    cup.addComponent<ToyTouch>().onPress.addWired(open, &OpenCup::Tap);
    // The third of the list is the one with the ball.
    game.cups[static_cast<std::size_t>(i)] = &open;
  }

  // The level on a card standing at the far side of the mat.
  auto& card = shape(root, "LevelCard", eng::meshes::roundedBox({2.6f, 0.8f, 0.1f}, 0.12f, 6),
                     mats::toyPlastic({0.99f, 0.96f, 0.9f, 1}), {0, 0.42f, 2.5f}, {-10, 0, 0});
  auto& label = node(card.transform(), "Level", {0, 0, -0.06f}).addComponent<eng::TextMesh>("Level: 1");
  label.characterSize = 0.42f;
  label.color = {0.5f, 0.22f, 0.26f, 1};
  game.level = &label;

  // The two buttons take turns in one spot at the near edge, facing the player.
  auto& buttons = node(root, "Buttons", kButtonsAt, {kPitch, 0, 0});
  auto& retry = roundButton(buttons.transform(), "BtnRetry", "RETRY", {0.94f, 0.5f, 0.45f, 1}, {}, 0.55f);
  auto& next = roundButton(buttons.transform(), "BtnNext", "NEXT", {0.38f, 0.74f, 0.55f, 1}, {}, 0.55f);
  for (eng::GameObject* b : {&retry, &next}) {
    b->addComponent<ToyTouch>().onPress.addWired(game, &SwapCup::PressButton);
    b->setActive(false);
  }
  game.buttonRs = &retry;
  game.buttonNextLv = &next;
  for (auto& c : game.cups) {
    c->buttonRs = &retry;
    c->buttonNextLv = &next;
  }
}

}  // namespace calmora
