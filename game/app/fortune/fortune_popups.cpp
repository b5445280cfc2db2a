/*
 * Builds the fortune cookie's two popups in code, the offer and the cracked cookie, and wires
 * their buttons. installFortuneCookies adds the FortuneCookieOffer first, because both builders
 * write into it the references it later shows or fills. Each builder leaves its popup inactive
 * until the offer opens it. The opening animation finds its objects by name, so the names given in
 * buildCracked and the paths in openingClip must change together.
 */
#include "game/app/fortune/fortune_popups.h"

#include "engine/anim/simple_animation.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/app/fortune/fortune_art.h"
#include "game/app/fortune/fortune_cookie_offer.h"
#include "game/app/fortune/pop_up_crack_enjoy.h"
#include "game/app/hub_look.h"
#include "game/audio/sound_library.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;

// Places a centred label against the top middle of its parent, so y runs negative downwards: -450
// lies 450 units below the top edge.
ui::Text& text(const char* name, eng::Transform& parent, std::string_view s, float size, eng::Color color,
               eng::Vec2 pos, eng::Vec2 box) {
  auto& t = themed::makeLabel(name, parent, s, size, color, ui::TextAnchor::MiddleCenter);
  ui::placeAt(rect(t), {0.5f, 1}, pos, box);
  return t;
}

// Sits 28 units in from the card's top right corner. It comes back unwired, since each popup
// attaches its own close action.
ui::Button& closeCross(eng::Transform& card) {
  auto& b = look::iconButton("BtnClose", card, "CLOSE", "x", 96);
  ui::placeAt(rect(b), {1, 1}, {-28, -28}, {96, 96});
  return b;
}

void buildOffer(eng::Transform& canvas, FortuneCookieOffer& offer) {
  const auto& pal = theme::palette();
  auto& card = look::popupCard("PopUpFortuneCookies", canvas, 860, 1080);
  auto& halo = ui::makeImage("Halo", card.transform(), pal.butter, eng::ui::shapes::circle());
  ui::placeAt(rect(halo), {0.5f, 1}, {0, -70}, {340, 340});
  // A child of the halo, so the two move together; 290 within 340 leaves a rim of the circle
  // showing.
  auto& cookie = ui::makeImage("Cookie", halo.transform(), eng::Color::white(), fortune_art::cookie());
  cookie.raycastTarget = false;
  cookie.preserveAspect = true;
  rect(cookie).setSizeDelta({290, 290});
  text("Title", card.transform(), "A fortune cookie", theme::fonts().title, pal.ink, {0, -450}, {760, 90});
  text("Body", card.transform(), "Watch a short video to crack it\nand read today's message.", theme::fonts().body,
       pal.inkSoft, {0, -570}, {760, 130});

  auto& watch = themed::makeButton("BtnWatchCookie", card.transform(), "Crack it open");
  ui::placeAt(rect(watch), {0.5f, 0}, {0, 200}, {620, theme::metrics().buttonHeight});
  watch.onClick.addWiredNoArgs(offer, &FortuneCookieOffer::OnClickShowVideoFortuneCookies);
  // Shifts the caption 36 units right to make room for the video icon at the button's left end.
  if (auto* label = watch.transform().find("Label"))
    ui::rectOf(label->gameObject()).setAnchoredPosition({36, 0});
  auto& video = ui::makeImage("IconVideo", watch.transform(), eng::Color::white(), look::uiIcon("VIDEO"));
  // Lets a press on the icon reach the button beneath it.
  video.raycastTarget = false;
  ui::placeAt(rect(video), {0, 0.5f}, {64, 0}, {60, 60});
  // If the icon picture can't be found, the image is made transparent so that no blank white box
  // shows on the button.
  if (!video.sprite()) video.setColor(eng::Color::clear());
  offer.iconVdCookies = video;

  auto& later = themed::makeButton("BtnCloseCookie", card.transform(), "Maybe later", theme::ButtonStyle::Quiet);
  ui::placeAt(rect(later), {0.5f, 0}, {0, 60}, {620, theme::metrics().buttonHeight});
  later.onClick.addWiredNoArgs(offer, &FortuneCookieOffer::OnClickCloseFortuneCookies);
  closeCross(card.transform()).onClick.addWiredNoArgs(offer, &FortuneCookieOffer::OnClickCloseFortuneCookies);

  // The card's parent is the popup's root, so showing or hiding it takes everything around the
  // card along.
  offer.PopUpFortuneCookies = card.transform().parent()->gameObject();
  offer.PopUpFortuneCookies->setActive(false);
}

