// Finding a toy by name in the all-toys tab, by script and by keyboard, and the recently played
// row that follows the visits across a restart.
#include "engine/input/key_code.h"
#include "engine/scene/transform.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/app/catalogue/catalogue_install.h"
#include "game/app/catalogue/recent_row.h"
#include "game/app/catalogue/recent_toys.h"
#include "game/app/catalogue/tab_toy_panel.h"
#include "game/app/catalogue/toy_container.h"
#include "game/app/catalogue/toy_item.h"
#include "game/app/catalogue/toy_search_field.h"
#include "hub_fixture.h"

#include <gmock/gmock.h>

namespace calmora::testing {
namespace {

using ::testing::ElementsAre;

// Drives the all-toys tab by script and by key presses, and compares the tiles left on show with
// the toys a query should find. The recent row is tested by really opening toys and coming back,
// then booting again to see that the list was stored. The last test needs no app: it writes the
// stored line itself and checks how RecentToys reads and reorders it.
class FindAndRecentTest : public HubFixture {
 protected:
  void SetUp() override {
    HubFixture::SetUp();
    // Empty scenes under the toys' names let "open" go through without building a real toy. They
    // are registered before any test boots.
    for (const char* id : {"POPIT", "SPIN", "BUBBLES", "KEYBOARD", "FIDCUBE", "SLIME"})
      eng::Templates::add(std::string("Scene/") + id, [](eng::GameObject&) {});
  }
  // Both lookups start from the hub on each call, so they stay valid after boot() has replaced it.
  TabToyPanel* grid() { return hub()->panelGame->getComponentInChildren<TabToyPanel>(true); }
  ToySearchField* field() { return hub()->panelGame->getComponentInChildren<ToySearchField>(true); }
  // The ids of the tiles on show, in grid order.
  std::vector<std::string> shown() {
    std::vector<std::string> ids;
    for (auto& row : grid()->listToyContainers)
      if (row && row->gameObject().activeSelf())
        for (auto& item : row->toyItems)
          if (item && item->gameObject().activeSelf()) ids.push_back(item->id);
    return ids;
  }
  bool shows(const char* name) { return popupShown(name); }
  void run(const std::string& script) {
    auto r = app->runScript(script);
    ASSERT_EQ(r.exitCode, 0) << script << ": " << r.message;
  }
  // Starts and ends in the menu with popups closed, so visits can follow one another. wait-menu
  // holds the script until the menu is back.
  void visit(const std::string& id) { run("close-popups\nopen " + id + "\nwait 0.2\nback\nwait-menu\nclose-popups\nwait 0.1\n"); }
};

TEST_F(FindAndRecentTest, SearchFindsPopItHidesTheRestAndTheClearButtonBringsEveryToyBack) {
  boot();
  openMenu();
  run("close-popups\n");
  const size_t all = shown().size();
  ASSERT_GT(all, 40u);
  EXPECT_FALSE(shows("BtnClearSearch")) << "nothing to clear yet";

  run("search pop\n");
  const auto found = shown();
  EXPECT_THAT(found, ::testing::Contains("POPIT"));
  // The panel's own matcher judges each tile, so this proves that nothing unmatched is shown; the
  // limit below guards against a matcher that accepts nearly everything.
  for (const auto& id : found) EXPECT_TRUE(TabToyPanel::nameMatches(id, "pop")) << id;
  EXPECT_LT(found.size(), 6u);
  EXPECT_EQ(grid()->shownCount(), static_cast<int>(found.size()));
  for (auto& row : grid()->nativeRows) EXPECT_FALSE(row->activeSelf()) << "no ad rows between a few results";
  EXPECT_EQ(state("hub")["nameToySelect"], "MENU");

  run("search pop it\n");
  EXPECT_THAT(shown(), ElementsAre("POPIT")) << "spaces are ignored: 'pop it' is Pop It";
  run("search zzzz\n");
  EXPECT_TRUE(shown().empty());
  EXPECT_TRUE(shows("MesNoMatch"));
  EXPECT_EQ(field()->noMatchText->text(), "No toy matches \"zzzz\"");

  ASSERT_TRUE(press("BtnClearSearch"));
  // The count taken before the first search shows that no tile stayed hidden after three queries
  // in a row.
  EXPECT_EQ(shown().size(), all);
  EXPECT_FALSE(shows("MesNoMatch"));
  EXPECT_FALSE(shows("BtnClearSearch"));
  for (auto& row : grid()->nativeRows) EXPECT_TRUE(row->activeSelf());
  // A found tile opens its toy like any other.
  run("search spinner\n");
  ASSERT_THAT(shown(), ElementsAre("SPIN"));
  grid()->findItem("SPIN")->OnClickPlayGame();
  app->step();
  EXPECT_EQ(state("hub")["nameToySelect"], "SPIN");
}

TEST_F(FindAndRecentTest, ATapOnTheFieldLetsTheKeyboardTypeAndEscapeClears) {
  boot();
  openMenu();
  run("close-popups\nclick SearchField\n");
  ASSERT_TRUE(field()->focused());
  // The X is there to spoil the query: "bubx" finds nothing, and one Backspace leaves "bub", which
  // finds BUBBLES. Two frames after each key let it be handled before the next.
  for (eng::KeyCode k : {eng::KeyCode::B, eng::KeyCode::U, eng::KeyCode::B, eng::KeyCode::X}) {
    app->input().key(k);
    app->step(2);
  }
  EXPECT_EQ(field()->query(), "bubx");
  EXPECT_TRUE(shown().empty());
  app->input().key(eng::KeyCode::Backspace);
  app->step(2);
  EXPECT_EQ(field()->query(), "bub");
  EXPECT_THAT(shown(), ::testing::Contains("BUBBLES"));
  EXPECT_EQ(field()->queryText->text(), "bub");
  // Escape does two things, clearing the text and dropping the focus, which is why the A typed
  // next goes nowhere.
  app->input().key(eng::KeyCode::Escape);
  app->step(2);
  EXPECT_EQ(field()->query(), "");
  EXPECT_FALSE(field()->focused());
  app->input().key(eng::KeyCode::A);
  app->step(2);
  EXPECT_EQ(field()->query(), "") << "keys go to the field only after a tap on it";
  EXPECT_NE(app->runScript("open SPIN\nsearch pop\n").exitCode, 0) << "no search field in a toy";
}

TEST_F(FindAndRecentTest, RecentlyPlayedKeepsTheLastFiveNewestFirstAcrossARestart) {
  boot();
  openMenu();
  rc()->configAds.StartToyCount = 1000;  // no interstitials between the visits
  rc()->configAds.HomeCount = 1000;
  auto* row = hub()->panelGame->getComponentInChildren<RecentRow>(true);
  ASSERT_NE(row, nullptr);
  run("close-popups\n");
  EXPECT_FALSE(row->row->activeSelf()) << "nothing played yet";
  EXPECT_TRUE(state("hub")["recent"].empty());

  // Six different toys overflow the five places, so POPIT, the oldest, drops out and SPIN is left
  // last. The second visit to SPIN moves it to the front without a second entry: SPIN, SLIME,
  // FIDCUBE, KEYBOARD, BUBBLES.
  for (const char* id : {"POPIT", "SPIN", "BUBBLES", "KEYBOARD", "FIDCUBE", "SLIME", "SPIN"}) visit(id);
  EXPECT_EQ(state("hub")["recent"], nlohmann::json({"SPIN", "SLIME", "FIDCUBE", "KEYBOARD", "BUBBLES"}));
  EXPECT_TRUE(row->row->activeSelf());
  EXPECT_EQ(row->tiles[1].name->text(), "Slime");
  run("search pop\n");
  EXPECT_FALSE(row->row->activeSelf()) << "a search hides the row";
  // A search with no words clears the query, which brings the row back.
  run("search\n");
  EXPECT_TRUE(row->row->activeSelf());

  boot();
  openMenu();
  run("close-popups\n");
  row = hub()->panelGame->getComponentInChildren<RecentRow>(true);
  EXPECT_EQ(state("hub")["recent"], nlohmann::json({"SPIN", "SLIME", "FIDCUBE", "KEYBOARD", "BUBBLES"}));
  // Tiles are numbered from 0, so Recent2 is the third entry, FIDCUBE.
  ASSERT_TRUE(press("Recent2"));
  EXPECT_EQ(state("hub")["nameToySelect"], "FIDCUBE") << "a tile opens its toy";
}

TEST(RecentToys, AStoredLineIsReadWithCareAndANoteMovesItsToyToTheFront) {
  // The empty entry, "spin", "../x" and the second SPIN are all dropped. Six ids remain, and D
  // falls away because the list holds five.
  eng::Settings::instance().setString(RecentToys::kKey, "SPIN,,spin,../x,POPIT,SPIN,A,B,C,D");
  EXPECT_THAT(RecentToys::list(), ElementsAre("SPIN", "POPIT", "A", "B", "C"));
  // Taken after the first read, so the difference checked below comes from note() alone.
  const auto before = RecentToys::version();
  RecentToys::note("POPIT");
  EXPECT_THAT(RecentToys::list(), ElementsAre("POPIT", "SPIN", "A", "B", "C"));
  EXPECT_NE(RecentToys::version(), before);
  // Text that cannot be an id is ignored and pushes nothing out of the list.
  RecentToys::note("not an id");
  EXPECT_THAT(RecentToys::list(), ElementsAre("POPIT", "SPIN", "A", "B", "C"));
  // The settings object is shared by the whole process, so the line is overwritten to keep these
  // ids out of later tests.
  eng::Settings::instance().setString(RecentToys::kKey, "");
}

}  // namespace
}  // namespace calmora::testing
