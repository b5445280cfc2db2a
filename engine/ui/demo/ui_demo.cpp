/*
 * Builds a sample screen in code: a canvas with a background, a column of sections and a popup
 * over them. buildUiDemo makes the canvas and the status text first, then passes that text to one
 * builder per section, whose listeners report through say. The column's layout group sizes the
 * sections by their LayoutElements. Afterwards three small components run each frame, for the
 * canvas match, the breathing ring and the popup's fade. PopupControl links two builders: a button
 * from buildControls opens it, and buildPopup gives it its group and the buttons that close it.
 */
#include "engine/ui/demo/ui_demo.h"

#include "engine/core/log.h"
#include "engine/core/text_format.h"
#include "engine/render/components/screen.h"
#include "engine/scene/world.h"
#include "engine/time/time_state.h"
#include "engine/ui/box_layout_group.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/soft_shadow.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/demo/demo_look.h"
#include "engine/ui/widgets.h"

#include <array>
#include <cmath>
#include <string>

namespace eng::ui {
namespace {

namespace th = demo_look;

// Tall screens scale with the width, wide ones with the height.
struct AdaptiveMatch : Component {
  ENG_COMPONENT(AdaptiveMatch)
 public:
  // Runs every frame so that the match follows a resized window or a turned screen. It acts on the
  // scaler of its own object and does nothing without one.
  void update() override {
    if (auto* s = getComponent<CanvasScaler>())
      s->setMatchWidthOrHeight(CanvasScaler::matchForShape(static_cast<float>(Screen::width()), static_cast<float>(Screen::height())));
  }
};

// Sweeps a radial fill round and round, like a calm breathing timer.
struct Breathe : Component {
  ENG_COMPONENT(Breathe)
 public:
  Ref<Image> ring;
  Ref<Text> label;
  float period = 8;
  void update() override {
    t_ += Time::deltaTime();
    // Progress through the current cycle, from 0 to just under 1: at 10 s with a period of 8 it is
    // 2 / 8 = 0.25. The ring fills over the whole cycle and drops to empty at the wrap, while the
    // words change half way, at 4 s. period must not be 0, since fmod would then give NaN.
    float f = std::fmod(t_, period) / period;
    if (Image* r = ring.get()) r->setFillAmount(f);
    if (Text* l = label.get()) l->setText(f < 0.5f ? "breathe in" : "breathe out");
  }

 private:
  float t_ = 0;
};

// Opens and closes the popup: its group fades and blocks the screen behind it while open.
struct PopupControl : Component {
  ENG_COMPONENT(PopupControl)
 public:
  Ref<CanvasGroup> group;
  // open and close only set the goal; update moves the alpha there over the following frames, so a
  // call in the middle of a fade just turns it round.
  void open() { target_ = 1; }
  void close() { target_ = 0; }
  void update() override {
    CanvasGroup* g = group.get();
    // The component exists before buildPopup assigns the group, and the group may also be gone
    // later.
    if (!g) return;
    // Closes a share of the remaining gap each frame: at 60 frames a second the share is 12 / 60 =
    // 0.2, so opening goes 0, 0.2, 0.36 and so on. The cap of 1 makes a frame longer than 1/12 s
    // land on the goal instead of overshooting it. Unscaled time keeps the fade moving when game
    // time is slowed or stopped.
    float a = g->alpha() + (target_ - g->alpha()) * std::min(1.0f, Time::unscaledDeltaTime() * 12);
    // The steps shrink without ever quite arriving, so the last hundredth is skipped; at 60 frames
    // a second that happens after 21 frames.
    if (std::fabs(a - target_) < 0.01f) a = target_;
    g->setAlpha(a);
    // The flags follow the goal and not the alpha: a closing popup lets touches through at once,
    // while it is still fading. They are rewritten every frame, so values set from elsewhere do
    // not last.
    g->blocksRaycasts = target_ > 0.5f;
    g->interactable = target_ > 0.5f;
  }

