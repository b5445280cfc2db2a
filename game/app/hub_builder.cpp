/*
 * Builds the whole hub in code under one root object. buildHub() creates the services first, then
 * the menu with its camera, and then one canvas after another. The builders wire buttons to two
 * controllers, the hub and the launcher, and store references to the widgets in their public
 * fields, so both controllers must exist before any screen is built. Canvas sorting orders decide
 * what covers what: menu 0, in-toy overlay 10, popups 20, no-video popup 24, loading screen 30,
 * connection popup 40.
 */
#include "game/app/hub_builder.h"

#include "engine/render/components/camera.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "game/ads/views/ads_hub.h"
#include "game/app/catalogue/catalogue_install.h"
#include "game/app/controller.h"
#include "game/app/fortune/fortune_popups.h"
#include "game/app/hub_look.h"
#include "game/app/hub_wide_layout.h"
#include "game/app/offers/hub_offers.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/play/continue_popup.h"
#include "game/app/settings/player_settings.h"
#include "game/app/settings/settings_popup.h"
#include "game/app/utilities/popup_show.h"
#include "game/app/zrk_controller.h"
#include "game/audio/audio_controller.h"
#include "game/audio/button_click_audio.h"
#include "game/audio/sound_library.h"
#include "game/audio/sound_manager.h"
#include "game/audio/vibration_controller.h"
#include "game/sdk/zrk_core.h"
#include "game/services/data_controller.h"
#include "game/services/remote_config_controller.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

using eng::Vec2;
using eng::ui::TextAnchor;
namespace ui = eng::ui;

// The order is the canvas's place in the stack, a higher one lying on top. Keep the gaps in mind
// when adding a screen: a popup meant to cover the shared ones but not the loading screen needs a
// value between 20 and 30.
ui::Canvas& canvas(const char* name, eng::Transform& parent, int order) {
  ui::CanvasOptions o = theme::canvasOptions();
  o.sortingOrder = order;
  o.match = 0.0f;  // portrait phones follow the width
  auto& c = ui::makeCanvas(name, o, &parent);
  // The whole reference screen fits, so a wide window shows all of the hub at phone size.
  c.gameObject().getComponent<ui::CanvasScaler>()->matchMode = ui::CanvasScaler::MatchMode::Expand;
  return c;
}

ui::Text& label(const char* name, eng::Transform& parent, std::string_view text, float size, eng::Color color,
                TextAnchor align = TextAnchor::MiddleCenter) {
  return themed::makeLabel(name, parent, text, size, color, align);
}

// The loading screen: logo, title, a progress bar whose fill width is the progress, a status line.
void buildLoading(eng::Transform& root, OrvCalmoraController& hub) {
  const auto& pal = theme::palette();
  auto& c = canvas("LoadingAnim", root, 30);
  auto& group = c.gameObject().addComponent<ui::CanvasGroup>();
  auto& bg = ui::makeImage("Blocker", c.transform(), pal.accentSoft);
  rect(bg).stretchToParent();
  // The logo is optional: without the picture the screen is built with its texts alone, and
  // nothing else moves.
  if (auto logo = look::uiIcon("LOGO")) {
    auto& img = ui::makeImage("Logo", c.transform(), eng::Color::white(), logo);
    ui::placeAt(rect(img), {0.5f, 0.5f}, {0, 300}, {360, 360});
  }
  auto& title = label("Title", c.transform(), "Calmora", theme::fonts().display * 1.4f, pal.ink);
  ui::placeAt(rect(title), {0.5f, 0.5f}, {0, 20}, {900, 140});
  auto& tagline = label("Tagline", c.transform(), "a little calm in your pocket", theme::fonts().body, pal.inkSoft);
  ui::placeAt(rect(tagline), {0.5f, 0.5f}, {0, -70}, {900, 60});
  auto& track = themed::makePanel("Track", c.transform(), pal.surface, 30, false);
  ui::placeAt(rect(track), {0.5f, 0.5f}, {0, -420}, {900, 60});
  auto& fill = themed::makePanel("Progress", track.transform(), pal.accent, 30, false);
  auto& fr = rect(fill);
  // Anchor and pivot both sit at the left middle of the track, so a change of width grows the bar
  // to the right only. It starts at width 0; a width of 450 covers half of the 900 wide track.
  fr.setAnchors({0, 0.5f}, {0, 0.5f});
  fr.setPivot({0, 0.5f});
  fr.setAnchoredPosition({0, 0});
  fr.setSizeDelta({0, 60});
  auto& statusText = label("Status", c.transform(), "", theme::fonts().caption, pal.inkSoft);
  ui::placeAt(rect(statusText), {0.5f, 0.5f}, {0, -500}, {900, 60});
  // The group, the fill's rect and the status text are handed over along with the canvas object,
  // because the controller drives the screen through these fields.
  hub.LoadingAnim = c.gameObject();
  hub.loadingGroup = group;
  hub.loadingProgress = fr;
  hub.txtLoadingStates = statusText;
}

