#pragma once
// The skin toys' model change: the chosen template (an inactive child of the toy) is copied
// under the template's own parent, where the template sits, and shown; the copy shown before is
// hidden at once and destroyed at the end of the frame. Keep the swap as a member of the toy's
// controller and read the live copy through current() / currentComponent<T>() rather than
// keeping a reference to it, so nothing points at a model that is gone.
#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace calmora {

class ItemSwap {
 public:
  std::vector<eng::Ref<eng::GameObject>> templates;
  std::string copyName = "Item";  // the live copy's name, so scripts and tests find one object

  // Shows a fresh copy of template `index` (again when it is already shown, so a model starts
  // over). Returns it, or null when the index or its template is missing: the old copy stays.
  eng::GameObject* swapTo(int index);
  // Hides and destroys the live copy; nothing is shown.
  void clear();

  eng::GameObject* current() const { return current_.get(); }
  template <class T>
  T* currentComponent() const {
    eng::GameObject* o = current_.get();
    return o ? o->getComponentInChildren<T>(true) : nullptr;
  }
  int index() const { return current_.get() ? index_ : -1; }

 private:
  eng::Ref<eng::GameObject> current_;
  int index_ = -1;
};

}  // namespace calmora
