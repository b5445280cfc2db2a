#include "engine/runtime/demo/sounds_demo.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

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
  AudioSource* source = nullptr;
  TextMesh* name = nullptr;
  TextMesh* counter = nullptr;
  Transform* pulse = nullptr;
  std::vector<audio::synth::RecipeInfo> infos;
  std::vector<audio::ClipPtr> clips;
  int index = -1;
  float wait = 0.3f;
  float sinceStart = 0;

  void next() {
    if (clips.empty()) return;
    index = (index + 1) % static_cast<int>(clips.size());
    const auto& clip = clips[static_cast<std::size_t>(index)];
    source->Stop();
    source->clip = clip;
    const auto& info = infos[static_cast<std::size_t>(index)];
    source->loop = info.loop;
    source->Play();
    name->text = std::string(info.name);
    counter->text = fmt::format("{} / {}{}", index + 1, clips.size(), info.loop ? "  (loop)" : "");
    float len = clip ? static_cast<float>(clip->lengthSeconds()) : 0.0f;
    wait = (info.loop ? std::min(len, options.loopSeconds) : len) + options.gapSeconds;
    sinceStart = 0;
  }

  void update() override {
    Context* c = Context::current();
    const float dt = c ? c->time().unscaledDeltaTime : 0.0f;
    sinceStart += dt;
    wait -= dt;
    if (wait <= 0) next();
    // The ball swells with each new sound and settles while it plays.
    if (pulse) {
      float k = 1.0f + 0.35f * std::exp(-sinceStart * 5.0f) * (source->isPlaying() ? 1.0f : 0.3f);
      pulse->setLocalScale({k, k, k});
    }
  }
};

void writeWavs(const SoundPlayer& player, const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  int written = 0;
  const auto& clips = player.clips;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    if (!clips[i]) continue;
    std::string path = (std::filesystem::path(folder) / (player.infos[i].name + ".wav")).string();
    if (audio::writeWavFile(*clips[i], path)) ++written;
    else log::warn("Sounds demo: could not write {}", path);
  }
  log::info("Sounds demo: {} clips written to {}", written, folder);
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
  for (const auto& info : player.infos) player.clips.push_back(audio::synth::makeRecipe(info.name));
  if (!options.wavFolder.empty()) writeWavs(player, options.wavFolder);
  player.next();
}

}  // namespace eng
