#include "game/app/carousel/carousel_builder.h"

#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/paint/painter.h"
#include "engine/render/paint/path.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ads/native_ads_mediation_controller.h"
#include "game/ads/views/native_slot_view.h"
#include "game/app/carousel/banner_feature.h"
#include "game/app/carousel/feature_banner_control.h"
#include "game/app/catalogue/playable_toys.h"
#include "game/app/catalogue/toy_names.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;
using eng::Vec2;

constexpr float kHeight = 440;   // the carousel's band under the menu header
constexpr float kTop = 290;      // its distance from the top of the canvas
constexpr Vec2 kCard{960, 380};
// A resting card reaches 480 to either side, and one at 1080 starts at 600, which leaves 120 units
// between them.
constexpr float kStep = 1080;    // anchor spacing: a card slides fully out of view
// The centre zone, and each card's marker in it: a card leaves the zone once it has moved
// half their widths together (100 units; the scroll view's elastic pull makes that a drag of
// about a fifth of the screen).
constexpr Vec2 kZone{120, 160};
constexpr Vec2 kMarker{80, 160};

// The lines of the toys the carousel likes to feature, in the order it prefers them. Only toys
// whose scene is in the app get a card.
struct FeatureLine {
  const char* id;
  const char* line;
};
constexpr FeatureLine kFeatureLines[] = {
    {"POPIT", "Press every bubble, then flip it over"},
    {"FIDCUBE", "Click, roll and flick every side"},
    {"SPIN", "Flick it and watch it whirl"},
    {"BUBBLES", "Blow a bubble, then pop it"},
    {"TILEMATCH", "Find every pair of tiles"},
    {"BALLOON", "Pump it up until it bursts"},
    {"SLIME", "Squish, stretch and knead"},
    {"AQUARIUM", "Feed the fish in a quiet tank"},
    {"BOBATEA", "Shake up a cup of bubble tea"},
    {"MAYEP", "Squash things flat, slowly"},
};
constexpr int kFeaturedCards = 5;

struct Tones {
  eng::Color a, b;
};
Tones tonesFor(int i) {
  const auto& p = theme::palette();
  const Tones tones[] = {{p.peach, p.accentSoft}, {p.mint, p.sky}, {p.sky, p.lavender}, {p.butter, p.peach},
                         {p.lavender, p.accentSoft}};
  // The index wraps over the five pairs, so a sixth card would take the first pair again. It must
  // not be negative, because the remainder would be negative too.
  return tones[i % 5];
}


// A soft two-tone card face with a few floating rounds, painted once per card.
std::shared_ptr<eng::Sprite> cardFace(Tones t, int seed) {
  const int w = 480, h = 190;  // half resolution: the face is soft anyway
  auto tex = std::make_shared<eng::Texture2D>(w, h);
  eng::paint::Painter p(*tex);
  p.clear();
  auto shape = eng::paint::Path::roundedRect({0, 0, static_cast<float>(w), static_cast<float>(h)}, 20);
  p.fill(shape, eng::paint::Brush::linear({0, static_cast<float>(h)}, {static_cast<float>(w), 0}, t.a, t.b));
  p.save();
  // Without the clip, rounds near an edge would spill over the rounded corners.
  p.clipTo(shape);
  for (int k = 0; k < 4; ++k) {
    // The seed alone decides the pattern, so a card looks the same in every run. Seed 3 puts its
    // first round at x 291 % 480 = 291 and y 159 % 190 = 159, with radius 18 + 3 = 21.
    float x = static_cast<float>((seed * 97 + k * 131) % w), y = static_cast<float>((seed * 53 + k * 71) % h);
    float r = 18.0f + static_cast<float>((seed + k * 17) % 40);
    p.fill(eng::paint::Path::circle({x, y}, r), eng::Color{1, 1, 1, 0.22f});
  }
  p.restore();
  tex->apply();
  return eng::Sprite::fromTexture(tex);
}

// Matches the sprite name exactly. A null result is allowed: featuredCard then shows the first
// letter of the title instead.
std::shared_ptr<eng::Sprite> toyIcon(const char* id) {
  for (const auto& s : eng::Resources::loadAllSprites("IconGames"))
    if (s && s->name == id) return s;
  return nullptr;
}

