/*
 * Checks how assets are registered, built on demand, cached and looked up by path, and what is
 * logged when one is missing or its generator fails. The tests register generators or sources with
 * Resources, load through it, and compare returned pointers, generator run counts and captured
 * warnings. Both the registry and the log capture are shared by the whole process, so the fixture
 * resets the registry around each test and empties the log before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/audio/synth/recipe_registry.h"
#include "engine/core/log.h"
#include "engine/resources/resources.h"

namespace eng {
namespace {

std::shared_ptr<Sprite> namedSprite(std::string name, int size = 4) {
  auto s = Sprite::fromTexture(std::make_shared<Texture2D>(size, size));
  s->name = std::move(name);
  return s;
}

// Counts captured lines at warning level or above that contain the text anywhere; a line counts
// once however often it matches.
std::size_t warningsAbout(std::string_view needle) {
  std::size_t n = 0;
  for (const auto& line : log::capture().linesAtLeast(log::Level::Warning))
    n += line.text.find(needle) != std::string::npos;
  return n;
}

class ResourcesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    log::init();
    Resources::reset();
    // Cleared last, so that nothing logged by the setup steps is counted as a test's own warning.
    log::capture().clear();
  }
  // Many generators capture a test's locals by reference, so they must be dropped before a later
  // test could load them.
  void TearDown() override { Resources::reset(); }
};

TEST_F(ResourcesTest, SpriteFolderIsBuiltOnceOnFirstLoadAndNamedByStem) {
  int runs = 0;
  Resources::addSpriteFolder("IconGames", [&] {
    ++runs;
    // The three entries cover a plain name, a path that is cut down to its stem, and an empty
    // name.
    return Resources::SpriteList{namedSprite("POPIT"), namedSprite("Icons/Spin.png"), namedSprite("")};
  });
  EXPECT_EQ(runs, 0);  // lazy
  auto first = Resources::loadAllSprites("IconGames");
  auto again = Resources::loadAllSprites("IconGames");
  EXPECT_EQ(runs, 1);
  ASSERT_EQ(first.size(), 2u);  // the unnamed one is dropped, with a warning
  EXPECT_EQ(warningsAbout("without a name"), 1u);
  EXPECT_EQ(first[0]->name, "POPIT");
  EXPECT_EQ(first[1]->name, "Spin");  // case kept; game code may compare ignoring it
  EXPECT_EQ(first[0], again[0]);      // the same cached sprite
  // A sprite in a folder can also be loaded alone as folder/name, and the same path given to
  // loadTexture yields that sprite's texture.
  EXPECT_EQ(Resources::loadSprite("IconGames/Spin"), first[1]);
  EXPECT_EQ(Resources::loadTexture("IconGames/POPIT"), first[0]->texture());
  EXPECT_EQ(Resources::loadSprite("IconGames/spin"), nullptr);  // paths are exact

  // Registering again replaces the generator and drops what was built.
  Resources::addSpriteFolder("IconGames", [&] {
    ++runs;
    return Resources::SpriteList{namedSprite("SLIME")};
  });
  auto replaced = Resources::loadAllSprites("IconGames");
  // Both generators raise the same counter, so 2 means the new one ran once and the old one did
  // not run again.
  EXPECT_EQ(runs, 2);
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0]->name, "SLIME");
}

TEST_F(ResourcesTest, MissingAssetsWarnOncePerNameAndReturnNone) {
  // Three rounds of the same misses, so a warning given on every load would be counted three
  // times.
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(Resources::loadAllSprites("Nope").empty());
    EXPECT_EQ(Resources::loadSprite("Nope/X"), nullptr);
    EXPECT_EQ(Resources::loadTexture("Textures/none"), nullptr);
    EXPECT_FALSE(Resources::loadText("NoDoc").has_value());
    EXPECT_EQ(Resources::loadClip("noSuchSound"), nullptr);
  }
  // The quotes are part of the search text. Without them "Nope" would also match the warning for
  // "Nope/X".
  EXPECT_EQ(warningsAbout("\"Nope\""), 1u);
  EXPECT_EQ(warningsAbout("\"Nope/X\""), 1u);
  EXPECT_EQ(warningsAbout("\"Textures/none\""), 1u);
  EXPECT_EQ(warningsAbout("\"NoDoc\""), 1u);
  EXPECT_EQ(warningsAbout("\"noSuchSound\""), 1u);
  // A second missing name gets its own warning.
  Resources::loadText("OtherDoc");
  EXPECT_EQ(warningsAbout("\"OtherDoc\""), 1u);
}

TEST_F(ResourcesTest, FailingGeneratorsGiveNoneOnceAndAreNotRetried) {
  int runs = 0;
  // The return type is spelled out because a lambda that only throws would otherwise be deduced to
  // return void.
  Resources::addSpriteFolder("Broken", [&]() -> Resources::SpriteList {
    ++runs;
    throw std::runtime_error("bad picture");
  });
  Resources::addTexture("Tex/null", [&] {
    ++runs;
    return std::shared_ptr<Texture2D>();
  });
  EXPECT_TRUE(Resources::loadAllSprites("Broken").empty());
  EXPECT_TRUE(Resources::loadAllSprites("Broken").empty());
  EXPECT_EQ(Resources::loadTexture("Tex/null"), nullptr);
  EXPECT_EQ(Resources::loadTexture("Tex/null"), nullptr);
  // Each generator ran once although each path was loaded twice, so a throw and a null result are
  // both remembered as failures.
  EXPECT_EQ(runs, 2);
  EXPECT_TRUE(log::capture().contains("bad picture"));
}

TEST_F(ResourcesTest, SingleSpritesAndTexturesByPath) {
  auto tex = std::make_shared<Texture2D>(8, 8);
  Resources::addTexture("Textures/Board", [&] { return tex; });
  Resources::addSprite("UI/Star", [] { return namedSprite("Star", 16); });
  EXPECT_EQ(Resources::loadTexture("Textures/Board"), tex);
  auto star = Resources::loadSprite("UI/Star");
  ASSERT_NE(star, nullptr);
  // The generator makes a new sprite on every call, so equal pointers prove that the first one was
  // cached.
  EXPECT_EQ(star, Resources::loadSprite("UI/Star"));
  EXPECT_EQ(Resources::loadTexture("UI/Star"), star->texture());
  EXPECT_EQ(star->texture()->width(), 16);
}

TEST_F(ResourcesTest, TextsPreferTheirOwnEntryThenAskSourcesInOrder) {
  // Returning nullopt passes the question to the next source. Both sources know "Relax" and the
  // first one wins; "Optimize" falls through to the second.
  Resources::addTextSource([](std::string_view n) -> std::optional<std::string> {
    if (n == "Game_ID" || n == "Relax") return "from first source: " + std::string(n);
    return std::nullopt;
  });
  Resources::addTextSource([](std::string_view n) -> std::optional<std::string> {
    if (n == "Relax" || n == "Optimize") return "second";
    return std::nullopt;
  });
  Resources::addText("Game_ID", "[]");
  // The first source also answers to this name, but the text added directly takes precedence.
  EXPECT_EQ(Resources::loadText("Game_ID"), "[]");
  EXPECT_EQ(Resources::loadText("Relax"), "from first source: Relax");
  EXPECT_EQ(Resources::loadText("Optimize"), "second");
  EXPECT_FALSE(Resources::loadText("ConfigAds").has_value());
}

TEST_F(ResourcesTest, ClipsComeFromRecipesUnlessRegistered) {
  audio::synth::registerRecipe({.name = "click"}, [](std::uint32_t seed) {
    // The seed sets the sample level, 0.01 for seed 0 and 0.04 for seed 3, so variants differ in
    // content.
    return audio::AudioClip::create("click", 48000, 1, std::vector<float>(480, 0.01f * float(seed + 1)));
  });
  auto click = Resources::loadClip("click");
  ASSERT_NE(click, nullptr);
  EXPECT_GT(click->frames(), 0u);
  EXPECT_EQ(Resources::loadClip("click"), click);         // cached
  EXPECT_NE(Resources::loadClip("click", 3), click);      // another seed is another variant
  auto mine = audio::AudioClip::create("mine", 48000, 1, std::vector<float>(480, 0.25f));
  Resources::addClip("click", [&] { return mine; });
  // The recipe's clip was already cached under this name, and the registered one still replaces
  // it.
  EXPECT_EQ(Resources::loadClip("click"), mine);
  EXPECT_EQ(warningsAbout("click"), 0u);
}

TEST(ResourcesStem, DropsFoldersAndExtension) {
  EXPECT_EQ(Resources::stem("a/b/POPIT.png"), "POPIT");
  EXPECT_EQ(Resources::stem("a\\Spin"), "Spin");
  // Only the last extension is removed, and a name that merely starts with a dot keeps it.
  EXPECT_EQ(Resources::stem("name.tar.gz"), "name.tar");
  EXPECT_EQ(Resources::stem(".hidden"), ".hidden");
}

}  // namespace
}  // namespace eng
