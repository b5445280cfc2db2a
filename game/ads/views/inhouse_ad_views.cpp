/*
 * Builds the object trees of the in-house ads and wires them to the components that run them. A
 * full-screen view starts from layoutFor and fullScreenFrame, which give the sizes, the canvas and
 * the card; creative and corner then add the parts that the picture and video views share. Each
 * builder stores its elements in the view component's fields, connects the buttons to that
 * component's click methods and leaves the canvas inactive. buildInHouseAdViews makes the four
 * full-screen views and puts them in the controller's template fields, while the menu icon is
 * built separately for one parent.
 */
#include "game/ads/views/inhouse_ad_views.h"

#include "engine/scene/game_object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/inhouse/zrk_ads_controller.h"
#include "game/ads/inhouse/zrk_ads_views.h"
#include "game/ads/views/ad_glyphs.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;
using eng::Vec2;


// Sizes of one orientation's full-screen layout, in canvas units.
struct Layout {
  Vec2 reference;  // the canvas: portrait ones follow the width, landscape ones the height
  float match;
  Vec2 card;
  Vec2 pictureBox;
  float pictureY;  // centre of the picture box below the card's top
  float titleY, buttonY;  // bottoms above the card's bottom
  float videoShrink;  // the video's picture gives up this much height to its progress bar
};

// The numbers of one row depend on each other. In landscape the picture is 560 high around 420, so
// it ends 700 below the card's top; the title's top edge is 170 + 80 = 250 above the bottom of the
// 980 card, which is 730 from the top and leaves 30 between them. Portrait gives 1300 and 1330,
// the same gap.
Layout layoutFor(bool landscape) {
  if (landscape) return {{1920, 1080}, 1, {1720, 980}, {1560, 560}, 420, 170, 40, 80};
  return {{1080, 1920}, 0, {960, 1640}, {860, 1160}, 720, 230, 70, 160};
}

ui::Text& caption(eng::Transform& parent, const char* name, const char* text, float size, eng::Color color,
                  ui::TextAnchor align = ui::TextAnchor::MiddleLeft) {
  return themed::makeLabel(name, parent, text, size, color, align);
}

// Both references point at objects in the scene, so a Frame is meant for use while building and
// not for keeping.
struct Frame {
  eng::GameObject& canvas;
  eng::Transform& card;
};

// The canvas, the dimmed backdrop and the card.
Frame fullScreenFrame(eng::Transform& root, const char* name, const Layout& l) {
  const auto& pal = theme::palette();
  ui::CanvasOptions o;
  o.sortingOrder = 62;  // over the network ads' card, which never shows at the same time
  o.match = l.match;
  o.reference = l.reference;
  auto& canvas = ui::makeCanvas(name, o, &root);
  auto& dim = ui::makeImage("Backdrop", canvas.transform(), eng::Color{0.13f, 0.10f, 0.09f, 0.94f});
  rect(dim).stretchToParent();
  auto& card = themed::makePanel("Card", dim.transform(), pal.surface);
  ui::placeAt(rect(card), {0.5f, 0.5f}, {0, 0}, l.card);

  // "AD" chip and the sender, top left.
  auto& chip = themed::makePanel("AdChip", card.transform(), pal.butter, 26, false);
  ui::placeAt(rect(chip), {0, 1}, {50, -50}, {110, 62});
  auto& chipText = caption(chip.transform(), "Label", "AD", theme::fonts().caption, pal.ink, ui::TextAnchor::MiddleCenter);
  rect(chipText).stretchToParent();
  auto& from = caption(card.transform(), "From", "More relaxing toys from Calmora", theme::fonts().caption, pal.inkSoft);
  // The label ends at 185 + 620 = 805. On the 960 wide portrait card the countdown ring starts at
  // 960 - 44 - 110 = 806, so a wider label would run under it.
  ui::placeAt(rect(from), {0, 1}, {185, -50}, {620, 62});
  return {canvas.gameObject(), card.transform()};
}

// The creative: a picture that is also the ad's button, centred in its box.
ui::RawImage& creative(eng::Transform& card, const Layout& l) {
  auto& obj = ui::makeRect("Creative", card);
  ui::placeAt(obj, {0.5f, 1}, {0, -l.pictureY}, l.pictureBox);
  // With the pivot in the middle, the position set next places the centre of the picture instead
  // of its top edge, and a later change of size grows or shrinks it around that centre.
  obj.setPivot({0.5f, 0.5f});
  obj.setAnchoredPosition({0, -l.pictureY});
  return obj.gameObject().addComponent<ui::RawImage>();
}

// The countdown ring with its number, and the close button in the same place, top right.
struct Corner {
  ui::Image& ring;
  ui::Text& seconds;
  ui::Button& close;
};

