/*
 * Puts a toy's common parts under its root and returns them together. The figures come first
 * because the session keeps a reference to them; the stage, meter and picker follow. The session
 * learns of the picker once it is built, and without one in the def its reference stays as it was.
 */
#include "game/toys/common/toy_scaffold.h"

#include "engine/core/check.h"
#include "engine/scene/game_object.h"
#include "game/app/play/design_picker.h"
#include "game/app/play/design_picker_view.h"
#include "game/app/play/relax_meter.h"
#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/app/play/toy_session.h"
#include "game/toys/toy_def.h"

namespace calmora {

ToyScaffold buildToyScaffold(ToyBuild& toy, const ToyLook& look) {
  eng::GameObject& root = toy.root;
  auto& figures = root.addComponent<ToyFigures>();
  // Gives the def's figures a starting value of 0 before the toy runs.
  for (const std::string& name : toy.def.figures) figures.set(name, 0);

  auto& session = root.addComponent<ToySession>();
  session.play = &toy.play;
  session.figures = eng::Ref<ToyFigures>(&figures);
  session.makeVoices();

  eng::Camera* camera = look.stage ? &buildToyStage(root, look.stageLook) : nullptr;
  CanvasProcessRelax& meter = buildRelaxMeter(root.transform());

  DesignPicker* picker = nullptr;
  if (toy.def.picker) {
    ENG_ASSERT(!look.designs.empty());  // a def with a picker needs the designs' pictures
    DesignPickerLook pickerLook;
    pickerLook.mode = look.pickerMode;
    // Built from the toy's id: an id of "abc" gives "model_abc".
    pickerLook.nameEvent = std::string("model_") + toy.def.id;
    pickerLook.bottom = look.pickerBottom;
    pickerLook.buttonSize = look.pickerButton;
    picker = &buildDesignPicker(root.transform(), look.designs, pickerLook);
    session.picker = eng::Ref<DesignPicker>(picker);
  }
  return {camera, figures, meter, picker, session};
}

}  // namespace calmora
