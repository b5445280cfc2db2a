/*
 * Two text-driven modes that meet in a toy's id: one prints the ids found among the scene
 * templates, the other reads ids back with picture paths and lays the pictures out as a labelled
 * sheet. Both take the shown name from the same lookup.
 */
#include "desktop/gallery.h"

#include "engine/render/paint/labelled_sheet.h"
#include "engine/scene/templates.h"
#include "engine/storage/files.h"
#include "game/app/catalogue/toy_names.h"
#include "game/toys/toys.h"

#include <istream>
#include <optional>
#include <span>
#include <ostream>
#include <sstream>
#include <vector>

namespace calmora {

namespace {
constexpr std::string_view kScenePrefix = "Scene/";
}

void listToys(std::ostream& out) {
  registerToys();
  for (const std::string& path : eng::Templates::paths()) {
    // Searching backwards from position 0 can match at the start alone, so this is a prefix test:
    // "Scene/abc" passes and is listed as "abc".
    if (path.rfind(kScenePrefix, 0) != 0) continue;
    std::string id = path.substr(kScenePrefix.size());
    out << id << '\t' << toyDisplayName(id) << '\n';
  }
}

bool writeContactSheet(std::istream& in, const std::string& outPath, std::string& error) {
  std::vector<eng::Texture2D> pictures;
  std::vector<std::string> labels;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string id, path;
    // Blank lines and lines with one word are skipped. Fields end at white space, so a path must
    // not contain any.
    if (!(fields >> id >> path)) continue;
    eng::Texture2D picture;
    // A missing or broken shot keeps its cell (the placeholder), so the sheet shows the gap.
    std::optional<std::string> bytes = eng::files::readAll(path);
    if (!bytes || !picture.loadImage(std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size())))
      picture = eng::Texture2D::placeholder();
    pictures.push_back(std::move(picture));
    labels.push_back(toyDisplayName(id));
  }
  // An unreadable picture still adds a placeholder, so an empty list means that no line had two
  // fields.
  if (pictures.empty()) {
    error = "no \"ID PATH\" lines on the standard input";
    return false;
  }
  // The items point into the pictures, so they are built after that vector has stopped growing; a
  // later push_back could move the textures and leave the pointers dangling.
  std::vector<eng::paint::LabelledPicture> items;
  for (std::size_t i = 0; i < pictures.size(); ++i) items.push_back({&pictures[i], labels[i]});
  eng::Texture2D sheet = eng::paint::labelledSheet(items, 180, 6);
  if (!sheet.writePng(outPath.c_str())) {
    error = "cannot write " + outPath;
    return false;
  }
  return true;
}

}  // namespace calmora
