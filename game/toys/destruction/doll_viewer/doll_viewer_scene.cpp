// The doll viewer's scene: the stage with a warm fill light, a soft contact shadow under the
// stand, one inactive doll template per look, the meter and the doll picker.
#include "game/toys/destruction/doll_viewer/doll_viewer_scene.h"

#include "engine/physics3d/colliders.h"
#include "engine/scene/world.h"
#include "game/app/play/design_picker.h"
#include "game/audio/recipes/recipes.h"
#include "game/toys/common/scene_parts.h"
#include "game/toys/common/toy_scaffold.h"
#include "game/toys/destruction/doll_viewer/doll_controller.h"
#include "game/toys/destruction/doll_viewer/doll_models.h"

#include <string>

namespace calmora {

void buildDollViewer(ToyBuild& toy) {
  eng::World& world = toy.root.world();
  ToyLook look;
  // The area reaches well below the stand, so the doll stands clear above the picker.
  look.stageLook.focus = {0, -0.9f, 0};
  look.stageLook.halfExtent = {1.9f, 2.9f};
  look.stageLook.backdropBottom = {0.93f, 0.88f, 0.90f, 1};
  look.stageLook.backdropTop = {0.98f, 0.95f, 0.92f, 1};
  for (const auto& d : dolls::looks()) look.designs.push_back(dolls::picture(d));
  ToyScaffold scaffold = buildToyScaffold(toy, look);

  eng::GameObject& object = world.createObject("DollViewer", &toy.root.transform());
  auto& c = object.addComponent<DollController>();
  c.play = &toy.play;
  c.turnClick = calmora::recipes::softClick(7);
  c.dolls.copyName = "Doll";
  const auto& all = dolls::looks();
  for (size_t i = 0; i < all.size(); ++i) {
    eng::GameObject& doll = dolls::buildDoll(object.transform(), ("Model" + std::to_string(i)).c_str(), all[i]);
    // Where a finger takes hold of the doll (scripts drag it by "DollBody").
    eng::GameObject& body = node(doll.transform(), "DollBody");
    body.addComponent<eng::BoxCollider>().setSize({1.6f, 3.3f, 1.6f});
    doll.setActive(false);
    c.dolls.templates.emplace_back(&doll);
  }
  scaffold.picker->onEarned.addWired(c, &DollController::ShowDesign);
}

}  // namespace calmora