// What every card has: its rectangle, the marker body the centre zone feels, and the card part.
BannerFeature& cardBase(eng::GameObject& card) {
  ui::placeAt(ui::rectOf(card), {0.5f, 0.5f}, {0, 0}, kCard);
  auto& body = card.addComponent<eng::Rigidbody2D>();
  // Kinematic, so the marker goes where the card is moved and gravity does not pull it away.
  body.setBodyType(eng::RigidbodyType2D::Kinematic);
  auto& marker = card.addComponent<eng::BoxCollider2D>();
  marker.setSize(kMarker);
  return card.addComponent<BannerFeature>();
}

eng::GameObject& featuredCard(eng::Transform& parent, const FeaturedToy& toy, int index) {
  const auto& pal = theme::palette();
  auto& face = ui::makeImage(std::string("Banner_") + toy.id, parent, eng::Color::white(), cardFace(tonesFor(index), index + 3));
  auto& feature = cardBase(face.gameObject());
  feature.nameGame = toy.id;
  auto& button = face.gameObject().addComponent<ui::Button>();
  button.transition = ui::Selectable::Transition::Scale;
  button.onClick.addWiredNoArgs(feature, &BannerFeature::OnClickPlayGame);

  auto& well = themed::makePanel("IconWell", face.transform(), eng::Color{1, 1, 1, 0.75f}, 44, false);
  well.raycastTarget = false;
  ui::placeAt(rect(well), {0, 0.5f}, {40, 0}, {300, 300});
  if (auto icon = toyIcon(toy.id.c_str())) {
    auto& img = ui::makeImage("Icon", well.transform(), eng::Color::white(), icon);
    img.preserveAspect = true;
    img.raycastTarget = false;
    rect(img).stretchToParent(18);
  } else {
    auto& letter = themed::makeLabel("Icon", well.transform(), std::string_view(toy.title).substr(0, 1), theme::fonts().display * 1.6f,
                                 pal.ink, ui::TextAnchor::MiddleCenter);
    rect(letter).stretchToParent();
  }
  auto& chip = themed::makePanel("Chip", face.transform(), eng::Color{1, 1, 1, 0.8f}, 22, false);
  chip.raycastTarget = false;
  ui::placeAt(rect(chip), {0, 1}, {380, -48}, {200, 50});
  auto& chipText = themed::makeLabel("Label", chip.transform(), "FEATURED", theme::fonts().small, pal.ink,
                                 ui::TextAnchor::MiddleCenter);
  rect(chipText).stretchToParent();
  auto& title = themed::makeLabel("Title", face.transform(), toy.title, theme::fonts().title, pal.ink);
  title.setBestFit(true, 36, theme::fonts().title);
  ui::placeAt(rect(title), {0, 1}, {380, -112}, {540, 80});
  auto& line = themed::makeLabel("Line", face.transform(), toy.line, theme::fonts().body, pal.ink.withAlpha(0.75f),
                             ui::TextAnchor::UpperLeft);
  ui::placeAt(rect(line), {0, 1}, {380, -196}, {540, 90});
  auto& play = themed::makePanel("Play", face.transform(), pal.surface, 40, false);
  play.raycastTarget = false;
  ui::placeAt(rect(play), {0, 0}, {380, 40}, {220, 80});
  auto& playText = themed::makeLabel("Label", play.transform(), "Play", theme::fonts().button, pal.accentDeep,
                                 ui::TextAnchor::MiddleCenter);
  rect(playText).stretchToParent();
  return face.gameObject();
}

eng::GameObject& nativeCard(eng::Transform& parent) {
  auto& view = NativeSlotView::Build(parent, kCard, "Banner_Native");
  eng::GameObject& card = view.gameObject();
  // The BannerFeature added here keeps an empty nameGame. That is how CentreCardId tells this card
  // from a toy, and it makes OnClickPlayGame do nothing.
  cardBase(card);
  if (auto* slot = view.slot.get()) {
    slot->isNotInitId = true;          // the carousel gives it the plugin's layout id at start
    slot->isDestroyInitAdsNew = true;  // a card that slides away leaves a fresh ad for the next
    slot->setEnabled(false);           // until the carousel starts
  }
  return card;
}

}  // namespace

