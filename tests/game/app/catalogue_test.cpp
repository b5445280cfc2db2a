#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/widgets.h"
#include "game/app/catalogue/catalogue_install.h"
#include "game/app/catalogue/catalogue_templates.h"
#include "game/app/catalogue/tab_toy_panel.h"
#include "game/app/catalogue/toy_container.h"
#include "game/app/catalogue/toy_item.h"
#include "game/app/catalogue/toy_sort.h"
#include "hub_fixture.h"

#include <gmock/gmock.h>

namespace calmora {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> ids(const std::vector<ToyData>& toys) {
  std::vector<std::string> out;
  for (const auto& t : toys) out.push_back(t.id);
  return out;
}

std::shared_ptr<eng::Sprite> icon(std::string name) {
  auto s = eng::Sprite::create(nullptr, {0, 0, 256, 256});
  s->name = std::move(name);
  return s;
}

ToyData toy(std::string id, int tag) {
  ToyData t;
  t.id = std::move(id);
  t.tag = tag;
  return t;
}

TEST(CatalogueFilters, IconsDecideWhichToysShowAndTagsTheirOrder) {
  eng::log::capture().clear();
  std::vector<ToyData> catalogue = {toy("A", 0), toy("B", 2), toy("C", 1), toy("D", 2), toy("E", 2), toy("F", 0)};
  TabToyPanel::IconList icons = {icon("A"), icon("B"), icon("C"), icon("D"), icon("f")};
  // Highest tag first, document order among equals; the icon name may differ in case.
  EXPECT_THAT(ids(TabToyPanel::IconFilter(catalogue, icons)), ElementsAre("B", "D", "C", "A", "F"));
  EXPECT_TRUE(eng::log::capture().contains("Remove toy: E"));
  EXPECT_FALSE(eng::log::capture().contains("Remove toy: F"));

  // Favourites keep the order they were added in before the same sort; ids compare exactly and
  // a favourite the catalogue lost is skipped.
  std::vector<FavouriteData> favs = {FavouriteData("C"), FavouriteData("GONE"), FavouriteData("A"),
                                     FavouriteData("b"), FavouriteData("D")};
  EXPECT_THAT(ids(TabToyPanel::FavouriteFilter(catalogue, favs)), ElementsAre("D", "C", "A"));
}

// A grid on its own: a canvas, a scroll area and the all-toys panel over a small catalogue.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<eng::testing::HeadlessApp>();
    auto& root = app->world().createObject("Root");
    rc = &root.addComponent<RemoteConfigController>();
    auto& canvas = eng::ui::makeCanvas("Canvas", {}, &root.transform());
    auto page = eng::ui::makeScrollView("Scroll", canvas.transform());
    content = &page.content;
    panel = &installToyPanel(page, false);
  }
  void TearDown() override { app.reset(); }
  void useIcons(std::vector<std::string> names) {
    eng::Resources::addSpriteFolder("IconGames", [names] {
      eng::Resources::SpriteList list;
      for (const auto& n : names) list.push_back(icon(n));
      return list;
    });
  }
  std::vector<std::string> rowNames() const {
    std::vector<std::string> out;
    auto& t = panel->transform();
    for (int i = 0; i < t.childCount(); ++i)
      if (!t.child(i)->gameObject().isDestroying()) out.push_back(t.child(i)->gameObject().name());
    return out;
  }
  std::vector<std::string> shownTiles() const {
    std::vector<std::string> out;
    for (auto& row : panel->listToyContainers)
      for (auto& item : row->toyItems)
        if (item->gameObject().activeSelf()) out.push_back(item->id);
    return out;
  }
  std::unique_ptr<eng::testing::HeadlessApp> app;
  RemoteConfigController* rc = nullptr;
  eng::ui::RectTransform* content = nullptr;
  TabToyPanel* panel = nullptr;
};