Corner corner(eng::Transform& card) {
  const auto& pal = theme::palette();
  auto& ring = ui::makeImage("Countdown", card, pal.accent, adviews::ringGlyph());
  ring.type = ui::Image::Type::Filled;
  ring.fillMethod = ui::Image::FillMethod::Radial360;
  ring.fillOrigin = 2;
  ring.raycastTarget = false;
  ui::placeAt(rect(ring), {1, 1}, {-44, -34}, {110, 110});
  auto& secs = caption(ring.transform(), "Seconds", "", theme::fonts().heading, pal.ink, ui::TextAnchor::MiddleCenter);
  rect(secs).stretchToParent();

  auto& closeImg = ui::makeImage("BtnCloseInHouseAd", card, pal.ink, eng::ui::shapes::circle());
  // Same anchor, offset and size as the ring, so the button takes over exactly the ring's place.
  // Move both together.
  ui::placeAt(rect(closeImg), {1, 1}, {-44, -34}, {110, 110});
  auto& close = closeImg.gameObject().addComponent<ui::Button>();
  close.colors = theme::buttonColors();
  auto& cross = ui::makeImage("Icon", closeImg.transform(), pal.onAccent, adviews::closeGlyph());
  // The cross lets touches through to the circle, which carries the Button.
  cross.raycastTarget = false;
  rect(cross).stretchToParent(14);
  // The button starts hidden. The builders pass this object on as closeBtn, which is how the view
  // can bring it up.
  closeImg.gameObject().setActive(false);
  return {ring, secs, close};
}

}  // namespace

// The component and the button sit on the outer clear object, and what the player sees hangs below
// it in the tile. The tile can therefore be hidden and shown without switching off the component
// itself.
ZRKAdsIcon& BuildInHouseIcon(eng::Transform& parent, float size) {
  const auto& pal = theme::palette();
  // A clear hit area; the tile shows once the store's icon picture is in.
  auto& hit = ui::makeImage("InHouseAdIcon", parent, eng::Color{1, 1, 1, 0});
  rect(hit).setSizeDelta({size, size});
  auto& icon = hit.gameObject().addComponent<ZRKAdsIcon>();
  auto& button = hit.gameObject().addComponent<ui::Button>();
  button.colors = theme::buttonColors();
  button.onClick.addWiredNoArgs(icon, &ZRKAdsIcon::OnClickAds);

  auto& tile = themed::makePanel("Tile", hit.transform(), pal.surface, theme::metrics().radiusSmall);
  // Tile, picture, badge and badge text give up their touches so that the clear hit area with the
  // button gets them.
  tile.raycastTarget = false;
  rect(tile).stretchToParent();
  auto& obj = ui::makeRect("Picture", tile.transform());
  obj.stretchToParent(6);
  auto& pic = obj.gameObject().addComponent<ui::RawImage>();
  pic.raycastTarget = false;
  icon.adsImage = pic;

  auto& badge = themed::makePanel("AdBadge", tile.transform(), pal.butter, 14, false);
  badge.raycastTarget = false;
  // Anchored to the bottom right corner and pushed 8 units right and down, so the badge sticks out
  // over the tile's edge.
  ui::placeAt(rect(badge), {1, 0}, {8, -8}, {60, 36});
  auto& text = caption(badge.transform(), "Label", "AD", 22, pal.ink, ui::TextAnchor::MiddleCenter);
  text.raycastTarget = false;
  rect(text).stretchToParent();
  icon.tile = tile.gameObject();
  tile.gameObject().setActive(false);
  return icon;
}

// The picture and the button below it both lead to OnClickAds, so either one opens the ad. The
// view also gets the size of the picture box along with the picture.
ZRKInterstitialAds& BuildInHouseInterstitial(eng::Transform& root, bool landscape) {
  const auto& pal = theme::palette();
  const Layout l = layoutFor(landscape);
  Frame f = fullScreenFrame(root, landscape ? "InHouseInterstitialLandscape" : "InHouseInterstitialPortrait", l);
  auto& view = f.canvas.addComponent<ZRKInterstitialAds>();
  view.pictureBox = l.pictureBox;

  auto& pic = creative(f.card, l);
  auto& picButton = pic.gameObject().addComponent<ui::Button>();
  picButton.onClick.addWiredNoArgs(view, &ZRKInterstitialAds::OnClickAds);
  view.adsImage = pic;

  Corner c = corner(f.card);
  c.close.onClick.addWiredNoArgs(view, &ZRKInterstitialAds::OnClickClose);
  view.countDownCircle = c.ring;
  view.countDownText = c.seconds;
  view.closeBtn = c.close.gameObject();

  auto& title = caption(f.card, "Title", "Pop, squish and unwind", theme::fonts().title, pal.ink,
                        ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(title), {0.5f, 0}, {0, l.titleY}, {l.card.x - 120, 80});
  auto& open = themed::makeButton("BtnOpenInHouseAd", f.card, "Take a look");
  ui::placeAt(rect(open), {0.5f, 0}, {0, l.buttonY}, {560, theme::metrics().buttonHeight});
  open.onClick.addWiredNoArgs(view, &ZRKInterstitialAds::OnClickAds);

  // Switched off last, once the fields and click handlers are set, so a copy of this template
  // starts out fully wired.
  f.canvas.setActive(false);
  return view;
}

