#pragma once
// What every toy scene has, built by one call: the stage (camera, light, ambient, backdrop),
// the figures named by the def, the toy's session (voices, fingers), the relax meter and, when
// the def asks for one, the design picker. The picker does all the badge and unlock work; the
// toy only wires its own action for a chosen design to `picker->onEarned`.
#include "game/toys/common/toy_stage.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {
class Camera;
class GameObject;
class Sprite;
}  // namespace eng

namespace calmora {

class CanvasProcessRelax;
class DesignPicker;
class ToyFigures;
class ToyPlay;
class ToySession;
struct ToyDef;

// What a toy's builder is given.
struct ToyBuild {
  eng::GameObject& root;  // everything the toy makes hangs under it
  const ToyDef& def;
  ToyPlay& play;          // keep a pointer to it in the components that reach the hub
};

struct ToyLook {
  bool stage = true;  // false: the toy makes its own camera and light
  ToyStageLook stageLook;
  // The picker's pictures, one per design (design 0 is free); the def's `picker` says whether
  // a picker is built.
  std::vector<std::shared_ptr<eng::Sprite>> designs;
  float pickerBottom = 200;  // clear of the collapsed banner the hub may show under a toy
  float pickerButton = 150;
  std::string pickerMode;  // the unlock list ("" for most toys)
};

struct ToyScaffold {
  eng::Camera* camera;  // none when the look has no stage
  ToyFigures& figures;
  CanvasProcessRelax& meter;
  DesignPicker* picker;  // none unless the def has a picker
  ToySession& session;
};

ToyScaffold buildToyScaffold(ToyBuild& toy, const ToyLook& look = {});

}  // namespace calmora