TEST_F(GridTest, TenToysFillSixRowsAroundTwoAdRows) {
  std::vector<std::string> names;
  rc->toyDatas.clear();
  for (int i = 0; i < 10; ++i) {
    names.push_back("T" + std::to_string(i));
    rc->toyDatas.push_back(toy(names.back(), 0));
  }
  useIcons(names);
  panel->Init(false);
  // Needed 4 rows, 2 more for the side ad row: a left ad row, four rows, a full-width ad row
  // and one more row.
  // The search's empty-result message is the panel's first child, out of the rows' layout.
  EXPECT_THAT(rowNames(), ElementsAre("MesNoMatch", "NativeLeft", "ToyContainer", "ToyContainer", "ToyContainer",
                                      "ToyContainer", "NativeContainer", "ToyContainer"));
  ASSERT_EQ(panel->listToyContainers.size(), 6u);
  EXPECT_EQ(panel->listToyContainers[0]->toyItems.size(), 1u);  // the ad takes two columns
  EXPECT_THAT(shownTiles(), ElementsAre("T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"));
  int hidden = 0;
  for (auto& row : panel->listToyContainers)
    for (auto& item : row->toyItems) hidden += item->gameObject().activeSelf() ? 0 : 1;
  EXPECT_EQ(hidden, 6);
  // Every stacked row counts toward the height, so the last row can be scrolled to.
  float height = 6 * catalogue::kRowHeight + catalogue::kNativeRowHeight;
  EXPECT_FLOAT_EQ(panel->gameObject().getComponent<eng::ui::RectTransform>()->sizeDelta().y, height);
  // The search field above the grid scrolls with it.
  const float above = -panel->gameObject().getComponent<eng::ui::RectTransform>()->anchoredPosition().y;
  EXPECT_GT(above, 100);
  EXPECT_FLOAT_EQ(content->sizeDelta().y, height + panel->bottomMargin + above);

  panel->Init(false);  // built once
  EXPECT_EQ(rowNames().size(), 8u);
  content->setAnchoredPosition({0, 900});
  panel->SetContentScroll();
  EXPECT_EQ(content->anchoredPosition(), (eng::Vec2{0, 0}));
  panel->Init(true);
  EXPECT_THAT(rowNames(), ElementsAre("MesNoMatch")) << "every row goes, the search's message stays";
  EXPECT_FALSE(panel->isInit);
  EXPECT_TRUE(panel->listToyContainers.empty());
}

TEST_F(GridTest, AWiderGridTakesMoreColumnsAndAResizeLaysItOutAgain) {
  auto& view = eng::ui::rectOf(content->transform().parent()->parent()->gameObject());
  auto widthTo = [&](float w) {
    view.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    view.setSizeDelta({w, 1600});
  };
  // A wide window's page (1360 units) holds four columns.
  widthTo(1360);
  app->step();  // the configuration starts with its own catalogue, replaced here
  std::vector<std::string> names;
  rc->toyDatas.clear();
  for (int i = 0; i < 30; ++i) {
    names.push_back("T" + std::to_string(i));
    rc->toyDatas.push_back(toy(names.back(), 0));
  }
  useIcons(names);
  auto tilesPerRow = [&] {
    std::vector<size_t> n;
    for (auto& row : panel->listToyContainers) n.push_back(row->toyItems.size());
    return n;
  };
  auto slot = [&](const char* row) -> eng::Transform* {
    return panel->transform().find(std::string(row) + "/" + catalogue::kNativeSlotName);
  };
  const float tile = catalogue::kTileWidth + catalogue::kTileGap;
  // The side ads keep two of the columns, the right one still at the row's right end.
  panel->Init(false);
  EXPECT_EQ(panel->countItem, 4);
  EXPECT_THAT(tilesPerRow(), ElementsAre(2, 4, 4, 4, 4, 4, 4, 4, 4, 2));
  EXPECT_EQ(shownTiles(), names);
  ASSERT_TRUE(slot("NativeRight"));
  EXPECT_EQ(slot("NativeRight")->siblingIndex(), slot("NativeRight")->parent()->childCount() - 1);
  EXPECT_FLOAT_EQ(eng::ui::rectOf(slot("NativeLeft")->gameObject()).sizeDelta().x, 2 * tile - catalogue::kTileGap);

  // Wider still: six columns, the full-width ad as wide as all six.
  widthTo(6 * tile + 40);
  app->step(2);
  EXPECT_EQ(panel->countItem, 6);
  EXPECT_EQ(shownTiles(), names);
  ASSERT_TRUE(slot("NativeContainer"));
  EXPECT_FLOAT_EQ(eng::ui::rectOf(slot("NativeContainer")->gameObject()).sizeDelta().x, 6 * tile - catalogue::kTileGap);

  // Back to a phone's page: three columns again, nothing left over from the wide grid.
  widthTo(1000);
  app->step(2);
  EXPECT_EQ(panel->countItem, 3);
  for (size_t n : tilesPerRow()) EXPECT_TRUE(n == 1 || n == 3) << n;
  EXPECT_EQ(shownTiles(), names);
  EXPECT_FLOAT_EQ(eng::ui::rectOf(slot("NativeContainer")->gameObject()).sizeDelta().x, 3 * tile - catalogue::kTileGap);
}

