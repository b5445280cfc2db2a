/*
 * Writes the platform's app version into the Text on the same object, if there is one.
 */
#include "game/app/utilities/version_display.h"

#include "engine/platform/iplatform.h"
#include "engine/platform/platform_access.h"
#include "engine/ui/text.h"

namespace calmora {

void VersionDisplay::start() {
  if (auto* t = getComponent<eng::ui::Text>()) t->setText("v" + eng::currentPlatform().appVersion());
}

}  // namespace calmora