ui::Button& tabButton(const char* name, eng::Transform& parent, std::string_view icon, std::string_view text,
                      const std::shared_ptr<eng::Sprite>& look, float x) {
  const auto& pal = theme::palette();
  auto& img = ui::makeImage(name, parent, eng::Color::white(), look);
  img.type = ui::Image::Type::Sliced;
  // The x offset counts from the middle of the tab row. With a width of 460, centres at -245 and
  // 245 leave a gap of 30 between the two tabs (from -15 to 15).
  ui::placeAt(rect(img), {0.5f, 1}, {x, 0}, {460, 116});
  auto& b = img.gameObject().addComponent<ui::Button>();
  b.colors = theme::buttonColors();
  // Two children that the selection animates.
  auto& iconObj = ui::makeImage("Icon", img.transform(), eng::Color::white(), look::uiIcon(icon));
  // The icon lies over the button's own image and must not take the touch meant for it.
  iconObj.raycastTarget = false;
  ui::placeAt(rect(iconObj), {0.5f, 0.5f}, {-130, 0}, {64, 64});
  // An image without a sprite would draw as a plain white square. Making it clear hides that,
  // while the child object stays in place for the selection animation.
  if (!iconObj.sprite()) iconObj.setColor(eng::Color::clear());
  auto& t = label("Label", img.transform(), text, theme::fonts().button, pal.ink);
  ui::placeAt(rect(t), {0.5f, 0.5f}, {30, 0}, {300, 90});
  return b;
}

// A tab page: a rounded well that scrolls its content.
ui::ScrollParts tabPage(const char* name, eng::Transform& parent) {
  const auto& pal = theme::palette();
  auto& well = themed::makePanel(name, parent, pal.surfaceAlt, theme::metrics().radius, false);
  auto& wr = rect(well);
  // A phone-wide column: the whole width on a phone, centred in a wider window.
  wr.setAnchors({0.5f, 0}, {0.5f, 1});
  // The offsets count from the anchors: 500 to each side makes the column 1000 wide, its bottom
  // edge is 40 above the canvas bottom and its top edge 470 below the canvas top. The tab row ends
  // at 300 + 116 = 416, which leaves 54 between the tabs and the page.
  wr.setOffsetMin({-500, 40});
  wr.setOffsetMax({500, -470});
  auto parts = ui::makeScrollView("Scroll", well.transform());
  return parts;
}

