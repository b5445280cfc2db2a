#pragma once
// The continue popup shown when a toy's free play is used up: a happy face, a short line, a
// watch button with a video sign, and the way back to the menu.
namespace eng {
class Transform;
}

namespace calmora {

class OrvCalmoraController;

void buildContinuePopup(eng::Transform& popupsCanvas, OrvCalmoraController& hub);

}  // namespace calmora
