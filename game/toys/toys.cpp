/*
 * Expands one list of toys twice: first to declare each def function, then to copy each def into a
 * table built on first use and kept from then on. Lookup, sound registration and scene
 * registration all walk that table. Pointers into it stay valid because nothing adds to it once it
 * is built. Registering a scene only hands over a callback; the toy's builder runs when that
 * callback is given a root object.
 */
#include "game/toys/toys.h"

#include "engine/core/check.h"
#include "engine/loop/context.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "game/app/play/toy_play.h"
#include "game/toys/common/toy_scaffold.h"

#include <string>
#include <vector>

// The registry: one line per catalogue toy, in catalogue order. A built toy's line names the
// def function of its folder (TOY(popItDef), defined in <toy>_def.cpp); a toy not built yet is
// PLANNED(ID, family). Building a toy turns its PLANNED line into a TOY line, nothing else here.
#define CALMORA_TOYS(TOY, PLANNED) \
  TOY(popItDef) \
  TOY(fidgetCubeDef) \
  TOY(spinnerDef) \
  TOY(bubblesDef) \
  TOY(keyboardDef) \
  TOY(balloonsDef) \
  TOY(slimeDef) \
  TOY(elasticBallDef) \
  TOY(valvesDef) \
  TOY(saltShakerDef) \
  TOY(magicBallDef) \
  TOY(gearsDef) \
  TOY(bobaTeaDef) \
  TOY(sliceDef) \
  TOY(soapDef) \
  TOY(popcornDef) \
  TOY(mukbangDef) \
  TOY(dalgonaDef) \
  TOY(lemonadeDef) \
  TOY(cupShakeDef) \
  TOY(glassWaterDef) \
  TOY(carrotDef) \
  TOY(compressorDef) \
  TOY(crusherDef) \
  TOY(stoneDef) \
  TOY(boxingSandbagDef) \
  TOY(dollViewerDef) \
  TOY(ragDollDef) \
  TOY(racketDef) \
  TOY(rockThrowDef) \
  TOY(paintThrowDef) \
  TOY(moneyGunDef) \
  TOY(rocketDef) \
  TOY(fireDef) \
  TOY(tileMatchDef) \
  TOY(rouletteDef) \
  TOY(slotMachineDef) \
  TOY(diceDef) \
  TOY(trisDef) \
  TOY(swapCupDef) \
  TOY(crocodileDef) \
  TOY(scratchCardDef) \
  TOY(mazeDef) \
  TOY(virusDodgeDef) \
  TOY(aquariumDef) \
  TOY(stonesDef) \
  TOY(pondDef) \
  TOY(chalkboardDef) \
  TOY(fogWindowDef) \
  TOY(petalsDef) \
  TOY(bambooDef) \
  TOY(pendulumDef) \
  TOY(bounceLogoDef) \
  TOY(illusionDef) \
  TOY(mirrorDef) \
  TOY(compassDef) \
  TOY(fizzTabletDef) \
  TOY(dartsDef) \
  TOY(billiardDef) \
  TOY(ballShootDef) \
  TOY(goalShootDef) \
  TOY(canTossDef) \
  TOY(flipCupDef) \
  TOY(bottleFlipDef) \
  TOY(bounceBallsDef) \
  /* keep this line last */

namespace calmora {

#define CALMORA_DECLARE_TOY(def) const ToyDef& def();
// A planned toy has no def function to declare, so its line expands to nothing here.
#define CALMORA_IGNORE(id, family)
CALMORA_TOYS(CALMORA_DECLARE_TOY, CALMORA_IGNORE)

namespace {

std::vector<ToyDef> makeDefs() {
  std::vector<ToyDef> all;
#define CALMORA_ADD_TOY(def) all.push_back(def());
// Both arguments become string literals, so PLANNED(ABC, calm) would add ToyDef("ABC", "calm"),
// whose null builder makes registerToys() skip it.
#define CALMORA_ADD_PLANNED(id_, family_) all.push_back(ToyDef(#id_, #family_));
  CALMORA_TOYS(CALMORA_ADD_TOY, CALMORA_ADD_PLANNED)
  return all;
}

}  // namespace

std::span<const ToyDef> toyDefs() {
  static const std::vector<ToyDef> all = makeDefs();
  return all;
}

const ToyDef* findToyDef(std::string_view id) {
  // The match is exact and case-sensitive, and the result points into the static table, so callers
  // don't own it.
  for (const ToyDef& d : toyDefs())
    if (id == d.id) return &d;
  return nullptr;
}

void registerToySounds() {
  for (const ToyDef& d : toyDefs()) {
    if (d.sounds) d.sounds();
  }
}

void registerToys() {
  for (const ToyDef& d : toyDefs()) {
    if (!d.build) continue;
    // The callback outlives this loop, so it captures a pointer to the table's own entry.
    const ToyDef* def = &d;
    eng::Templates::add(std::string("Scene/") + d.id, [def](eng::GameObject& root) {
      // The context is read when the scene is built, not at registration, so the toy gets the play
      // state of the context current at that moment.
      eng::Context* context = eng::Context::current();
      ENG_FAIL_NULL(context);
      ToyBuild toy{root, *def, ToyPlay::of(*context)};
      def->build(toy);
    });
  }
}

}  // namespace calmora
