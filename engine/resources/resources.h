#pragma once
// Process-wide registry of the named assets the game loads: sprite folders, single sprites,
// textures, text documents and audio clips. The game ships no files, so every asset comes from
// a registered generator that runs the first time the asset is asked for; its result is kept
// for the rest of the process. Templates have their own registry (engine/scene/templates.h).
//
// A missing asset logs one warning per name and returns none (null, empty or nullopt), so
// callers keep running.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/sprite.h"
#include "engine/render/texture2d.h"

namespace eng {

class Resources {
 public:
  using SpriteList = std::vector<std::shared_ptr<Sprite>>;
  using FolderGenerator = std::function<SpriteList()>;
  using SpriteGenerator = std::function<std::shared_ptr<Sprite>()>;
  using TextureGenerator = std::function<std::shared_ptr<Texture2D>()>;
  // Answers a text name it knows, nullopt otherwise.
  using TextSource = std::function<std::optional<std::string>(std::string_view name)>;
  using ClipGenerator = std::function<audio::ClipPtr()>;

  // A later registration under the same name replaces the earlier one and drops its cached result.
  static void addSpriteFolder(std::string folder, FolderGenerator generator);
  static void addSprite(std::string path, SpriteGenerator generator);
  static void addTexture(std::string path, TextureGenerator generator);
  static void addText(std::string name, std::string text);
  // Consulted, in the order added, for names without their own text.
  static void addTextSource(TextSource source);
  static void addClip(std::string name, ClipGenerator generator);

  // Every sprite of the folder, each named by its file stem ("Dir/POPIT.png" becomes "POPIT").
  static SpriteList loadAllSprites(std::string_view folder);
  // "Folder/Name" picks a sprite of a folder by exact name; a path added with addSprite wins.
  static std::shared_ptr<Sprite> loadSprite(std::string_view path);
  // A registered texture, else the texture of the sprite at that path.
  static std::shared_ptr<Texture2D> loadTexture(std::string_view path);
  static std::optional<std::string> loadText(std::string_view name);
  // A registered clip, else the synthesized sound of that recipe name with this seed.
  static audio::ClipPtr loadClip(std::string_view name, std::uint32_t seed = 0);

  // The file stem of a path: no folders, no extension.
  static std::string stem(std::string_view path);
  // Forgets every registration and cached asset (tests).
  static void reset();
};

}  // namespace eng
