/*
 * Fills the engine's demo registry with a name, a description and a function that builds the scene
 * under a given root. The program registers them before it reads its options, so the name given to
 * --demo can be checked against the list and then built by the boot function.
 */
#include "desktop/demos.h"

#include "engine/render/demo/gallery_demo.h"
#include "engine/runtime/demo/input_demo.h"
#include "engine/runtime/demo/sounds_demo.h"
#include "engine/runtime/demo_registry.h"
#include "engine/runtime/engine.h"
#include "engine/ui/demo/ui_demo.h"
#include "game/audio/recipes/recipes.h"
#include "game/input/demo/touch_demo.h"
#include "game/toys/toys.h"

#include <cstdlib>

namespace calmora {

// Each module's gallery is added here, one line each.
void registerDemos() {
  eng::registerDemo("ui", "a calm hub screen with every UI control working", eng::ui::buildUiDemo);
  eng::registerDemo("input", "every finger, the mouse, keys, tilt, shake and compass as the game sees them",
                    eng::buildInputDemo);
  eng::registerDemo("touch", "the touch framework: taps, swipes, pinch, grabs, soft and jelly bodies, tilt and shake",
                    buildTouchDemo);
  eng::registerDemo("gallery", "lit toy shapes, sprites, particles, lines, trails, 3D text, shakes", eng::buildGalleryDemo);
  // This scene needs set-up, so a lambda stands in for a plain builder: both sets of clips are
  // registered before the scene that plays them is built.
  eng::registerDemo("sounds", "every synthesized clip in turn (headless: also WAV files in calmora-sounds/)",
                    [](eng::GameObject& root) {
                      eng::SoundsDemoOptions o;
                      const char* dir = std::getenv("CALMORA_SOUNDS_DIR");
                      eng::Engine* e = eng::Engine::current();
                      recipes::registerLibrary();
                      registerToySounds();
                      // A non-empty variable wins, with or without a window. A headless run
                      // without it writes to calmora-sounds under the working folder, and a
                      // windowed run without it leaves the option at its default.
                      if (dir && *dir) o.wavFolder = dir;
                      else if (e && e->headless()) o.wavFolder = "calmora-sounds";
                      eng::buildSoundsDemo(root, o);
                    });
}

}  // namespace calmora
