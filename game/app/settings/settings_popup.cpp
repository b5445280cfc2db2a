/*
 * Builds the settings card under the given canvas and connects its controls to three receivers.
 * Sliders, strength buttons and toggles call the card's SettingsComforts, the two round switches
 * call the Controller, and the lower buttons call the hub. Building also fills references on those
 * receivers: the Controller gets its icons, SettingsComforts the controls it keeps in step, and
 * the hub the popup object it shows and hides. SettingsComforts therefore has to exist before the
 * rows are built, and the popup is switched off once everything is in place.
 */
#include "game/app/settings/settings_popup.h"

#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widgets.h"
#include "game/app/controller.h"
#include "game/app/hub_look.h"
#include "game/app/orv_calmora_controller.h"
#include "game/app/settings/settings_comforts.h"
#include "game/app/utilities/device_id_display.h"
#include "game/app/utilities/popup_show.h"
#include "game/app/utilities/version_display.h"
#include "game/ui/theme.h"
#include "game/ui/widgets.h"

namespace calmora {
namespace {

namespace ui = eng::ui;
using ui::TextAnchor;

// Card layout, in reference units from the card's top edge. Tall enough for every row and
// still inside a wide window's 1440 units.
constexpr float kCardWidth = 960, kCardHeight = 1340;
// Horizontal places count from the card's centre, so the 960-unit card runs from -480 to 480. The
// switches, 150 wide, cover -405 to -255, and the control column covers 130 - 280 = -150 to 410,
// so the two stay apart.
constexpr float kSwitchX = -330;   // the round switches down the left
constexpr float kControlX = 130;   // the centre of what sits beside them
constexpr float kControlWidth = 560;

// Anchors the label to the middle of the card's top edge: x counts from the centre and y is
// negative going down.
ui::Text& label(const char* name, eng::Transform& parent, std::string_view text, float size, eng::Color color,
                TextAnchor align, eng::Vec2 at, eng::Vec2 box) {
  auto& t = themed::makeLabel(name, parent, text, size, color, align);
  ui::placeAt(rect(t), {0.5f, 1}, at, box);
  return t;
}

// A volume row: its name over a slider the width of the column, with a generous hit height.
ui::Slider& volumeRow(const char* name, const char* caption, eng::Transform& card, float y, int value) {
  const auto& pal = theme::palette();
  label("Caption", card, caption, theme::fonts().caption, pal.inkSoft, TextAnchor::MiddleLeft,
        {kControlX, y + 36}, {kControlWidth - 40, 40});
  // The starting value is set before the caller adds its listener, so building the row cannot
  // write that value into the stored settings.
  auto& s = themed::makeSlider(name, card, 0, 100, static_cast<float>(value));
  s.setWholeNumbers(true);
  ui::placeAt(rect(s), {0.5f, 1}, {kControlX, y - 18}, {kControlWidth, 80});
  // The negative width is relative to the parent: on a track stretched across the 560-unit slider
  // it leaves 560 - 56 = 504.
  if (auto* track = s.transform().find("Track")) ui::rectOf(track->gameObject()).setSizeDelta({-56, 22});
  if (auto* h = s.handleRect.get()) h->setSizeDelta({60, 60});
  return s;
}

ui::Toggle& switchRow(const char* name, const char* title, const char* hint, eng::Transform& card, float y, bool on) {
  const auto& pal = theme::palette();
  // The texts start 70 units inside the card's left edge: left is -480 + 70 = -410 and width is
  // 960 - 300 = 660, so they end at 250. The toggle is centred at 480 - 150 = 330 and 140 wide, so
  // it begins at 260, ten units clear of them. Widening either one means moving the other.
  const float left = -kCardWidth / 2 + 70, width = kCardWidth - 300;
  label("Title", card, title, theme::fonts().body, pal.ink, TextAnchor::MiddleLeft, {left + width / 2, y + 22},
        {width, 50});
  label("Hint", card, hint, theme::fonts().small, pal.inkSoft, TextAnchor::MiddleLeft, {left + width / 2, y - 26},
        {width, 40});
  auto& t = themed::makeToggle(name, card, on);
  // The switch is larger than the stock one so a thumb finds it.
  ui::placeAt(rect(t), {0.5f, 1}, {kCardWidth / 2 - 150, y}, {140, 80});
  for (const char* dot : {"Off Dot", "Knob/Dot"})
    if (auto* d = t.transform().find(dot)) ui::rectOf(d->gameObject()).setSizeDelta({62, 62});
  return t;
}

ui::Button& cardButton(const char* name, eng::Transform& card, std::string_view text, eng::Vec2 at, float width,
                       theme::ButtonStyle style) {
  auto& b = themed::makeButton(name, card, text, style);
  ui::placeAt(rect(b), {0.5f, 1}, at, {width, theme::metrics().buttonHeight});
  return b;
}

void soundRow(eng::Transform& card, Controller& launcher, SettingsComforts& comforts) {
  const auto& pal = theme::palette();
  auto& sound = look::iconButton("BtnVolume", card, "SOUND_ON", "Sound", 150);
  ui::placeAt(rect(sound), {0.5f, 1}, {kSwitchX, -290}, {150, 150});
  sound.onClick.addWiredNoArgs(launcher, &Controller::ToggleVolume);
  // The button's own image is used only when the button has no "Icon" child; otherwise the next
  // line replaces it with the child's image.
  launcher.spriteVolume = sound.getComponent<ui::Image>();
  if (auto* icon = sound.transform().find("Icon")) launcher.spriteVolume = icon->gameObject().getComponent<ui::Image>();
  launcher.volumOn = look::uiIcon("SOUND_ON");
  launcher.volumOff = look::uiIcon("SOUND_OFF");
  label("SoundLabel", card, "Sound", theme::fonts().caption, pal.inkSoft, TextAnchor::MiddleCenter, {kSwitchX, -395},
        {240, 44});

  // The 100 here and for the effects matches the defaults in PlayerSettings; SettingsComforts
  // moves the sliders to the stored volumes when it refreshes.
  auto& music = volumeRow("SliderMusic", "Music", card, -225, 100);
  music.onValueChanged.addWired(comforts, &SettingsComforts::OnMusicVolume);
  comforts.musicSlider = music;
  auto& sfx = volumeRow("SliderSfx", "Effects", card, -345, 100);
  sfx.onValueChanged.addWired(comforts, &SettingsComforts::OnSfxVolume);
  comforts.sfxSlider = sfx;
}

void vibrationRow(eng::Transform& card, Controller& launcher, SettingsComforts& comforts) {
  const auto& pal = theme::palette();
  auto& vib = look::iconButton("BtnVibration", card, "VIBRATION_ON", "Vib", 150);
  ui::placeAt(rect(vib), {0.5f, 1}, {kSwitchX, -540}, {150, 150});
  vib.onClick.addWiredNoArgs(launcher, &Controller::ToggleVibrazione);
  if (auto* on = vib.transform().find("Icon")) launcher.iconVibOn = on->gameObject();
  // Vibration uses two icon objects, on and off, where sound swaps two sprites on one image. The
  // off icon lies over the button, so it must not take raycasts, or it could catch the press meant
  // for the button. Its side is 150 * 0.62 = 93 units.
  auto& off = ui::makeImage("IconOff", vib.transform(), eng::Color::white(), look::uiIcon("VIBRATION_OFF"));
  off.raycastTarget = false;
  rect(off).setSizeDelta({150 * 0.62f, 150 * 0.62f});
  launcher.iconVibOff = off.gameObject();
  label("VibrationLabel", card, "Vibration", theme::fonts().caption, pal.inkSoft, TextAnchor::MiddleCenter,
        {kSwitchX, -645}, {240, 44});

  label("HapticsCaption", card, "Strength", theme::fonts().caption, pal.inkSoft, TextAnchor::MiddleLeft,
        {kControlX, -475}, {kControlWidth - 40, 40});
  struct Choice {
    const char* name;
    const char* text;
    void (SettingsComforts::*pick)();
  };
  // The position in this list becomes the index in comforts.hapticsButtons, which showHaptics()
  // compares with the HapticsLevel value. The order must stay off, light, strong.
  const Choice choices[] = {{"BtnHapticsOff", "Off", &SettingsComforts::OnHapticsOff},
                            {"BtnHapticsLight", "Light", &SettingsComforts::OnHapticsLight},
                            {"BtnHapticsStrong", "Strong", &SettingsComforts::OnHapticsStrong}};
  // Three buttons with two gaps of 14 fill the column: (560 - 28) / 3 is about 177.3. The centres
  // fall at about -61.3, 130 and 321.3, so the last button ends at 410, the column's right edge.
  // The 14 here and in the loop must change together.
  const float width = (kControlWidth - 2 * 14) / 3;
  for (int i = 0; i < 3; ++i) {
    const float x = kControlX - kControlWidth / 2 + width / 2 + static_cast<float>(i) * (width + 14);
    auto& b = cardButton(choices[i].name, card, choices[i].text, {x, -540}, width, theme::ButtonStyle::Soft);
    b.onClick.addWiredNoArgs(comforts, choices[i].pick);
    comforts.hapticsButtons[static_cast<std::size_t>(i)] = b;
  }
}

}  // namespace

void buildSettingsPopup(eng::Transform& canvas, OrvCalmoraController& hub, Controller& launcher) {
  const auto& pal = theme::palette();
  auto& card = look::popupCard("PopUpSetting", canvas, kCardWidth, kCardHeight);
  // Sits on the card and not on its parent, so the grow and the fade act on the card and what it
  // holds.
  card.gameObject().addComponent<PopupShow>();
  auto& comforts = card.gameObject().addComponent<SettingsComforts>();
  label("Title", card.transform(), "Settings", theme::fonts().title, pal.ink, TextAnchor::MiddleCenter, {0, -85},
        {760, 90});
  soundRow(card.transform(), launcher, comforts);
  vibrationRow(card.transform(), launcher, comforts);

  // The false here and the true for the battery saver are only starting states, equal to the
  // defaults in PlayerSettings; refresh() sets the toggles to the stored values.
  auto& calm = switchRow("ToggleReducedMotion", "Reduced motion", "No shaking, fewer sparkles, no sliding cards",
                         card.transform(), -740, false);
  calm.onValueChanged.addWired(comforts, &SettingsComforts::OnReducedMotion);
  comforts.reducedMotionToggle = calm;
  auto& saver = switchRow("ToggleBatterySaver", "Battery saver", "Rests at 30 frames a second when left alone",
                          card.transform(), -855, true);
  saver.onValueChanged.addWired(comforts, &SettingsComforts::OnBatterySaver);
  comforts.batterySaverToggle = saver;

  cardButton("BtnRate", card.transform(), "Rate us", {-205, -985}, 390, theme::ButtonStyle::Soft)
      .onClick.addWiredNoArgs(hub, &OrvCalmoraController::OnBtnRateUsClick);
  cardButton("BtnPrivacy", card.transform(), "Privacy policy", {205, -985}, 390, theme::ButtonStyle::Soft)
      .onClick.addWiredNoArgs(hub, &OrvCalmoraController::OnBtnPrivacyClick);
  cardButton("BtnQuit", card.transform(), "Quit", {-205, -1120}, 390, theme::ButtonStyle::Quiet)
      .onClick.addWiredNoArgs(hub, &OrvCalmoraController::OnBtnQuitCLick);
  cardButton("BtnCloseSetting", card.transform(), "Close", {205, -1120}, 390, theme::ButtonStyle::Primary)
      .onClick.addWiredNoArgs(hub, &OrvCalmoraController::HideAllPopUp);
  // The version and the id a tester puts on the test-device list.
  auto& version = themed::makeLabel("Version", card.transform(), "", theme::fonts().small, pal.inkSoft, TextAnchor::MiddleCenter);
  // Anchored to the bottom edge, unlike the rows above, so y counts upwards: the version sits at
  // 66 and the device id below it at 26. A change of card height moves both with the edge.
  ui::placeAt(rect(version), {0.5f, 0}, {0, 66}, {760, 34});
  version.gameObject().addComponent<VersionDisplay>();
  auto& deviceId = themed::makeLabel("DeviceId", card.transform(), "", theme::fonts().small, pal.inkSoft, TextAnchor::MiddleCenter);
  ui::placeAt(rect(deviceId), {0.5f, 0}, {0, 26}, {780, 34});
  deviceId.gameObject().addComponent<DeviceIdDisplay>();
  // The card's parent is the whole popup, so that is what the hub gets to switch on and off. It is
  // hidden last, and each later activation enables the card again, which replays PopupShow and
  // refreshes the controls.
  hub.PopUpSetting = card.transform().parent()->gameObject();
  hub.PopUpSetting->setActive(false);
}

}  // namespace calmora