std::vector<FeaturedToy> featuredToys() {
  std::vector<FeaturedToy> out;
  auto add = [&out](const std::string& id, const char* line) {
    if (static_cast<int>(out.size()) >= kFeaturedCards || !toyHasScene(id)) return;
    for (const auto& f : out)
      if (f.id == id) return;
    out.push_back({id, toyDisplayName(id), line});
  };
  for (const auto& f : kFeatureLines) add(f.id, f.line);
  // Fewer favourites built than cards: any other toy with a scene, as the registry lists them.
  constexpr std::string_view kScene = "Scene/";
  for (const std::string& path : eng::Templates::paths())
    if (path.starts_with(kScene)) add(path.substr(kScene.size()), "Tap to play");
  if (out.empty())  // no toy built at all: the favourites, so the band is never bare
    for (const auto& f : kFeatureLines)
      if (static_cast<int>(out.size()) < kFeaturedCards) out.push_back({f.id, toyDisplayName(f.id), f.line});
  return out;
}

FeatureBannerControl& buildFeatureCarousel(eng::Transform& menuCanvas) {
  const auto& pal = theme::palette();
  // Room for the band: everything below the header moves down.
  for (const char* name : {"Tabs", "PanelGame", "PanelFavourite"})
    if (auto* t = menuCanvas.find(name)) {
      auto& r = ui::rectOf(t->gameObject());
      if (r.anchorMin().y == r.anchorMax().y) r.setAnchoredPosition(r.anchoredPosition() - Vec2{0, kHeight});
      else r.setOffsetMax(r.offsetMax() - Vec2{0, kHeight});
    }

  auto& root = ui::makeRect("FeatureBanner", menuCanvas);
  root.setAnchors({0, 1}, {1, 1});
  root.setPivot({0.5f, 1});
  root.setSizeDelta({0, kHeight});
  root.setAnchoredPosition({0, -kTop});
  auto& control = root.gameObject().addComponent<FeatureBannerControl>();

  auto parts = ui::makeScrollView("Scroll", root.transform(), false);
  auto& sr = rect(parts.view);
  sr.setAnchors({0, 1}, {1, 1});
  sr.setPivot({0.5f, 1});
  sr.setSizeDelta({0, kCard.y + 20});
  sr.setAnchoredPosition({0, 0});
  parts.view.movement = ui::ScrollView::Movement::Elastic;
  parts.view.inertia = false;
  parts.content.stretchToParent();
  control.scroll = parts.view;
  control.content = parts.content;
  for (int i = 0; i < 3; ++i) {
    auto& at = ui::makeRect(i == 0 ? "PosLeft" : i == 1 ? "PosCentre" : "PosRight", parts.content.transform());
    ui::placeAt(at, {0.5f, 0.5f}, {kStep * static_cast<float>(i - 1), 0}, kCard);
    control.posMoves[static_cast<size_t>(i)] = at;
  }

  auto& zone = ui::makeRect("CentreZone", parts.view.transform());
  ui::placeAt(zone, {0.5f, 0.5f}, {0, 0}, kZone);
  auto& zoneCollider = zone.gameObject().addComponent<eng::BoxCollider2D>();
  zoneCollider.setSize(kZone);
  zoneCollider.setTrigger(true);
  control.centreZone = zoneCollider;

  auto& templates = ui::makeRect("Templates", root.transform());
  const std::vector<FeaturedToy> toys = featuredToys();
  const int count = static_cast<int>(toys.size());
  for (int i = 0; i < count; ++i) {
    auto& card = featuredCard(templates.transform(), toys[i], i);
    card.setActive(false);
    control.bannerPfs.emplace_back(&card);
  }
  auto& native = nativeCard(templates.transform());
  native.setActive(false);
  control.bannerNativeMax = native;
  templates.gameObject().setActive(false);

  auto& dots = ui::makeRect("Dots", root.transform());
  dots.setAnchors({0.5f, 0}, {0.5f, 0});
  dots.setPivot({0.5f, 0});
  dots.setSizeDelta({400, 30});
  dots.setAnchoredPosition({0, 4});
  auto& row = dots.gameObject().addComponent<ui::HorizontalLayoutGroup>();
  row.spacing = 30;
  row.childAlignment = ui::TextAnchor::MiddleCenter;
  control.layoutGroup = row;
  for (int i = 0; i < count; ++i) {
    auto& dot = ui::makeImage("Dot", dots.transform(), pal.inkSoft.withAlpha(0.35f), eng::ui::shapes::circle());
    dot.raycastTarget = false;
    ui::rectOf(dot.gameObject()).setSizeDelta({14, 14});
    control.nodes.emplace_back(&dot.gameObject());
  }
  return control;
}

}  // namespace calmora
