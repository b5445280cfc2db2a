#include "game/toys/calm/illusion/illusion_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/sprite_renderer.h"
#include "engine/render/material_presets.h"
#include "engine/render/mesh_builders.h"
#include "engine/scene/world.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/calm/illusion/ao_giac.h"
#include "game/toys/calm/illusion/illusion_pictures.h"
#include "game/toys/calm/illusion/rotation_ao_giac.h"
#include "game/toys/common/floor_shadow.h"
#include "game/toys/common/toy_scaffold.h"

#include <memory>

namespace calmora {

void buildIllusion(ToyBuild& toy) {
  eng::GameObject& root = toy.root;
  ToyLook scaffoldLook;
  ToyStageLook& look = scaffoldLook.stageLook;
  look.focus = {0, -0.1f, 0};
  look.halfExtent = {2.9f, 4.2f};
  look.backdropBottom = {0.80f, 0.78f, 0.90f, 1};
  look.backdropTop = {0.95f, 0.92f, 0.97f, 1};
  buildToyScaffold(toy, scaffoldLook);
  eng::World& world = root.world();

  // A lacquered ring holds the picture, its shadow soft on the wall behind.
  auto& frame = world.createObject("IllusionFrame", &root.transform());
  // The picture's touch area: a tap anywhere starts the fade, but scripts and the benchmark's
  // monkey aim at objects they can see.
  frame.addComponent<eng::BoxCollider>().setSize({5.4f, 5.4f, 0.4f});
  auto& ring = world.createObject("Ring", &frame.transform());
  ring.transform().setLocalEulerAngles({90, 0, 0});
  ring.addComponent<eng::MeshRenderer>(std::make_shared<eng::Mesh>(eng::meshes::torus(2.58f, 0.14f, 128, 16)),
                                       eng::materials::glossy({0.30f, 0.26f, 0.42f, 1}));
  auto& shadow = world.createObject("Shadow", &frame.transform());
  shadow.transform().setLocalPosition({0.15f, -0.3f, 0.5f});
  shadow.transform().setLocalScale({7.4f, 7.4f, 1});
  shadow.addComponent<eng::MeshRenderer>(floorShadowQuad(), floorShadowMaterial())
      .propertyBlock()
      .setColor("_Color", eng::Color{0.15f, 0.1f, 0.25f, 0.45f});

  auto& turner = world.createObject("Spiral", &root.transform());
  auto& rotation = turner.addComponent<RotationAoGiac>();
  rotation.play = &toy.play;
  const auto& pictures = illusion_pictures::all();
  auto side = [&](const char* name, int order) {
    auto& o = world.createObject(name, &turner.transform());
    auto& r = o.addComponent<eng::SpriteRenderer>(pictures.front());
    r.sortingOrder = order;
    return &r;
  };

  auto& illusion = root.world().createObject("Illusion", &root.transform());
  auto& ao = illusion.addComponent<AoGiac>();
  ao.play = &toy.play;
  ao.rotazioneScript = &rotation;
  ao.sprite = pictures;
  ao.forward = side("Forward", 1);
  ao.backward = side("Backward", 2);
  // Tuned at 60 frames a second: about 40 degrees a second upright, 70 tipped right and a slow
  // 10 tipped left; a fade takes about 1.6 s.
  ao.startVelocity = 2400;
  ao.velocitaLerp = 1800;
  ao.velocitaTransizione = 3;
  for (unsigned seed : {3u, 7u}) ao.audioClips.push_back(calmora::recipes::menuMusic(16, seed));
  ao.musicVolume = 0.5f;
}

}  // namespace calmora
