/*
 * Plays the registered sound recipes one after another, round and round, with the name and place
 * in the list on screen and a ball that swells at each start. buildSoundsDemo() sets up the scene,
 * makes all the clips up front, writes them out with a table of measurements if a folder is given,
 * and starts the first. From then on the player's update() counts down the wait and calls next().
 * infos and clips are parallel lists read with one index, so they must keep the same length and
 * order.
 */
#include "engine/runtime/demo/sounds_demo.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/audio/clip_measures.h"
#include "engine/audio/components/audio_source.h"
#include "engine/audio/synth/recipe_registry.h"
#include "engine/audio/wav.h"
#include "engine/core/log.h"
#include "engine/loop/context.h"
#include "engine/render/components/camera.h"
#include "engine/render/components/light.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/text_mesh.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/game_object.h"
#include "engine/scene/world.h"

namespace eng {
namespace {

// Steps through the catalogue: plays a clip, waits for its end (loops: a few seconds), moves on.
struct SoundPlayer : Component {
  ENG_COMPONENT(SoundPlayer)
 public:
  SoundsDemoOptions options;
  // The builder sets these before the first next(), which uses the source and both texts without
  // testing them.
  AudioSource* source = nullptr;
  TextMesh* name = nullptr;
  TextMesh* counter = nullptr;
  Transform* pulse = nullptr;
  std::vector<audio::synth::RecipeInfo> infos;
  std::vector<audio::ClipPtr> clips;
  // Starts at -1 so that the first next() lands on clip 0.
  int index = -1;
  float wait = 0.3f;
  float sinceStart = 0;

  void next() {
    // Also keeps the modulo below from dividing by zero when no recipe is registered.
    if (clips.empty()) return;
    index = (index + 1) % static_cast<int>(clips.size());
    const auto& clip = clips[static_cast<std::size_t>(index)];
    // A loop is still playing when its time is up, so it has to be stopped before the source gets
    // another clip.
    source->Stop();
    source->clip = clip;
    const auto& info = infos[static_cast<std::size_t>(index)];
    source->loop = info.loop;
    source->Play();
    name->text = std::string(info.name);
    counter->text = fmt::format("{} / {}{}", index + 1, clips.size(), info.loop ? "  (loop)" : "");
    // A missing clip counts as 0 seconds long, so the player moves on after the gap alone.
    float len = clip ? static_cast<float>(clip->lengthSeconds()) : 0.0f;
    // With the default options a sound of 1.2 s waits 1.7 s, a loop of 8 s waits 3.5 s, and a loop
    // of 2 s waits 2.5 s.
    wait = (info.loop ? std::min(len, options.loopSeconds) : len) + options.gapSeconds;
    sinceStart = 0;
  }

