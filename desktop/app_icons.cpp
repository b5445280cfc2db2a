/*
 * Paints the LOGO entry of the UI icons once per size and saves each picture in its own size
 * folder. The first failure ends the run with its reason, and the files written before it stay on
 * disk.
 */
#include "desktop/app_icons.h"

#include "engine/storage/files.h"
#include "game/app/icons/icon_catalogue.h"

namespace calmora {

bool writeAppIcons(const std::filesystem::path& dir, std::string& error) {
  const icons::IconEntry* logo = icons::findIcon(icons::uiIcons(), "LOGO");
  if (!logo) {
    error = "the icon painter has no LOGO";
    return false;
  }
  // Painted at each size rather than scaled down, so the small ones stay sharp.
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    // Size 48 becomes "48x48", so its picture goes to dir/48x48/apps/calmora.png.
    std::string name = std::to_string(size) + "x" + std::to_string(size);
    std::filesystem::path folder = dir / name / "apps";
    eng::files::createDirectories(folder);
    auto picture = icons::paintIcon(*logo, size);
    std::filesystem::path file = folder / "calmora.png";
    if (!picture || !picture->writePng(file.c_str())) {
      error = "cannot write " + file.string();
      return false;
    }
  }
  return true;
}

}  // namespace calmora