// Halves part and turn, then the slip with the message unrolls between them.
std::shared_ptr<eng::AnimationClip> openingClip() {
  auto clip = std::make_shared<eng::AnimationClip>("OpenCookies");
  // The first keys repeat the 62 units at which buildCracked places the halves, so nothing jumps
  // when the clip starts. The centres are 124 apart at first, 140 at 0.25 and 300 at 0.7. The
  // right half mirrors the left with opposite signs.
  clip->setKeys("Cookie/Left", "position.x", {{0, -62}, {0.25f, -70}, {0.7f, -150}});
  clip->setKeys("Cookie/Left", "rotation.z", {{0, 0}, {0.25f, -4}, {0.7f, 16}});
  clip->setKeys("Cookie/Right", "position.x", {{0, 62}, {0.25f, 70}, {0.7f, 150}});
  clip->setKeys("Cookie/Right", "rotation.z", {{0, 0}, {0.25f, 4}, {0.7f, -16}});
  // The width stays zero until 0.45, which keeps the slip hidden although its height is already
  // growing. The height is full at 0.7 and the width at 1.0, the end of the clip.
  clip->setKeys("Cookie/Slip", "scale.x", {{0, 0}, {0.45f, 0}, {1.0f, 1}});
  clip->setKeys("Cookie/Slip", "scale.y", {{0, 0}, {0.45f, 0.4f}, {0.7f, 1}});
  clip->setLength(1.0f);
  return clip;
}

void buildCracked(eng::Transform& canvas, FortuneCookieOffer& offer) {
  const auto& pal = theme::palette();
  auto& card = look::popupCard("PopUpCrackEnjoy", canvas, 920, 1000);
  auto& popup = card.transform().parent()->gameObject();
  // Belongs on the popup's root and not on the card: the offer opens this popup by activating the
  // object that holds this component.
  auto& crack = popup.addComponent<PopUpCrackEnjoy>();
  text("Title", card.transform(), "Your fortune", theme::fonts().title, pal.ink, {0, -70}, {760, 90});

  // An empty frame that groups the halves and the slip; its name is the first part of each path in
  // the clip.
  auto& cookie = ui::makeRect("Cookie", card.transform());
  ui::placeAt(cookie, {0.5f, 1}, {0, -170}, {860, 520});
  auto half = [&](const char* name, bool left) {
    auto& img = ui::makeImage(name, cookie.transform(), eng::Color::white(), fortune_art::cookieHalf(left));
    img.raycastTarget = false;
    ui::placeAt(rect(img), {0.5f, 0.5f}, {left ? -62.0f : 62.0f, 80}, {340, 340});
  };
  half("Left", true);
  half("Right", false);
  auto& slip = themed::makePanel("Slip", cookie.transform(), pal.surface, 14, true);
  slip.raycastTarget = false;
  ui::placeAt(rect(slip), {0.5f, 0.5f}, {0, -170}, {720, 180});
  auto& message = themed::makeLabel("Message", slip.transform(), "", theme::fonts().body, pal.ink,
                                ui::TextAnchor::MiddleCenter);
  // Messages differ in length, so the text may shrink from the body size down to 24 to fit the
  // slip.
  message.setBestFit(true, 24, theme::fonts().body);
  rect(message).stretchToParent(26);
  offer.txtContentFortuneCookies = message;

  auto clip = openingClip();
  // Has to sit on the card, because paths such as "Cookie/Left" start from the object that plays
  // the clip.
  auto& anim = card.gameObject().addComponent<eng::SimpleAnimation>(clip);
  anim.playAutomatically = true;
  // The popup's component shares the very clip the animation plays, so a change to its keys
  // reaches both.
  crack.openCookiesClip = clip;
  crack.CrackClip = SoundLibrary::get("crunch");

  auto& enjoy = themed::makeButton("BtnEnjoy", card.transform(), "Enjoy");
  ui::placeAt(rect(enjoy), {0.5f, 0}, {0, 70}, {560, theme::metrics().buttonHeight});
  enjoy.onClick.addWiredNoArgs(crack, &PopUpCrackEnjoy::Close);
  auto& close = closeCross(card.transform());
  close.onClick.addWiredNoArgs(crack, &PopUpCrackEnjoy::Close);
  crack.btnEnjoy = enjoy;
  crack.btnClose = close;
  offer.PopUpCrackEnjoy = crack;
  popup.setActive(false);
}

}  // namespace

// Needs "Services" and "Popups" under the hub root. Both are looked up before anything is added,
// so if either is absent the hub is left unchanged. Call it once per hub, as each call adds
// another offer and another pair of popups.
void installFortuneCookies(eng::GameObject& hubRoot) {
  eng::Transform* services = hubRoot.transform().find("Services");
  eng::Transform* popups = hubRoot.transform().find("Popups");
  if (!services || !popups) return;
  auto& offer = services->gameObject().addComponent<FortuneCookieOffer>();
  buildOffer(*popups, offer);
  buildCracked(*popups, offer);
}

}  // namespace calmora