  void update() override {
    Context* c = Context::current();
    // Unscaled time keeps the sequence at its normal pace when the time scale changes; without a
    // context the countdown stands still.
    const float dt = c ? c->time().unscaledDeltaTime : 0.0f;
    sinceStart += dt;
    wait -= dt;
    if (wait <= 0) next();
    // The ball swells with each new sound and settles while it plays.
    if (pulse) {
      // The scale is 1.35 as a sound starts and about 1.13 after 0.2 s. Once the source has
      // stopped, what is left of the swell drops to three tenths.
      float k = 1.0f + 0.35f * std::exp(-sinceStart * 5.0f) * (source->isPlaying() ? 1.0f : 0.3f);
      pulse->setLocalScale({k, k, k});
    }
  }
};

// A file name any system accepts, from a clip name such as "SWAPCUP.slide".
std::string fileStem(const std::string& name) {
  std::string out = name;
  for (char& c : out) {
    // isalnum() is undefined for negative values, which a plain char can hold, hence the cast. "a
    // b/c" becomes "a_b_c".
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_' && c != '.') c = '_';
  }
  return out;
}

// Every clip as a WAV for listening, and sounds.csv with the figures the sound checks judge.
void writeWavs(const SoundPlayer& player, const std::string& folder) {
  // The error code keeps this from throwing, and its value isn't tested; a folder that can't be
  // used shows up in the warnings below.
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::string csvPath = (std::filesystem::path(folder) / "sounds.csv").string();
  std::ofstream csv(csvPath);
  csv << "name,length_s,peak_dbfs,loudness_lufs,true_peak_dbfs,role,owner,loop,dc,low_share_db,high_share_db,"
         "start_edge,end_edge,seam,largest_step,largest_step_at_s\n";
  // Amplitude to decibels: 1.0 gives 0 and 0.5 about -6.02. The floor of -180 is what 1e-9 works
  // out to, and it keeps silence from becoming minus infinity.
  auto db = [](double v) { return v > 1e-9 ? 20.0 * std::log10(v) : -180.0; };
  int written = 0;
  const auto& clips = player.clips;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (!clips[i]) continue;
    const auto& info = player.infos[i];
    std::string path = (std::filesystem::path(folder) / (fileStem(info.name) + ".wav")).string();
    // A failed WAV isn't counted but still gets its row, since the measures come from the clip in
    // memory.
    if (audio::writeWavFile(*clips[i], path)) ++written;
    else log::warn("Sounds demo: could not write {}", path);
    const audio::ClipMeasures m =
        audio::measureClip(*clips[i], {.loop = info.loop, .transientSeconds = info.transientSeconds});
    // The values must stay in the order of the header line above. The two peaks go through db(),
    // while the loudness is written as measured.
    csv << fmt::format("{},{:.3f},{:.2f},{:.2f},{:.2f},{},{},{},{:.5f},{:.1f},{:.1f},{:.4f},{:.4f},{:.4f},{:.4f},{:.4f}\n",
                       info.name, m.seconds, db(m.peak), m.loudness, db(m.truePeak), audio::synth::roleName(info.role),
                       info.owner, info.loop ? 1 : 0, m.dc, m.lowShareDb, m.highShareDb, m.startEdge, m.endEdge,
                       m.seam, m.jump, m.jumpAt);
  }
  // Stream errors stick, so one test here covers a failed open as well as write errors met so far.
  if (!csv) log::warn("Sounds demo: could not write {}", csvPath);
  log::info("Sounds demo: {} clips written to {}, with sounds.csv", written, folder);
}

}  // namespace

void buildSoundsDemo(GameObject& root, const SoundsDemoOptions& options) {
  World& world = root.world();
  GameObject& camObj = world.createObject("Main Camera", &root.transform());
  camObj.setTag("MainCamera");
  camObj.transform().setPosition({0, 0, -8});
  auto& cam = camObj.addComponent<Camera>();
  cam.fieldOfView = 40;
  cam.backgroundColor = {0.16f, 0.14f, 0.24f, 1};
  GameObject& sun = world.createObject("Light", &root.transform());
  sun.transform().setRotation(Quat::lookRotation(Vec3{0.4f, -0.6f, 0.7f}.normalized()));
  sun.addComponent<Light>();

  GameObject& ball = world.createObject("Pulse", &root.transform());
  ball.transform().setLocalPosition({0, 0.7f, 0});
  ball.addComponent<MeshRenderer>(std::make_shared<Mesh>(meshes::uvSphere(0.55f, 40, 20)),
                                  materials::softBody(materials::pastel(2)));

  // Returns the component so that the caller can set the string; next() later rewrites the name
  // and the counter.
  auto text = [&](const char* n, Vec3 pos, float size, Color c) -> TextMesh& {
    GameObject& o = world.createObject(n, &root.transform());
    o.transform().setLocalPosition(pos);
    auto& t = o.addComponent<TextMesh>();
    t.characterSize = size;
    t.color = c;
    return t;
  };
  text("Heading", {0, 2.4f, 0}, 0.34f, Color{0.85f, 0.8f, 0.95f, 1}).text = "synthesized sounds";
  auto& name = text("Name", {0, -0.6f, 0}, 0.5f, Color::white());
  auto& counter = text("Counter", {0, -1.2f, 0}, 0.24f, Color{0.75f, 0.72f, 0.85f, 1});

  auto& player = root.addComponent<SoundPlayer>();
  player.options = options;
  player.source = &root.addComponent<AudioSource>();
  player.name = &name;
  player.counter = &counter;
  player.pulse = &ball.transform();
  player.infos = audio::synth::registeredRecipes();
  // Adds one entry per recipe whatever makeRecipe() returns, which keeps clips in step with infos.
  for (const auto& info : player.infos) player.clips.push_back(audio::synth::makeRecipe(info.name));
  if (!options.wavFolder.empty()) writeWavs(player, options.wavFolder);
  // Starts the first clip at once, replacing the player's initial wait of 0.3 s.
  player.next();
}

}  // namespace eng
