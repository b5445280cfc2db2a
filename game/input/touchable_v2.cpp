/*
 * Turns touch phases, or mouse buttons when no touch is on screen, into finger records that raise
 * their own events. Each update first creates and ends fingers, then steps those still down, then
 * the running gesture, and last ages the remembered taps. A finger that lifts is therefore not
 * stepped in that frame, while a new one is stepped in the frame it arrives. Ended records go to a
 * reserve from which the next finger is built.
 */
#include "game/input/touchable_v2.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics2d/collider2d.h"
#include "engine/time/time_state.h"
#include "engine/ui/event_system.h"

#include <algorithm>
#include <memory>

namespace calmora {

using eng::Input;
using eng::TouchPhase;

void TouchableV2::start() {
  telecamera = eng::Camera::main();
  myTrans = &transform();
  eventSystem = eng::ui::EventSystem::current();
  is2dCollider = getComponent<eng::Collider2D>() != nullptr;
  // A copy of a running manager must not share its fingers.
  listaTocchi.clear();
  listaGestures.clear();
  listaIstanzeTap.clear();
  gestureAttiva.reset();
  // A negative limit is clamped because its cast to size_t would be a huge request that makes
  // reserve throw.
  listaTocchi.reserve(static_cast<size_t>(std::max(tocchiMassimiConsentiti, 0)));
  riserva_.clear();
  riserva_.reserve(static_cast<size_t>(std::max(tocchiMassimiConsentiti, 0)));
  listaGestures.reserve(1);
  listaIstanzeTap.reserve(8);
}

void TouchableV2::update() {
  deltaTime = eng::Time::unscaledDeltaTime();
  if (Input::touchCount() == 0) {
    if (Input::getMouseButtonDown(0)) CreaTocco(0);
    if (Input::getMouseButtonUp(0)) DistruggiTocco(0);
    if (Input::getMouseButtonDown(2)) CreaTocco(2);
    if (Input::getMouseButtonUp(2)) DistruggiTocco(2);
  } else {
    for (int i = 0, n = Input::touchCount(); i < n; ++i) {
      eng::Touch t = Input::getTouch(i);
      if (t.phase == TouchPhase::Began) CreaTocco(t.fingerId);
      else if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) DistruggiTocco(t.fingerId);
    }
  }
  // Handlers may add or drop fingers; a finger dropped meanwhile is simply not stepped.
  for (size_t i = 0; i < listaTocchi.size(); ++i) {
    // The copy keeps the record alive if a handler ends this very finger while it is being
    // stepped.
    std::shared_ptr<ToccoV2> keep = listaTocchi[i];
    keep->Aggiorna();
  }
  // gestureAttiva outlives its gesture, so it is the list that tells whether one is running.
  if (!listaGestures.empty() && gestureAttiva) gestureAttiva->Aggiorna();
  for (size_t i = 0; i < listaIstanzeTap.size();) {
    // After an erase the next tap moves into slot i, so the index advances only when nothing was
    // removed.
    if (listaIstanzeTap[i].Aggiorna(deltaTime, sogliaTempoDoubleTap))
      listaIstanzeTap.erase(listaIstanzeTap.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

void TouchableV2::CreaTocco(int fingerId) {
  // A finger over the limit gets no record, so its later release finds nothing in DistruggiTocco
  // and is ignored.
  if (static_cast<int>(listaTocchi.size()) >= tocchiMassimiConsentiti) return;
  // A record nobody else holds any more is made afresh in place: a keyboard of keys, each with
  // its own manager, would otherwise allocate one per key for every finger.
  std::shared_ptr<ToccoV2> tocco;
  // A count above one means something else, such as the last gesture, still reads the record;
  // rebuilding it would change that finger under its reader.
  if (!riserva_.empty() && riserva_.back().use_count() == 1) {
    tocco = std::move(riserva_.back());
    // Leaves the reserve before the constructor runs, because that raises press handlers, which
    // may themselves create a finger.
    riserva_.pop_back();
    std::destroy_at(tocco.get());
    std::construct_at(tocco.get(), fingerId, this);
  } else {
    tocco = std::make_shared<ToccoV2>(fingerId, this);
  }
  listaTocchi.push_back(std::move(tocco));
  // Only the arrival that makes two starts a gesture: a third finger adds none, and neither does
  // going from three back to two.
  if (listaTocchi.size() == 2) CreaGesture(listaTocchi[0], listaTocchi[1]);
}

void TouchableV2::DistruggiTocco(int fingerId) {
  auto it = std::find_if(listaTocchi.begin(), listaTocchi.end(),
                         [&](const std::shared_ptr<ToccoV2>& t) { return t->fingerId == fingerId; });
  if (it == listaTocchi.end()) return;
  std::shared_ptr<ToccoV2> tocco = *it;
  // The release handlers run while the finger is still listed. They may change the list, so the
  // removal below searches by value instead of using the iterator.
  tocco->Distruggi();
  std::erase(listaTocchi, tocco);
  if (!listaGestures.empty() && listaTocchi.size() <= 1) DistruggiGesture();
  // Filling only up to the capacity reserved in start keeps this push from allocating; a surplus
  // record is simply let go.
  if (riserva_.size() < riserva_.capacity()) riserva_.push_back(std::move(tocco));
}

ToccoV2* TouchableV2::GetToccoByFingerId(int fingerId) const {
  for (const auto& t : listaTocchi)
    if (t->fingerId == fingerId) return t.get();
  return nullptr;
}

void TouchableV2::CreaGesture(const std::shared_ptr<ToccoV2>& tocco_1, const std::shared_ptr<ToccoV2>& tocco_2) {
  DebugPrint("Gesture creata!");
  auto gesture = std::make_shared<Gesture>(this, tocco_1, tocco_2);
  listaGestures.push_back(gesture);
  gestureAttiva = std::move(gesture);
}

void TouchableV2::DistruggiGesture() {
  if (!gestureAttiva) return;
  auto it = std::find(listaGestures.begin(), listaGestures.end(), gestureAttiva);
  // An ended gesture is no longer in the list, so a second call does not end it twice.
  if (it == listaGestures.end()) return;
  gestureAttiva->Distruggi();
  listaGestures.erase(it);
}

void TouchableV2::CreaIstanzaTap(const IstanzaTap& tap) { listaIstanzeTap.push_back(tap); }

// Matches by address, so the pointer must come from listaIstanzeTap itself. Adding or erasing a
// tap can move the entries, so do not hold one across such a call.
void TouchableV2::DistruggiIstanzaTap(const IstanzaTap* tap) {
  for (auto it = listaIstanzeTap.begin(); it != listaIstanzeTap.end(); ++it)
    if (&*it == tap) {
      listaIstanzeTap.erase(it);
      return;
    }
}

bool TouchableV2::CheckMouseInput() const { return Input::mousePresent(); }

void TouchableV2::DebugPrint(const char* mess) const {
  if (debug_log) eng::log::info("{}", mess);
}

void TouchableV2::DebugPrint(int fingerId, const char* mess) const {
  if (debug_log) eng::log::info("{}{}", fingerId, mess);
}

}  // namespace calmora