TEST_F(GridTest, TilesShowBadgeIconAndNameAndAnIconInTheWrongCaseLeavesAHole) {
  rc->toyDatas = {toy("POPIT", 1), toy("SPIN", 2), toy("SLIME", 0), toy("MAZE", 5)};
  useIcons({"POPIT", "SPIN", "slime", "MAZE"});
  panel->Init(false);
  // Order MAZE (tag 5), SPIN (hot), POPIT (new), SLIME; the first row holds one tile beside its ad.
  ToyItem* maze = panel->findItem("MAZE");
  ToyItem* spin = panel->findItem("SPIN");
  ToyItem* popit = panel->findItem("POPIT");
  ASSERT_TRUE(maze && spin && popit);
  EXPECT_EQ(panel->listToyContainers[0]->toyItems[0].get(), maze);
  auto& row1 = panel->listToyContainers[1]->toyItems;
  EXPECT_EQ(row1[0].get(), spin);
  EXPECT_EQ(row1[1].get(), popit);
  EXPECT_TRUE(spin->iconHot->gameObject().activeSelf());
  EXPECT_FALSE(spin->iconNew->gameObject().activeSelf());
  EXPECT_TRUE(popit->iconNew->gameObject().activeSelf());
  EXPECT_TRUE(spin->iconGame->gameObject().activeSelf());
  EXPECT_FALSE(spin->txtNameGame->gameObject().activeSelf());
  EXPECT_EQ(spin->txtTitle->text(), "Spinner");
  EXPECT_EQ(spin->iconGame->sprite()->name, "SPIN");
  // SLIME passed the filter but its icon is named "slime": its slot stays empty; a tag the
  // badges do not know shows no badge.
  EXPECT_EQ(panel->findItem("SLIME"), nullptr);
  EXPECT_FALSE(row1[2]->gameObject().activeSelf());
  EXPECT_FALSE(maze->iconNew->gameObject().activeSelf());
  EXPECT_FALSE(maze->iconHot->gameObject().activeSelf());
}

