// The boba tea: a clear plastic cup of tea on a table, a striped straw standing in it. The tea
// (WaterBobatea) fills when a serving starts and then keeps level as the phone tilts; toppings
// picked from the "Topping" strip drop in and roll the way the phone leans (BobaTeaController);
// a finger moves the straw (BobaStraw), whose tip drinks the tea and swallows toppings. Cup
// styles come from the "CupTea" strip; "BtnReset" pours another cup once this one is empty.
#include "game/toys/food/boba_tea/boba_tea_scene.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics3d/colliders.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/design_picker_view.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/slide_panel.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/food/boba_tea/boba_straw.h"
#include "game/toys/food/boba_tea/boba_tea_controller.h"
#include "game/toys/food/boba_tea/boba_tea_look.h"
#include "game/toys/food/boba_tea/topping_bobatea.h"
#include "game/toys/food/boba_tea/water_bobatea.h"
#include "game/ui/widgets.h"

#include <memory>
#include <string>

namespace calmora {
namespace {

using eng::Color;
using eng::Vec2;
using eng::Vec3;
namespace mats = eng::materials;
namespace look = boba_tea_look;

constexpr float kBottom = -1.05f, kTop = 2.95f, kBottomR = 1.0f, kTopR = 1.33f;

const look::Tea kTeas[] = {
    {{0.74f, 0.52f, 0.36f, 1}, {0.88f, 0.74f, 0.58f, 1}},  // milk tea
    {{0.62f, 0.78f, 0.42f, 1}, {0.78f, 0.88f, 0.62f, 1}},  // matcha
    {{0.70f, 0.58f, 0.86f, 1}, {0.84f, 0.76f, 0.94f, 1}},  // taro
    {{0.98f, 0.64f, 0.70f, 1}, {1.0f, 0.80f, 0.84f, 1}},   // strawberry
};
const look::Topping kToppings[] = {
    {{{0.22f, 0.13f, 0.11f, 1}}, 1, 0.34f, false},                                               // tapioca pearls
    {{{0.55f, 0.85f, 0.45f, 1}, {0.98f, 0.45f, 0.45f, 1}, {0.99f, 0.85f, 0.35f, 1}}, 3, 0.36f, true},  // jellies
    {{{1.0f, 0.62f, 0.25f, 1}, {0.98f, 0.40f, 0.55f, 1}, {0.95f, 0.93f, 0.85f, 1}}, 3, 0.3f, false},  // popping boba
    {{{0.99f, 0.86f, 0.45f, 1}}, 1, 0.4f, true},                                                 // pudding
};

std::shared_ptr<eng::Mesh> share(eng::Mesh m) { return std::make_shared<eng::Mesh>(std::move(m)); }

std::shared_ptr<eng::Material> teaLook(Color c) {
  return mats::softBody(c);
}

eng::GameObject& toppingTemplate(eng::Transform& parent, const look::Topping& t, int index) {
  auto& o = node(parent, "Topping" + std::to_string(index));
  const float r = t.size / 2;
  for (int i = 0; i < t.lookCount; ++i) {
    auto mat = t.lookCount > 1 && !t.cube ? mats::jelly(t.looks[i], 0.85f) : mats::glossy(t.looks[i]);
    if (t.cube) shape(o.transform(), "Look" + std::to_string(i), eng::meshes::roundedBox({t.size, t.size, t.size}, r * 0.35f, 3), mat, {}, {0, 0, 15});
    else shape(o.transform(), "Look" + std::to_string(i), eng::meshes::uvSphere(r, 20, 10), mat);
  }
  o.addComponent<eng::CircleCollider2D>().setRadius(r);
  auto& body = o.addComponent<eng::Rigidbody2D>();
  body.setGravityScale(0);
  body.setMass(5);
  body.setLinearDrag(3);
  body.setAngularDrag(2);
  auto& top = o.addComponent<ToppingBobatea>();
  top.isRandom = t.lookCount > 1;
  top.radius = r;
  o.setActive(false);
  return o;
}

}  // namespace

void buildBobaTea(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  eng::Transform& r = root.transform();
  ToyLook stage;
  stage.stageLook.focus = {0, 0.0f, 0};
  stage.stageLook.halfExtent = {2.5f, 3.9f};
  stage.stageLook.backdropBottom = {0.98f, 0.86f, 0.82f, 1};
  stage.stageLook.backdropTop = {0.99f, 0.95f, 0.88f, 1};
  for (const auto& t : kTeas) stage.designs.push_back(look::cupPicture(t));
  stage.pickerMode = "CupTea";
  ToyScaffold scaffold = buildToyScaffold(toy, stage);
  DesignPicker& cups = *scaffold.picker;
  cups.nameEvent = "model_BOBATEA_CUPTEA";

  // The table, and the cup: clear plastic with a rolled rim.
  shape(r, "Table", eng::meshes::roundedBox({30, 4, 8}, 0.2f), mats::toyPlastic({0.86f, 0.72f, 0.58f, 1}), {0, kBottom - 2.2f, 2.5f});
  const Vec2 profile[] = {{0, kBottom - 0.12f}, {kBottomR + 0.04f, kBottom - 0.12f}, {kBottomR + 0.08f, kBottom - 0.06f},
                          {kTopR + 0.08f, kTop + 0.1f}, {kTopR + 0.02f, kTop + 0.12f}, {kTopR, kTop + 0.08f},
                          {kBottomR, kBottom}, {0, kBottom}};
  auto plastic = mats::jelly({0.92f, 0.96f, 1.0f, 1}, 0.22f);
  plastic->setFloat("_Glossiness", 0.95f);
  auto& cup = shape(r, "Cup", eng::meshes::lathe(profile, 48), plastic);
  cup.addComponent<eng::BoxCollider>().setSize({2.8f, 4.4f, 2.8f});
  cup.getComponent<eng::BoxCollider>()->setCenter({0, 0.95f, 0});
  shape(r, "Rim", eng::meshes::torus(kTopR + 0.06f, 0.05f, 48, 8), mats::glossy({1, 1, 1, 1}), {0, kTop + 0.1f, 0});

  // The tea: a pivot that turns it level, its body whose height is the level, and the meshes
  // drawn from them.
  auto& pivot = node(r, "WaterRotate");
  node(pivot.transform(), "Liquid", {0, -1, 0});
  auto& water = pivot.addComponent<WaterBobatea>();
  water.play = &toy.play;
  water.speed = 0.55f;
  water.audioDrink = look::slurp();
  water.inside = {{-kBottomR, kBottom}, {kBottomR, kBottom}, {kTopR, kTop}, {-kTopR, kTop}};
  water.body = share(eng::Mesh());
  water.surface = share(eng::Mesh());
  auto& teaBody = node(r, "TeaBody");
  auto& body = teaBody.addComponent<eng::MeshRenderer>(water.body, teaLook(kTeas[0].body));
  auto& teaTop = node(r, "TeaSurface");
  auto& top = teaTop.addComponent<eng::MeshRenderer>(water.surface, teaLook(kTeas[0].surface));

  // The cup's inside holds the toppings.
  auto& inside = node(r, "CupInside");
  inside.addComponent<eng::EdgeCollider2D>().setPoints({{-kBottomR, kBottom}, {kBottomR, kBottom}, {kTopR, kTop},
                                                         {-kTopR, kTop}, {-kBottomR, kBottom}});

  auto& ctlObj = node(r, "BobaTea");
  auto& ctl = ctlObj.addComponent<BobaTeaController>();
  ctl.play = &toy.play;
  ctl.waterRotate = &pivot.transform();
  ctl.water = &water;
  water.bobaTeaController = &ctl;
  ctl.waterSurface = &top;
  ctl.inWater = &body;
  ctl.waterStart = -1;
  ctl.waterSizeY = 2.35f;
  for (const auto& t : kTeas) ctl.bGBobaTeas.push_back({teaLook(t.surface), teaLook(t.body)});
  ctl.posSpawnTopping = &node(r, "ToppingSpawn", {0, kTop - 0.35f, 0}).transform();
  ctl.clipInitWater = look::pour();
  ctl.clipToppingInit = look::plop(0);
  ctl.clipComplete = look::finished();
  auto& templates = node(ctlObj.transform(), "Templates");
  for (int i = 0; i < 4; ++i) ctl.toppingPfs.emplace_back(&toppingTemplate(templates.transform(), kToppings[i], i));

  // The straw, its tip tagged "Point".
  auto& straw = node(r, "Straw", {0.95f, 2.85f, -0.1f}, {0, 0, -8});
  shape(straw.transform(), "Tube", eng::meshes::capsule(0.13f, 5.6f, 20, 4), mats::glossy({0.96f, 0.55f, 0.62f, 1}),
        {0, 2.7f, 0});
  auto& tip = node(straw.transform(), "Point");
  tip.setTag("Point");
  auto& s = straw.addComponent<BobaStraw>();
  s.play = &toy.play;
  s.cam = scaffold.camera;
  s.tea = &ctl;
  s.tip = &tip.transform();
  water.point = &tip.transform();

  // The topping strip above the cups' strip; both slide out to the right.
  std::vector<std::shared_ptr<eng::Sprite>> toppingPics;
  for (const auto& t : kToppings) toppingPics.push_back(look::toppingPicture(t));
  DesignPicker& toppings = buildDesignPicker(r, toppingPics, {.mode = "Topping", .nameEvent = "model_BOBATEA_TOPPING",
                                                               .buttonSize = 150, .bottom = 390, .buttonName = "Topping"});
  toppings.chooseFirst = false;
  ctl.cupPicker = &cups;
  ctl.toppingPicker = &toppings;
  cups.onEarned.addWired(ctl, &BobaTeaController::OnEarnedCup);
  toppings.onEarned.addWired(ctl, &BobaTeaController::OnEarnedTopping);
  slideOutPicker(cups, true);
  slideOutPicker(toppings, true);

  eng::ui::CanvasOptions o;
  o.sortingOrder = 6;
  o.match = 1;
  auto& canvas = eng::ui::makeCanvas("CanvasBoba", o, &r);
  auto& again = themed::makeButton("BtnReset", canvas.transform(), "Another cup");
  // Over the empty cup, clear of the meter and the strips.
  eng::ui::placeAt(eng::ui::rectOf(again.gameObject()), {0.5f, 0.5f}, {0, 120}, {460, 130});
  again.onClick.addWired(ctl, &BobaTeaController::InitGame);
  ctl.btnReset = &again.gameObject();
  // The glass-full notice.
  auto& notice = eng::ui::makeRect("FullNotice", canvas.transform());
  eng::ui::placeAt(notice, {0.5f, 0.5f}, {0, 300}, {700, 140});
  auto& card = themed::makePanel("Card", notice.transform(), Color{1, 1, 1, 0.95f});
  eng::ui::placeAt(eng::ui::rectOf(card.gameObject()), {0.5f, 0.5f}, {0, 0}, {700, 140});
  card.gameObject().addComponent<eng::ui::CanvasGroup>();
  auto& label = themed::makeLabel("Text", card.transform(), "Your cup is full!", 52, theme::palette().ink,
                                   eng::ui::TextAnchor::MiddleCenter);
  eng::ui::placeAt(eng::ui::rectOf(label.gameObject()), {0.5f, 0.5f}, {0, 0}, {680, 120});
  ctl.fullNotice = &notice.gameObject();
}

}  // namespace calmora