 private:
  float target_ = 0;
};

// Shows what happened in the status line, and logs it so scripts can check it.
void say(Text* status, const std::string& text) {
  // status is used unchecked and must not be null.
  status->setText(text);
  log::info("UI demo: {}", text);
}

Text& status(Transform& parent) {
  Text& t = makeLabel("Status", parent, "Tap anything: it answers here", th::fonts().caption, th::palette().inkSoft,
                      TextAnchor::MiddleCenter);
  return t;
}

RectTransform& fixedHeight(RectTransform& rt, float h) {
  // The height takes effect through the parent's layout group, which must control its children's
  // heights; without that the rectangle keeps its own size. Each call adds another LayoutElement,
  // so call it once per object.
  auto& le = rt.gameObject().addComponent<LayoutElement>();
  le.preferredHeight = h;
  return rt;
}

// Each name also goes into object names ("Toy Koi", "Star Koi") and status messages. buildGrid
// shows its first byte as the icon's letter, so a name must start with an ASCII character.
constexpr std::array<const char*, 12> kToys = {"Bubbles", "Sand", "Slime", "Chimes", "Rain", "Koi",
                                               "Lanterns", "Pop-it", "Clouds", "Tea", "Marbles", "Stars"};

Color pastel(int i) {
  const auto& p = th::palette();
  const Color c[5] = {p.mint, p.sky, p.lavender, p.peach, p.butter};
  // Five colours repeat in order, so tile 5 is mint again like tile 0. i must not be negative, as
  // the remainder would then index before the array.
  return c[i % 5];
}

void buildCarousel(Transform& column, Text& statusText) {
  RectTransform& frame = makeRect("Feature", column);
  fixedHeight(frame, 340);
  ScrollParts s = makeScrollView("Carousel", frame.transform(), false);
  s.view.getComponent<RectTransform>()->stretchToParent();
  s.view.movement = ScrollView::Movement::Elastic;
  // The row does not control child sizes, so each card keeps the size set below. A card's 300 plus
  // the padding of 10 above and 30 below fills the frame's height of 340.
  auto& row = s.content.gameObject().addComponent<HorizontalLayoutGroup>();
  row.spacing = 28;
  row.padding = {0, 0, 10, 30};
  row.childAlignment = TextAnchor::MiddleLeft;
  // Widens the content to the row's preferred width, which gives the view something to scroll:
  // three cards of 980 and two gaps of 28 make 2996 units.
  auto& fit = s.content.gameObject().addComponent<ContentSizeFitter>();
  fit.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  const char* titles[3] = {"Rainy window", "Zen garden", "Night lanterns"};
  const char* lines[3] = {"Draw on fogged glass", "Rake slow circles", "Let them drift up"};
  const Color colors[3] = {th::palette().sky, th::palette().mint, th::palette().lavender};
  for (int i = 0; i < 3; ++i) {
    Image& card = makePanel(std::string("Card ") + titles[i], s.content.transform(), colors[i], th::metrics().radius, th::shadow());
    card.rectTransform()->setSizeDelta({980, 300});
    auto& b = card.gameObject().addComponent<Button>();
    b.colors = th::buttonColors();
    b.transition = Selectable::Transition::ColorTint;
    std::string title = titles[i];
    // The listener outlives this function, so it holds a pointer to the status text and its own
    // copy of the title.
    Text* st = &statusText;
    b.onClick.addListener([st, title] { say(st, "Open: " + title); });
    Image& art = makeImage("Art", card.transform(), Color{1, 1, 1, 0.55f}, th::circle());
    // Keeps the decoration out of hit testing, so that a press on it lands on the card, which
    // carries the button.
    art.raycastTarget = false;
    placeAt(*art.rectTransform(), {1, 0.5f}, {-60, 0}, {210, 210});
    Image& dot = makeImage("Dot", art.transform(), Color{1, 1, 1, 0.85f}, th::circle());
    dot.raycastTarget = false;
    placeAt(*dot.rectTransform(), {0.5f, 0.5f}, {0, 0}, {90, 90});
    Text& t = makeLabel("Title", card.transform(), titles[i], th::fonts().title, th::palette().ink,
                        TextAnchor::LowerLeft);
    placeAt(*t.rectTransform(), {0, 0.5f}, {56, 10}, {600, 80});
    // Title and line share an anchor at the card's mid height. The title's pivot is on its lower
    // edge and the line's on its upper edge, so the offsets of 10 and -10 leave 20 units between
    // them whatever their heights.
    t.rectTransform()->setPivot({0, 0});
    Text& l = makeLabel("Line", card.transform(), lines[i], th::fonts().body, th::palette().inkSoft,
                        TextAnchor::UpperLeft);
    placeAt(*l.rectTransform(), {0, 0.5f}, {56, -10}, {600, 60});
    l.rectTransform()->setPivot({0, 1});
  }
}

void buildTabs(Transform& column, Text& statusText) {
  RectTransform& bar = makeRect("Tabs", column);
  fixedHeight(bar, 112);
  auto& h = bar.gameObject().addComponent<HorizontalLayoutGroup>();
  h.spacing = 24;
  // Controlling and expanding both axes makes the tabs fill the bar in equal shares, whatever size
  // makeButton gave them: in a bar 992 wide, (992 - 24) / 2 = 484 each.
  h.childControlWidth = h.childControlHeight = true;
  h.childForceExpandWidth = h.childForceExpandHeight = true;
  Button& all = makeButton("Tab All", bar.transform(), "All toys", th::button(th::ButtonStyle::Primary));
  Button& fav = makeButton("Tab Favourites", bar.transform(), "Favourites", th::button(th::ButtonStyle::Quiet));
  Image* allBg = all.getComponent<Image>();
  Image* favBg = fav.getComponent<Image>();
  Text* allText = all.getComponentInChildren<Text>();
  Text* favText = fav.getComponentInChildren<Text>();
  // Recolours both tabs on every choice, so exactly one has the primary look. It captures the four
  // pointers by value because the listeners keep copies of it after this function returns. The
  // buttons are created in the colours of select(true), so no first call is needed.
  auto select = [=](bool first) {
    allBg->setColor(th::buttonFill(first ? th::ButtonStyle::Primary : th::ButtonStyle::Quiet));
    favBg->setColor(th::buttonFill(first ? th::ButtonStyle::Quiet : th::ButtonStyle::Primary));
    allText->setColor(th::buttonInk(first ? th::ButtonStyle::Primary : th::ButtonStyle::Quiet));
    favText->setColor(th::buttonInk(first ? th::ButtonStyle::Quiet : th::ButtonStyle::Primary));
  };
  Text* st = &statusText;
  all.onClick.addListener([=] {
    select(true);
    say(st, "All toys");
  });
  fav.onClick.addListener([=] {
    select(false);
    say(st, "Favourites");
  });
}

void buildGrid(Transform& column, Text& statusText) {
  Image& well = makePanel("Catalogue", column, th::palette().surface, th::metrics().radius, th::shadow());
  auto& le = well.gameObject().addComponent<LayoutElement>();
  // The catalogue takes the height the other sections leave over. On a canvas 1920 units tall the
  // column needs 1756 with padding, gaps and the 600 below, so the remaining 164 make it 764 tall.
  le.flexibleHeight = 1;
  le.preferredHeight = 600;
  ScrollParts s = makeScrollView("Toy Grid", well.transform(), true);
  s.view.getComponent<RectTransform>()->stretchToParent(8);
  auto& grid = s.content.gameObject().addComponent<GridLayoutGroup>();
  grid.cellSize = {290, 330};
  grid.spacing = {30, 30};
  grid.padding = {36, 36, 36, 36};
  grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid.constraintCount = 3;
  grid.childAlignment = TextAnchor::UpperCenter;
  // Makes the content as tall as its rows: 12 tiles in 3 columns are 4 rows, so 4 * 330 + 3 * 30 +
  // 2 * 36 = 1482 units to scroll through.
  auto& fit = s.content.gameObject().addComponent<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  for (int i = 0; i < static_cast<int>(kToys.size()); ++i) {
    std::string name = kToys[static_cast<std::size_t>(i)];
    Image& tile = makePanel("Toy " + name, s.content.transform(), pastel(i), th::metrics().radiusSmall);
    auto& b = tile.gameObject().addComponent<Button>();
    b.colors = th::buttonColors();
    b.transition = Selectable::Transition::TintAndScale;
    Text* st = &statusText;
    b.onClick.addListener([st, name] { say(st, "Play: " + name); });
    Image& icon = makeImage("Icon", tile.transform(), Color{1, 1, 1, 0.7f}, th::circle());
    icon.raycastTarget = false;
    placeAt(*icon.rectTransform(), {0.5f, 1}, {0, -40}, {170, 170});
    Text& letter = makeLabel("Letter", icon.transform(), name.substr(0, 1), th::fonts().display, th::palette().ink,
                             TextAnchor::MiddleCenter);
    letter.rectTransform()->stretchToParent();
    Text& label = makeLabel("Name", tile.transform(), name, th::fonts().body, th::palette().ink,
                            TextAnchor::MiddleCenter);
    placeAt(*label.rectTransform(), {0.5f, 0}, {0, 26}, {270, 60});
    // Every fourth star from the second starts on: Sand, Koi and Tea. The listener is added after
    // the toggle has its state, so these do not report "Saved" at startup.
    Toggle& star = makeToggle("Star " + name, tile.transform(), th::toggle(), i % 4 == 1);
    placeAt(*star.getComponent<RectTransform>(), {1, 1}, {-14, -14}, {84, 50});
    star.onValueChanged.addListener([st, name](bool on) { say(st, (on ? "Saved: " : "Removed: ") + name); });
  }
}

void buildControls(Transform& column, Text& statusText, PopupControl& popup) {
  Image& card = makePanel("Controls", column, th::palette().surface, th::metrics().radius, th::shadow());
  fixedHeight(*card.rectTransform(), 250);
  auto& h = card.gameObject().addComponent<HorizontalLayoutGroup>();
  h.padding = {40, 40, 30, 30};
  h.spacing = 40;
  h.childAlignment = TextAnchor::MiddleLeft;
  // A breathing ring: a radial fill over a soft track.
  Image& track = makeImage("Ring Track", card.transform(), th::palette().surfaceAlt, th::circle());
  // The row leaves its children's sizes alone, so the track and the right-hand block each set
  // their own. The block's 190 plus the padding of 30 above and below makes the card's 250.
  track.rectTransform()->setSizeDelta({180, 180});
  Image& ring = makeImage("Ring", track.transform(), th::palette().mint, th::circle());
  ring.type = Image::Type::Filled;
  ring.fillMethod = Image::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.rectTransform()->stretchToParent();
  // A disc in the card's own colour, inset by 26, turns the filled disc into a ring 26 thick. It
  // has to come after the ring among the track's children to be drawn over it.
  Image& hole = makeImage("Hole", track.transform(), th::palette().surface, th::circle());
  hole.rectTransform()->stretchToParent(26);
  Text& breath = makeLabel("Breath", hole.transform(), "", th::fonts().caption, th::palette().inkSoft,
                           TextAnchor::MiddleCenter);
  breath.rectTransform()->stretchToParent();
  // The text starts empty and is written by Breathe's first update. Best fit lets its size vary
  // from 14 to 24 to stay inside the hole, 180 - 2 * 26 = 128 units across.
  breath.setBestFit(true, 14, 24);
  auto& br = card.gameObject().addComponent<Breathe>();
  br.ring = &ring;
  br.label = &breath;

  RectTransform& right = makeRect("Right", card.transform());
  right.setSizeDelta({700, 190});
  auto& v = right.gameObject().addComponent<VerticalLayoutGroup>();
  v.spacing = 18;
  // Only widths are controlled here: the children stretch to the block's width, while their
  // heights come from their own rectangles, such as the 44 and 80 set below.
  v.childControlWidth = true;
  v.childForceExpandWidth = true;
  Text& calm = makeLabel("Calm Label", right.transform(), "Calm 40%", th::fonts().body, th::palette().ink);
  calm.rectTransform()->setSizeDelta({700, 44});
  // The label above spells out 40% by hand because the listener is added only after the slider has
  // its start value; change the two together. With whole numbers the cast to int in the listener
  // loses nothing.
  Slider& slider = makeSlider("Calm", right.transform(), th::slider(), 0, 100, 40);
  slider.setWholeNumbers(true);
  Text* cl = &calm;
  slider.onValueChanged.addListener([cl](float value) { cl->setText("Calm " + std::to_string(static_cast<int>(value)) + "%"); });
  RectTransform& row = makeRect("Row", right.transform());
  row.setSizeDelta({700, 80});
  auto& rh = row.gameObject().addComponent<HorizontalLayoutGroup>();
  rh.spacing = 24;
  rh.childAlignment = TextAnchor::MiddleLeft;
  Toggle& sound = makeToggle("Sound", row.transform(), th::toggle(), true);
  Text* st = &statusText;
  sound.onValueChanged.addListener([st](bool on) { say(st, on ? "Sound on" : "Sound off"); });
  Text& sl = makeLabel("Sound Label", row.transform(), "Sound", th::fonts().body, th::palette().ink);
  sl.rectTransform()->setSizeDelta({140, 60});
  Button& surprise = makeButton("Surprise", row.transform(), "Surprise me", th::button(th::ButtonStyle::Soft));
  surprise.getComponent<RectTransform>()->setSizeDelta({330, 84});
  PopupControl* pc = &popup;
  surprise.onClick.addListener([pc] { pc->open(); });
}

void buildPopup(Transform& canvas, Text& statusText, PopupControl& control) {
  RectTransform& root = makeRect("Popup", canvas);
  root.stretchToParent();
  auto& g = root.gameObject().addComponent<CanvasGroup>();
  // Starts closed straight away, without waiting for PopupControl's first update: invisible, and
  // letting touches through to the screen below.
  g.setAlpha(0);
  g.blocksRaycasts = false;
  control.group = &g;
  // Dims and blocks everything behind it.
  Image& dim = makeImage("Dim", root.transform(), Color{0.24f, 0.2f, 0.18f, 0.35f});
  dim.rectTransform()->stretchToParent();
  // Made after the dimmer so that it lies on top of it. The dimmer has no listener, so a tap
  // beside the card does nothing and only the two buttons close the popup.
  Image& card = makePanel("Popup Card", root.transform(), th::palette().surface, th::metrics().radius, th::shadow());
  placeAt(*card.rectTransform(), {0.5f, 0.5f}, {0, 40}, {820, 620});
  auto& v = card.gameObject().addComponent<VerticalLayoutGroup>();
  v.padding = {56, 56, 56, 56};
  v.spacing = 28;
  v.childControlWidth = v.childControlHeight = true;
  v.childForceExpandWidth = true;
  v.childAlignment = TextAnchor::UpperCenter;
  Image& icon = makeImage("Icon", card.transform(), th::palette().peach, th::circle());
  // The group stretches the icon to the card's inner width, 820 - 2 * 56 = 708, at a height of
  // 160; keeping the aspect leaves the circle round.
  icon.preserveAspect = true;
  fixedHeight(*icon.rectTransform(), 160);
  Text& title = makeLabel("Title", card.transform(), "Try the koi pond?", th::fonts().title, th::palette().ink,
                          TextAnchor::MiddleCenter);
  fixedHeight(*title.rectTransform(), 70);
  Text& body = makeLabel("Body", card.transform(), "Fish glide under floating petals. Touch the water and watch them follow.",
                         th::fonts().body, th::palette().inkSoft, TextAnchor::UpperCenter);
  fixedHeight(*body.rectTransform(), 96);
  RectTransform& buttons = makeRect("Buttons", card.transform());
  fixedHeight(buttons, th::metrics().buttonHeight);
  auto& h = buttons.gameObject().addComponent<HorizontalLayoutGroup>();
  h.spacing = 24;
  h.childControlWidth = h.childControlHeight = true;
  h.childForceExpandWidth = h.childForceExpandHeight = true;
  Button& later = makeButton("Popup Later", buttons.transform(), "Later", th::button(th::ButtonStyle::Quiet));
  Button& play = makeButton("Popup Play", buttons.transform(), "Play", th::button(th::ButtonStyle::Primary));
  PopupControl* pc = &control;
  Text* st = &statusText;
  later.onClick.addListener([pc] { pc->close(); });
  play.onClick.addListener([pc, st] {
    pc->close();
    say(st, "Play: Koi");
  });
}

}  // namespace

void buildUiDemo(GameObject& root) {
  Canvas& canvas = makeCanvas("UI Demo Canvas", CanvasOptions{}, &root.transform());
  // The first update is run by hand so that the match already fits the screen while the rest is
  // built.
  canvas.gameObject().addComponent<AdaptiveMatch>().update();
  Image& bg = makeImage("Background", canvas.transform(), th::palette().background);
  bg.rectTransform()->stretchToParent();
  bg.raycastTarget = false;
  // Two soft blobs of colour behind everything.
  Image& blobA = makeImage("Blob A", bg.transform(), th::palette().peach.withAlpha(0.45f), th::circle());
  placeAt(*blobA.rectTransform(), {0, 1}, {-260, 200}, {900, 900});
  // With the pivot at its top left corner, the blob reaches 260 units past the left edge and 200
  // past the top, leaving 640 x 700 of it on the canvas.
  blobA.rectTransform()->setPivot({0, 1});
  blobA.raycastTarget = false;
  Image& blobB = makeImage("Blob B", bg.transform(), th::palette().sky.withAlpha(0.4f), th::circle());
  placeAt(*blobB.rectTransform(), {1, 0}, {300, -300}, {1000, 1000});
  blobB.raycastTarget = false;

  // A phone-wide column, centred on wide windows.
  RectTransform& column = makeRect("Column", canvas.transform());
  // Both horizontal anchors sit at the middle, so the width is the fixed 1080 and the spare space
  // splits evenly: 420 on each side of a canvas 1920 wide. The vertical anchors span the canvas,
  // so a size delta of 0 means its full height.
  column.setAnchors({0.5f, 0}, {0.5f, 1});
  column.setSizeDelta({th::metrics().columnWidth, 0});
  auto& v = column.gameObject().addComponent<VerticalLayoutGroup>();
  v.padding = {44, 44, 70, 44};
  v.spacing = 30;
  v.childControlWidth = v.childControlHeight = true;
  v.childForceExpandWidth = true;

  RectTransform& header = makeRect("Header", column.transform());
  // The header has no layout group: title and subtitle both cover all of it and are kept apart
  // only by their upper and lower alignment.
  fixedHeight(header, 150);
  Text& title = makeLabel("Title", header.transform(), "Calmora", th::fonts().display, th::palette().ink,
                          TextAnchor::UpperLeft);
  title.rectTransform()->stretchToParent();
  Text& subtitle = makeLabel("Subtitle", header.transform(), "Little toys for slow moments", th::fonts().body,
                             th::palette().inkSoft, TextAnchor::LowerLeft);
  subtitle.rectTransform()->stretchToParent();
  Button& settings = makeButton("Settings", header.transform(), "i", th::button(th::ButtonStyle::Soft));
  placeAt(*settings.getComponent<RectTransform>(), {1, 0.5f}, {0, 0}, {112, 112});

  RectTransform& statusRow = makeRect("Status Row", column.transform());
  fixedHeight(statusRow, 40);
  // Created before the sections because their listeners need its address.
  Text& statusText = status(statusRow.transform());
  statusText.rectTransform()->stretchToParent();
  statusRow.transform().setAsLastSibling();

  buildCarousel(column.transform(), statusText);
  buildTabs(column.transform(), statusText);
  buildGrid(column.transform(), statusText);
  // Sits on the canvas object rather than on the popup, so buildControls can wire its button to it
  // before the popup is built.
  auto& popup = canvas.gameObject().addComponent<PopupControl>();
  buildControls(column.transform(), statusText, popup);
  // The sections were added behind the status row, so it moves to the end again to show at the
  // bottom of the column.
  statusRow.transform().setAsLastSibling();
  // A child of the canvas and not of the column, so no layout group moves it, and made last so
  // that it covers everything else.
  buildPopup(canvas.transform(), statusText, popup);
  Text* st = &statusText;
  settings.onClick.addListener([st] { say(st, "Settings"); });
  // Without a current world the count is logged as 0.
  log::info("UI demo: {} objects", World::current() ? World::current()->objectCount() : 0);
}

}  // namespace eng::ui
