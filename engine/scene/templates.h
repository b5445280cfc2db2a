#pragma once
// Templates registered by resource path ("Scene/POPIT", popups, items). A builder fills an
// inactive root object once per world; instantiate copies it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

class Templates {
 public:
  using Builder = std::function<void(GameObject& root)>;

  // Process-wide registration; a later registration under the same path replaces the builder.
  static void add(std::string path, Builder builder);
  static bool exists(std::string_view path);
  static std::vector<std::string> paths();
  // The template root in the current world, built on first use; null (with a warning) when the
  // path is unknown or its builder failed.
  static GameObject* load(std::string_view path);
  // Destroys the built root of `path` in the current world (at the end of the frame), so what
  // only the template held is freed; the next load builds it again. Copies are not touched.
  static void unload(std::string_view path);
};

}  // namespace eng