void buildMenu(eng::Transform& menuRoot, OrvCalmoraController& hub, Controller& launcher) {
  const auto& pal = theme::palette();
  auto& c = canvas("MenuCanvas", menuRoot, 0);
  // This component finds the header, the tabs and both pages by name among the canvas's children.
  // Renaming one of them here without changing its list there takes that part out of the wide
  // layout.
  c.gameObject().addComponent<HubWideLayout>();
  auto& bg = ui::makeImage("Background", c.transform(), pal.background);
  rect(bg).stretchToParent();

  // Header: logo and title on the left, random and settings on the right.
  auto& header = ui::makeRect("Header", c.transform());
  header.setAnchors({0.5f, 1}, {0.5f, 1});
  header.setPivot({0.5f, 1});
  header.setSizeDelta({1080, 280});
  header.setAnchoredPosition({0, 0});
  if (auto logo = look::uiIcon("LOGO")) {
    auto& img = ui::makeImage("Logo", header.transform(), eng::Color::white(), logo);
    ui::placeAt(rect(img), {0, 0.5f}, {50, -10}, {150, 150});
  }
  auto& title = label("Title", header.transform(), "Calmora", theme::fonts().display, pal.ink, TextAnchor::MiddleLeft);
  ui::placeAt(rect(title), {0, 0.5f}, {220, 20}, {520, 100});
  auto& sub = label("Subtitle", header.transform(), "Relaxing toys", theme::fonts().caption, pal.inkSoft,
                    TextAnchor::MiddleLeft);
  ui::placeAt(rect(sub), {0, 0.5f}, {222, -50}, {520, 50});
  auto& random = look::iconButton("BtnRandom", header.transform(), "SHUFFLE", "?", 120);
  // Measured from the header's right edge: settings covers 50 to 170 and random 200 to 320, so 30
  // stays free between them.
  ui::placeAt(rect(random), {1, 0.5f}, {-200, -10}, {120, 120});
  random.onClick.addWiredNoArgs(launcher, &Controller::OnBtnRandomClick);
  auto& settings = look::iconButton("BtnSetting", header.transform(), "GEAR", "...", 120);
  ui::placeAt(rect(settings), {1, 0.5f}, {-50, -10}, {120, 120});
  settings.onClick.addWiredNoArgs(hub, &OrvCalmoraController::OnBtnSettingClick);

  // Tabs.
  hub.spriteNormalMenu = look::pillSprite(pal.surface);
  hub.spriteSelectMenu = look::pillSprite(pal.peach);
  auto& tabs = ui::makeRect("Tabs", c.transform());
  // Stretched across the canvas, so a width delta of 0 means the full canvas width, whatever that
  // is.
  tabs.setAnchors({0, 1}, {1, 1});
  tabs.setPivot({0.5f, 1});
  tabs.setSizeDelta({0, 116});
  tabs.setAnchoredPosition({0, -300});
  auto& btnGame = tabButton("BtnGame", tabs.transform(), "PLAY", "All toys", hub.spriteNormalMenu, -245);
  // The text is passed to the handler as its argument, and both tabs share that handler. It has to
  // match a panel name the hub controller knows.
  btnGame.onClick.addWired(hub, &OrvCalmoraController::OnClickSelectPanel, "GAME");
  auto& btnFav = tabButton("BtnFavourite", tabs.transform(), "STAR", "Favourites", hub.spriteNormalMenu, 245);
  btnFav.onClick.addWired(hub, &OrvCalmoraController::OnClickSelectPanel, "FAVOURITE");
  // The favourites tab has a second handler besides the panel switch.
  btnFav.onClick.addWiredNoArgs(hub, &OrvCalmoraController::OnShowPanelFavourite);
  hub.btnGame = btnGame;
  hub.btnFavourite = btnFav;

  // Pages.
  auto games = tabPage("PanelGame", c.transform());
  auto favs = tabPage("PanelFavourite", c.transform());
  // The flag tells the two installs apart: false for the page of all toys, true for the favourites
  // page.
  installToyPanel(games, false);
  installToyPanel(favs, true);
  // The parent of the scroll view is the rounded well made by tabPage(). Storing the well means
  // that switching a page off takes its background along with its content.
  hub.panelGame = games.view.transform().parent()->gameObject();
  hub.panelFavourite = favs.view.transform().parent()->gameObject();
}

