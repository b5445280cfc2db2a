// The rules every toy keeps, checked for every built toy of the registry: a new toy is covered
// by adding its def. One game per toy, visited several times:
//   - it opens and names the figures of its def;
//   - an idle frame allocates nothing;
//   - fingers on it while a popup pauses it change no figure, nor do taps on a popup over it;
//   - going back leaves nothing behind (time scale, gravity, ambient light, multi-touch,
//     sounds, objects);
//   - its play script runs and every `expect` of it holds.
#include "engine/audio/components/audio_source.h"
#include "engine/input/input.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/render_system.h"
#include "engine/time/time_state.h"
#include "game/app/play/toy_play.h"
#include "game/input/toy_touch.h"
#include "tests/game/toys/toy_fixture.h"
#include "tests/support/heap_watch.h"
#include "tests/support/source_dir.h"

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace calmora::testing {
namespace {

std::vector<std::string> builtToys() {
  std::vector<std::string> ids;
  for (const ToyDef& d : toyDefs())
    if (d.build) ids.emplace_back(d.id);
  return ids;
}

// What a toy may change while it runs and must leave as it found it.
struct Leftovers {
  float timeScale = 1;
  eng::Vec2 gravity2d;
  eng::Vec3 gravity3d;
  eng::AmbientLight ambient;
  bool multiTouch = true;
  int playing = 0;  // audio sources playing
  size_t objects = 0;

  static Leftovers now(eng::World& world) {
    Leftovers l;
    l.timeScale = eng::Time::timeScale();
    l.gravity2d = eng::Physics2D::gravity();
    l.gravity3d = eng::Physics::gravity();
    if (auto* rs = eng::RenderSystem::current()) l.ambient = rs->ambient;
    l.multiTouch = eng::Input::multiTouchEnabled();
    for (auto* s : world.findObjectsOfType<eng::AudioSource>())
      if (s->isPlaying()) ++l.playing;
    l.objects = world.objectCount();
    return l;
  }
};

void expectSame(const Leftovers& before, const Leftovers& after) {
  EXPECT_EQ(after.timeScale, before.timeScale) << "time scale";
  EXPECT_EQ(after.gravity2d.x, before.gravity2d.x) << "2D gravity";
  EXPECT_EQ(after.gravity2d.y, before.gravity2d.y) << "2D gravity";
  EXPECT_EQ(after.gravity3d.x, before.gravity3d.x) << "3D gravity";
  EXPECT_EQ(after.gravity3d.y, before.gravity3d.y) << "3D gravity";
  EXPECT_EQ(after.gravity3d.z, before.gravity3d.z) << "3D gravity";
  EXPECT_EQ(after.ambient.intensity, before.ambient.intensity) << "ambient light";
  EXPECT_EQ(after.ambient.sky.r, before.ambient.sky.r) << "ambient light";
  EXPECT_EQ(after.ambient.ground.r, before.ambient.ground.r) << "ambient light";
  EXPECT_EQ(after.multiTouch, before.multiTouch) << "multi-touch";
  EXPECT_EQ(after.playing, before.playing) << "sounds still playing";
  EXPECT_EQ(after.objects, before.objects) << "objects left in the world";
}

class ToyContract : public ::testing::TestWithParam<std::string>, public ToyGame {
 protected:
  void SetUp() override {
    setUp();
    start();
  }
  void TearDown() override { tearDown(); }

  // Where the fingers go: every object of the toy a finger can take (a ToyTouch, a collider)
  // that the camera shows, and a few points spread over the screen for toys that read fingers
  // themselves.
  std::vector<eng::Vec2> targets() {
    std::vector<eng::Vec2> out;
    const float w = static_cast<float>(app->engine().width()), h = static_cast<float>(app->engine().height());
    for (auto* t : app->world().findObjectsOfType<ToyTouch>())
      if (t->gameObject().activeInHierarchy()) out.push_back(onScreen(t->gameObject()));
    for (auto* c : app->world().findObjectsOfType<eng::Collider>())
      if (c->enabled() && c->gameObject().activeInHierarchy()) out.push_back(onScreen(c->gameObject()));
    for (float y : {0.3f, 0.5f, 0.7f})
      for (float x : {0.3f, 0.5f, 0.7f}) out.push_back({x * w, y * h});
    std::vector<eng::Vec2> inside;
    for (eng::Vec2 p : out)
      if (p.x > 0 && p.y > 0 && p.x < w && p.y < h) inside.push_back(p);
    return inside;
  }

  // Taps, slides and a two-finger hold over the targets.
  void play(const std::vector<eng::Vec2>& at) {
    for (size_t i = 0; i < at.size(); ++i) {
      tapObjectAt(at[i]);
      slide(at[i], at[(i + 1) % at.size()], 8);
    }
    if (at.size() >= 2) {
      app->input().touchDown(0, at[0]);
      app->input().touchDown(1, at[1]);
      app->step(20);
      app->input().touchMove(0, at[1]);
      app->input().touchMove(1, at[0]);
      app->step(20);
      app->input().touchUp(0);
      app->input().touchUp(1);
      app->step(2);
    }
  }
  void tapObjectAt(eng::Vec2 p) {
    int frames = app->input().tap(p);
    app->step(frames + 1);
  }
};

// Toys whose repeated action is one clip at one pitch by design: the cups' swish, the kernels'
// clink, the fish food's sprinkle, the flips' toss and the cube's switch play unvaried.
const std::set<std::string> kSameSoundByDesign = {"SWAPCUP", "POPCORN", "AQUARIUM", "BOTTLEFLIP", "FIDCUBE"};

TEST_P(ToyContract, KeepsTheRulesOfEveryToy) {
  const std::string id = GetParam();
  const ToyDef* def = findToyDef(id);
  ASSERT_NE(def, nullptr);
  const Leftovers menu = Leftovers::now(app->world());

  // It opens, with its figures named.
  ASSERT_NE(open(id), nullptr) << id << " does not open";
  for (const std::string& name : def->figures)
    EXPECT_TRUE(figures().contains(name)) << "figure '" << name << "' is not in state.toy " << figures();

  {
    SCOPED_TRACE("an idle frame allocates nothing");
    app->step(120);  // past the toy's start-up and the meter's first drain
    HeapWatch watch;
    app->step(60);
    EXPECT_EQ(watch.allocations(), 0);
  }

  const std::vector<eng::Vec2> at = targets();
  ASSERT_FALSE(at.empty());
  {
    SCOPED_TRACE("fingers while paused change no figure");
    hub()->isGamePause = true;
    const auto before = figures();
    play(at);
    app->step(30);
    EXPECT_EQ(figures(), before);
    hub()->isGamePause = false;
  }

  {
    SCOPED_TRACE("a popup on top takes every finger, the one that closes it too");
    hub()->ShowPopupContinue();
    app->step(30);
    const auto before = figures();
    std::vector<eng::Vec2> offButtons;  // a tap on the popup's own buttons would answer it
    for (eng::Vec2 p : at)
      if (!overButton(p)) offButtons.push_back(p);
    play(offButtons);
    ASSERT_TRUE(tapButton("BtnContinue"));
    ASSERT_TRUE(watchVideo());
    EXPECT_FALSE(hub()->isGamePause);
    EXPECT_EQ(figures(), before);
  }

  {
    SCOPED_TRACE("a popup falls over a toy being played: its loops fall silent until it closes");
    for (eng::Vec2 p : at) {
      app->input().touchDown(0, p);
      app->step(10);
      app->input().touchMove(0, p + eng::Vec2{40, -60});
      app->step(10);
      hub()->isGamePause = true;
      app->step(10);
      int loud = 0;
      for (auto* s : app->world().findObjectsOfType<eng::AudioSource>())
        if (s->loop && s->isPlaying() && s->volume > 0 && s->gameObject().activeInHierarchy()) ++loud;
      EXPECT_EQ(loud, 0) << "looping sounds while paused, finger at " << p.x << "," << p.y;
      app->input().touchUp(0);
      app->step(2);
      hub()->isGamePause = false;
      app->step(5);
    }
  }

  {
    SCOPED_TRACE("back leaves nothing behind");
    play(at);  // whatever the toy changes while it is played
    back();
    app->step(3);
    EXPECT_EQ(toy(), nullptr);
    // The toy's template stays built for the next visit: objects are counted from here on.
    const Leftovers first = Leftovers::now(app->world());
    Leftovers expected = menu;
    expected.objects = first.objects;
    expectSame(expected, first);
    ASSERT_NE(open(id), nullptr);
    play(targets());
    back();
    app->step(3);
    expectSame(first, Leftovers::now(app->world()));
  }

  {
    SCOPED_TRACE("its play script runs and its expectations hold");
    std::ifstream in(sourcePath("scripts/toys/" + def->scriptName()));
    ASSERT_TRUE(in) << def->scriptName();
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("\nexpect "), std::string::npos) << "the script checks nothing";
    // Meanwhile, what it plays: a repeated action sounds a new pitch or another clip each time.
    std::vector<std::pair<const eng::audio::AudioClip*, float>> played;
    ToyPlay& toyPlay = ToyPlay::of(app->context());
    toyPlay.watchSfx([&](const eng::audio::ClipPtr& clip, float pitch, bool loop) {
      if (!loop) played.emplace_back(clip.get(), pitch);
    });
    auto r = app->runScript(text.str(), def->scriptName());
    toyPlay.watchSfx(nullptr);
    EXPECT_EQ(r.exitCode, 0) << r.message;
    int twice = 0;
    std::string which;
    for (std::size_t i = 1; i < played.size(); ++i) {
      if (played[i] != played[i - 1]) continue;
      ++twice;
      which = played[i].first->name();
    }
    if (!kSameSoundByDesign.contains(id)) {
      EXPECT_EQ(twice, 0) << "the same clip at the same pitch twice in a row (" << which << ") of "
                          << played.size() << " sounds";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, ToyContract, ::testing::ValuesIn(builtToys()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace calmora::testing