TEST_F(GridTest, ToySortFillsItselfWithCopiesWhenItStarts) {
  auto& pf = app->world().createObject("Tile");
  pf.transform().setLocalScale({3, 3, 3});
  pf.setActive(false);
  auto& holder = app->world().createObject("Holder");
  auto& sort = holder.addComponent<ToySort>();
  sort.toyPf = pf;
  sort.toyCountSpawn = 4;
  EXPECT_EQ(holder.transform().childCount(), 0);
  app->step();
  ASSERT_EQ(holder.transform().childCount(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_TRUE(holder.transform().child(i)->gameObject().activeSelf());
    EXPECT_EQ(holder.transform().child(i)->localScale(), (eng::Vec3{1, 1, 1}));
  }
}

class CatalogueHubTest : public testing::HubFixture {
 protected:
  TabToyPanel* panelIn(eng::GameObject* page) {
    return page ? page->getComponentInChildren<TabToyPanel>(true) : nullptr;
  }
  std::string saved() { return eng::files::readAll(dir / DataController::kFileName).value_or(""); }
};

TEST_F(CatalogueHubTest, StarPressedTwiceLeavesFavouritesAsTheyWereAndSavesEachTime) {
  boot();
  openMenu();
  TabToyPanel* all = panelIn(hub()->panelGame.get());
  ASSERT_TRUE(all && all->isInit);
  EXPECT_EQ(all->toyDatas.size(), builtInCatalogue().size());
  ToyItem* item = all->findItem("POPIT");
  ASSERT_TRUE(item);
  std::string before = saved();
  eng::log::capture().clear();

  item->starAddF->press();
  EXPECT_EQ(data()->gameData.favouriteDatas.size(), 1u);
  EXPECT_TRUE(item->isFavouriteShown());
  EXPECT_EQ(item->starAddF->transform().child(0)->gameObject().getComponent<eng::ui::Image>()->sprite(), item->starOn);
  EXPECT_TRUE(eng::log::capture().contains("Save Game: POPIT"));
  EXPECT_NE(saved(), before);

  item->starAddF->press();
  EXPECT_TRUE(data()->gameData.favouriteDatas.empty());
  EXPECT_FALSE(item->isFavouriteShown());
  EXPECT_TRUE(eng::log::capture().contains("Remove Game: POPIT"));
  EXPECT_EQ(saved(), before);  // written again, with the list as it was
}

TEST_F(CatalogueHubTest, FavouritesTabFollowsTheStarsAcrossARestart) {
  boot();
  openMenu();
  TabToyPanel* favs = panelIn(hub()->panelFavourite.get());
  ASSERT_TRUE(favs);
  hub()->OnClickSelectPanel("FAVOURITE");
  EXPECT_TRUE(favs->mesNoToy->activeSelf());
  EXPECT_TRUE(favs->listToyContainers.empty());

  hub()->OnClickSelectPanel("GAME");
  auto result = app->runScript("favourite SPIN\nfavourite popit\n");
  ASSERT_EQ(result.exitCode, 0) << result.message;
  EXPECT_EQ(state("favourites"), nlohmann::json({"SPIN", "POPIT"}));
  EXPECT_GE(state("sounds").get<int>(), 2);  // each star clicks
  EXPECT_EQ(state("vibrations"), 0);
  EXPECT_TRUE(state("relax").is_null());  // no toy, no meter
  ASSERT_EQ(app->runScript("settings\n").exitCode, 0);
  EXPECT_TRUE(popupShown("PopUpSetting"));

  boot();  // a restart on the same data folder
  openMenu();
  favs = panelIn(hub()->panelFavourite.get());
  hub()->OnClickSelectPanel("favourite");  // any case
  EXPECT_TRUE(hub()->isFavourite);
  EXPECT_TRUE(hub()->panelFavourite->activeSelf());
  EXPECT_THAT(favs->displayedIds(), ElementsAre("POPIT", "SPIN"));  // hot before new
  EXPECT_FALSE(favs->mesNoToy->activeSelf());
  ToyItem* popit = favs->findItem("POPIT");
  ASSERT_TRUE(popit);
  EXPECT_FALSE(popit->starAddF->gameObject().activeSelf());  // no stars in the favourites tab

  // Leaving the tab tears the grid down but keeps its message; pressing a tile opens the toy.
  popit->btnPlay->press();
  EXPECT_EQ(hub()->nameToySelect, "POPIT");
  EXPECT_FALSE(hub()->isFavourite);
  hub()->OnClickSelectPanel("GAME");
  app->step();
  EXPECT_EQ(favs->transform().childCount(), 1);
  EXPECT_EQ(&favs->transform().child(0)->gameObject(), favs->mesNoToy.get());
}

}  // namespace
}  // namespace calmora