void buildOverlay(eng::Transform& root, OrvCalmoraController& hub, Controller& launcher) {
  auto& c = canvas("Opzioni", root, 10);
  auto& back = look::iconButton("BtnBack", c.transform(), "BACK", "<", 120);
  ui::placeAt(rect(back), {0, 1}, {40, -60}, {120, 120});
  // The same handler serves the back button of a running toy and the button on the card below, so
  // both ways out of a toy behave alike.
  back.onClick.addWiredNoArgs(hub, &OrvCalmoraController::BackMenuFromToy);

  // A toy whose scene is not in the app yet: its icon and name, and the way back.
  const auto& pal = theme::palette();
  auto& card = themed::makePanel("NoSceneCard", c.transform(), pal.surface);
  ui::placeAt(rect(card), {0.5f, 0.5f}, {0, 120}, {820, 900});
  // The picture and the name start out empty. The launcher gets references to both and to the
  // card, so one card can stand for whichever toy has no scene.
  auto& icon = ui::makeImage("Icon", card.transform(), eng::Color::white());
  ui::placeAt(rect(icon), {0.5f, 1}, {0, -80}, {300, 300});
  auto& name = label("Name", card.transform(), "", theme::fonts().title, pal.ink);
  ui::placeAt(rect(name), {0.5f, 1}, {0, -410}, {760, 90});
  auto& body = label("Body", card.transform(), "This toy is still being made.\nPick another one from the menu for now.",
                     theme::fonts().body, pal.inkSoft);
  ui::placeAt(rect(body), {0.5f, 1}, {0, -510}, {740, 150});
  auto& toMenu = themed::makeButton("BtnNoSceneBack", card.transform(), "Back to the menu", theme::ButtonStyle::Primary);
  ui::placeAt(rect(toMenu), {0.5f, 0}, {0, 90}, {560, theme::metrics().buttonHeight});
  toMenu.onClick.addWiredNoArgs(hub, &OrvCalmoraController::BackMenuFromToy);
  launcher.noSceneCard = card.gameObject();
  launcher.noSceneIcon = icon;
  launcher.noSceneName = name;
  // The card has its own active state apart from the overlay: showing the overlay for a toy does
  // not bring the card up with it.
  card.gameObject().setActive(false);

  launcher.opzioni = c.gameObject();
  c.gameObject().setActive(false);
}

// Places a button by its height relative to the card's middle. On the 620 tall no-video card, y =
// -190 puts the button's centre 310 - 190 = 120 above the bottom edge.
ui::Button& cardButton(const char* name, eng::Transform& card, std::string_view text, float y,
                       theme::ButtonStyle style = theme::ButtonStyle::Primary, float width = 620) {
  auto& b = themed::makeButton(name, card, text, style);
  ui::placeAt(rect(b), {0.5f, 0.5f}, {0, y}, {width, theme::metrics().buttonHeight});
  return b;
}

// Lays out a card's texts from its top edge down. With top = 300 the title starts 300 below the
// edge and the body 410 below it; the title is 90 tall, so 20 stays free between them. A null body
// leaves only the title. The child name "Body" matters, since the connection popup looks its text
// up by it.
void cardText(eng::Transform& card, const char* title, const char* body, float top) {
  const auto& pal = theme::palette();
  auto& t = label("Title", card, title, theme::fonts().title, pal.ink);
  ui::placeAt(rect(t), {0.5f, 1}, {0, -top}, {760, 90});
  if (body) {
    auto& b = label("Body", card, body, theme::fonts().body, pal.inkSoft);
    ui::placeAt(rect(b), {0.5f, 1}, {0, -top - 110}, {720, 170});
  }
}

