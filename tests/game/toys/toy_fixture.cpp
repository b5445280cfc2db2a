// The fixture's bodies are compiled once here rather than in every toy's test file.
#include "tests/game/toys/toy_fixture.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace calmora::testing {

// Drives the headless game for the toy tests, from boot to the menu, into a toy and back, and
// turns scene objects and UI buttons into finger positions. The order is setUp, then start (or
// boot followed by openMenu), then open, since the later helpers work on the running app. Gestures
// are queued on the app's scripted input and then stepped through, so a tap or slide has been
// played out when its helper returns.
void ToyGame::setUp() { setUpBoot("calmora-toys-", 64); }

void ToyGame::tearDown() { tearDownBoot(); }

void ToyGame::start(double fill, eng::testing::ScreenSize screen) {
  boot(fill, screen);
  openMenu();
}

void ToyGame::boot(double fill, eng::testing::ScreenSize screen) {
  // Kept because openMenu and open decide from it whether there are ads to wait for.
  fill_ = fill;
  launch(instantAds(fill), eng::testing::HeadlessConfig{.localNow = "2024-03-01T10:00:00", .screen = screen},
         [](eng::Engine& e) {
           registerToys();
           BootOptions o;
           o.fastStart = true;
           bootGame(e, o);
         });
  addAdServices();
}

void ToyGame::openMenu() {
  // A failed ASSERT leaves only this function; start and the test that called it carry on.
  ASSERT_TRUE(app->runUntil([] { return hub() && hub()->isConnected; }, 600));
  rc()->configAds.TimeCheckforNextAd = 0;
  rc()->configAds.StartToyCount = 1000;  // no interstitial on the way into a toy
  rc()->configAds.HomeCount = 1000;      // nor on the way back
  rc()->configAds.fortuneCookiesOn = false;
  // At a fill of 0 no ad ever becomes ready, so waiting would run out its 600 frames and fail the
  // test.
  if (auto* m = eng::service<MediationController>(); m && fill_ > 0) {
    ASSERT_TRUE(app->runUntil([m] { return m->CheckInter() && m->CheckReward(); }, 600));
  }
  hub()->OpenAdsConplete();
  ASSERT_TRUE(app->runUntil([] { return menuShown(); }, 600));
  while (closeAd()) {
  }
}

eng::GameObject* ToyGame::open(const std::string& id) {
  launcher()->CreaScena(id);
  app->step(2);
  // The result of the wait is ignored: a toy that shows no banner within 60 frames still counts as
  // opened.
  if (fill_ > 0) {
    // The banner comes up a few frames into the toy.
    app->runUntil([this] {
      for (auto* b : app->world().findObjectsOfType<BannerAdView>())
        if (b->shown()) return true;
      return false;
    }, 60);
    script("banner-collapse");
  }
  return launcher()->scenaAttiva.get();
}

void ToyGame::back() {
  hub()->BackMenuFromToy();
  app->step(2);
}

eng::GameObject* ToyGame::find(const std::string& name) {
  eng::GameObject* root = toy();
  return root ? findIn(*root, name) : nullptr;
}

eng::GameObject* ToyGame::findIn(eng::GameObject& o, const std::string& name) {
  // An inactive object hides its whole subtree from the search. The walk is depth first, parent
  // before children, so the first match in child order wins when names repeat.
  if (!o.activeInHierarchy()) return nullptr;
  if (o.name() == name) return &o;
  for (int i = 0; i < o.transform().childCount(); ++i)
    if (auto* hit = findIn(o.transform().child(i)->gameObject(), name)) return hit;
  return nullptr;
}

eng::Vec2 ToyGame::onScreen(const eng::GameObject& o) {
  eng::Vec3 centre = o.transform().position();
  // The drawn bounds are preferred because an object's origin may lie away from what is seen;
  // without an enabled renderer the origin has to do.
  if (auto* r = o.getComponent<eng::Renderer>(); r && r->enabled()) centre = r->worldBounds().center;
  eng::Camera* cam = eng::Camera::main();
  if (!cam) return {};
  eng::Vec3 s = cam->worldToScreenPoint(centre);
  return {s.x, s.y};
}

void ToyGame::foldBanner() {
  auto banner = [this] {
    for (auto* b : app->world().findObjectsOfType<BannerAdView>(true))
      if (b->shown()) return b;
    return static_cast<BannerAdView*>(nullptr);
  };
  app->runUntil([&] { return banner() != nullptr; }, 120);
  // The click toggles, so it is sent only to an expanded banner; a folded one would open again.
  if (auto* b = banner(); b && b->expanded()) b->OnClickToggle();
  app->step(2);
}

void ToyGame::tapObject(const eng::GameObject& o) {
  int frames = app->input().tap(onScreen(o));
  app->step(frames + 1);
}

void ToyGame::slide(eng::Vec2 from, eng::Vec2 to, int frames) {
  int last = app->input().swipe(from, to, frames);
  app->step(last + 1);
}

namespace {

// A button's centre and half size in pixels, when its canvas can say.
std::optional<std::pair<eng::Vec2, eng::Vec2>> buttonPixels(eng::ui::Button& b) {
  auto* canvas = b.gameObject().getComponentInParent<eng::ui::Canvas>();
  eng::CameraMath math;
  if (!canvas || !canvas->rootCanvas()->eventMath(math)) return std::nullopt;
  const auto& rect = eng::ui::rectOf(b.gameObject());
  const eng::Vec3 at = math.worldToScreenPoint(rect.worldCenter());
  // The rect is in canvas units: 200 wide at a scale of 1.5 is 300 pixels, a half width of 150.
  const float scale = canvas->rootCanvas()->scaleFactor();
  return std::pair{eng::Vec2{at.x, at.y}, eng::Vec2{rect.rect().width * scale / 2, rect.rect().height * scale / 2}};
}

}  // namespace

bool ToyGame::tapButton(const std::string& name) {
  for (auto* b : app->world().findObjectsOfType<eng::ui::Button>()) {
    if (b->gameObject().name() != name || !b->isInteractable() || !b->gameObject().activeInHierarchy()) continue;
    auto px = buttonPixels(*b);
    // The first active, interactable match decides: if it cannot be placed on screen, later
    // buttons of the same name are not tried.
    if (!px) return false;
    int frames = app->input().tap(px->first);
    app->step(frames + 1);
    // True means the tap was sent to the button's centre, not that the button took it; whatever
    // lies on top may have.
    return true;
  }
  return false;
}

bool ToyGame::overButton(eng::Vec2 p) {
  for (auto* b : app->world().findObjectsOfType<eng::ui::Button>()) {
    if (!b->isInteractable() || !b->gameObject().activeInHierarchy()) continue;
    // A button without a pixel box covers nothing. With a centre at x 500 and a half width of 100,
    // x counts as over it between 392 and 608, margin included.
    auto px = buttonPixels(*b);
    // A few pixels of margin: a slide's path is checked only at its ends.
    if (px && std::fabs(p.x - px->first.x) < px->second.x + 8 && std::fabs(p.y - px->first.y) < px->second.y + 8) return true;
  }
  return false;
}

std::vector<AnalyticsEvent> ToyGame::events(const std::string& name) {
  std::vector<AnalyticsEvent> out;
  for (const auto& e : AnalyticsRecorder::instance().events())
    if (e.name == name) out.push_back(e);
  return out;
}

}  // namespace calmora::testing