ZRKVideoAds& BuildInHouseVideo(eng::Transform& root, bool landscape) {
  const auto& pal = theme::palette();
  // A copy and not const, because the picture box changes below. The changes must come before the
  // frame, the picture and the bar, which are placed from these values.
  Layout l = layoutFor(landscape);
  // Room for the progress bar under the picture.
  l.pictureBox.y -= l.videoShrink;
  // Raising the centre by a quarter of the lost height takes most of the space from below. In
  // landscape the box shrinks from 560 to 480 and its centre goes from 420 to 400, so it covers
  // 160 to 640 instead of 140 to 700: 20 lost above, 60 gained below for the bar.
  l.pictureY -= l.videoShrink / 4;
  Frame f = fullScreenFrame(root, landscape ? "InHouseVideoLandscape" : "InHouseVideoPortrait", l);
  auto& view = f.canvas.addComponent<ZRKVideoAds>();

  auto& pic = creative(f.card, l);
  auto& picButton = pic.gameObject().addComponent<ui::Button>();
  picButton.onClick.addWiredNoArgs(view, &ZRKVideoAds::OnClickAds);
  auto& player = pic.gameObject().addComponent<StillVideoPlayer>();
  player.picture = pic;
  player.pictureBox = l.pictureBox;
  view.videoPlayer = player;

  // The progress of the video, under the picture.
  const float barWidth = l.pictureBox.x;
  auto& track = themed::makePanel("Progress", f.card, pal.surfaceAlt, 12, false);
  track.raycastTarget = false;
  // The bar starts 50 below the picture's bottom edge. In landscape that is 400 + 240 + 50 = 690,
  // and it ends at 714, above the reward note that begins at 730.
  ui::placeAt(rect(track), {0.5f, 1}, {0, -(l.pictureY + l.pictureBox.y / 2 + 50)}, {barWidth, 24});
  auto& fill = themed::makePanel("Fill", track.transform(), pal.accent, 12, false);
  fill.raycastTarget = false;
  auto& fr = rect(fill);
  // Anchor and pivot are at the left edge, so changing the width alone makes the fill grow to the
  // right. It starts 1 unit wide, and the player gets barWidth as the full length.
  fr.setAnchors({0, 0.5f}, {0, 0.5f});
  fr.setPivot({0, 0.5f});
  fr.setAnchoredPosition({0, 0});
  fr.setSizeDelta({1, 24});
  player.progressFill = fr;
  player.progressWidth = barWidth;

  Corner c = corner(f.card);
  c.close.onClick.addWiredNoArgs(view, &ZRKVideoAds::OnClickClose);
  view.countDownCircle = c.ring;
  view.countDownText = c.seconds;
  view.closeBtn = c.close.gameObject();

  auto& note = caption(f.card, "Reward", "Watch to the end for your reward", theme::fonts().body, pal.inkSoft,
                       ui::TextAnchor::MiddleCenter);
  // The note takes the title's place in the video view, 10 higher and 10 lower in height, so its
  // top edge stays where the title's would be.
  ui::placeAt(rect(note), {0.5f, 0}, {0, l.titleY + 10}, {l.card.x - 120, 70});
  view.rewardNote = note;
  auto& install = themed::makeButton("BtnInstallInHouseAd", f.card, "Install");
  ui::placeAt(rect(install), {0.5f, 0}, {0, l.buttonY}, {560, theme::metrics().buttonHeight});
  install.onClick.addWiredNoArgs(view, &ZRKVideoAds::OnClickAds);
  view.installBtn = install.gameObject();

  f.canvas.setActive(false);
  return view;
}

// Each call builds a canvas of its own, so the templates share no objects. The false and true
// arguments must match the vertical and landscape fields.
void buildInHouseAdViews(eng::Transform& root, ZRKAdsController& controller) {
  controller.verticalInterstitialAdsTemplate = BuildInHouseInterstitial(root, false);
  controller.landscapeInterstitialAdsTemplate = BuildInHouseInterstitial(root, true);
  controller.verticalVideoAdsTemplate = BuildInHouseVideo(root, false);
  controller.landscapeVideoAdsTemplate = BuildInHouseVideo(root, true);
}

}  // namespace calmora