void buildPopups(eng::Transform& root, OrvCalmoraController& hub, Controller& launcher) {
  // The settings and continue popups share this canvas. The two popups in the blocks below get
  // canvases of their own, because they must be able to cover other screens.
  auto& c = canvas("Popups", root, 20);

  buildSettingsPopup(c.transform(), hub, launcher);

  // No connection, with its reconnect button (its handler is set at run time). It comes up on
  // the loading screen too, so its canvas lies above that one.
  {
    auto& top = canvas("ConnectionPopup", root, 40);
    // Wide and tall enough to hide the loading bar and its status line behind it.
    auto& card = look::popupCard("PopupNoConnection", top.transform(), 960, 1140);
    card.gameObject().addComponent<PopupShow>();
    // The picture ends 60 + 220 = 280 below the card's top, just above the texts at 300. Without
    // it that space stays empty.
    if (auto pic = look::uiIcon("WIFI_OFF")) {
      auto& img = ui::makeImage("Picture", card.transform(), eng::Color::white(), pic);
      ui::placeAt(rect(img), {0.5f, 1}, {0, -60}, {220, 220});
    }
    cardText(card.transform(), "No connection", "Calmora needs the internet to start.\nCheck your connection and try again.",
             300);
    auto& re = cardButton("BtnReConnect", card.transform(), "Reconnect", -360);
    hub.BtnReConnect = re;
    // The helpers do not return these texts, so they are found by child name. If a name is not
    // found, the hub's reference is left unset.
    if (auto* body = card.transform().find("Body")) hub.txtNoConnection = body->gameObject().getComponent<ui::Text>();
    if (auto* l = re.transform().find("Label")) hub.txtReConnect = l->gameObject().getComponent<ui::Text>();
    // The stored object is the dimmed backdrop, the card's parent. Toggling the card alone would
    // leave the backdrop covering the screen.
    hub.PopupNoConnection = card.transform().parent()->gameObject();
    hub.PopupNoConnection->setActive(false);
  }

  // No video available. It answers a watch button on any popup (the fortune cookie, the model
  // offer, the continue popup) and their native panel, so its canvas lies above all of them and
  // its dimming keeps their buttons from the finger while it is up.
  {
    auto& over = canvas("NoAdsPopup", root, 24);
    auto& card = look::popupCard("PopupNoAds", over.transform(), 860, 620);
    card.gameObject().addComponent<PopupShow>();
    cardText(card.transform(), "No video right now", "Please try again in a moment.", 70);
    auto& ok = cardButton("BtnCloseNoAds", card.transform(), "OK", -190);
    ok.onClick.addWiredNoArgs(hub, &OrvCalmoraController::HideAllPopUp);
    hub.PopupNoAds = card.transform().parent()->gameObject();
    hub.PopupNoAds->setActive(false);
  }

  buildContinuePopup(c.transform(), hub);
}

}  // namespace

// Fills the given root with the hub. It needs a current world, which is used unchecked, and the
// order of the steps matters: services, then controllers, then the screens that point at them.
void buildHub(eng::GameObject& root) {
  eng::World& w = *eng::World::current();
  // Services first: the save store loads before anything reads it.
  auto& services = w.createObject("Services", &root.transform());
  services.addComponent<DataController>();
  services.addComponent<RemoteConfigController>();
  services.addComponent<ZRKCore>(ZRKSettings{.appId = "com.calmora.toys", .autoLogin = true});
  auto& audio = w.createObject("Audio", &services.transform());
  audio.addComponent<AudioController>();
  audio.addComponent<SoundManager>();
  services.addComponent<VibrationController>();
  services.addComponent<PlayerSettings>();
  // Both controllers are created before any screen, because the builders below take them by
  // reference to wire buttons and fill in fields.
  auto& launcher = services.addComponent<Controller>();
  auto& hub = services.addComponent<OrvCalmoraController>();
  addAdsServices(services);

  // The menu holds the hub camera, so a running toy's camera is the only one.
  auto& menu = w.createObject("Menu", &root.transform());
  auto& camObj = w.createObject("Main Camera", &menu.transform());
  camObj.setTag("MainCamera");
  camObj.transform().setPosition({0, 0, -10});
  auto& cam = camObj.addComponent<eng::Camera>();
  cam.setOrthographic(true);
  cam.backgroundColor = theme::palette().background;
  launcher.menu = menu;

  buildMenu(menu.transform(), hub, launcher);
  buildOverlay(root.transform(), hub, launcher);
  buildPopups(root.transform(), hub, launcher);
  buildUpdatePanel(root.transform());
  buildLoading(root.transform(), hub);
  // Comes after buildPopups(), since the cookie's popups go on the popup canvas made there.
  installFortuneCookies(root);
  buildHubOffers(root, services, cam, hub);
  // Left to the end, when the buttons of the screens above are already under the root.
  addButtonClickAudio(root, SoundLibrary::get("click"));
}

// Only ties the builder to its name; bootGame() loads the template by the same constant later.
void registerHubTemplate() { eng::Templates::add(kHubTemplate, buildHub); }

}  // namespace calmora
