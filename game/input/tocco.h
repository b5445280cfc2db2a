#pragma once
// The one touch record of a Touchable: mutated in place and handed to every event by
// reference, so handlers read it during the call (it is no snapshot).
#include "engine/core/math/vec3.h"
#include "engine/scene/event.h"
#include "engine/scene/ref.h"

namespace calmora {

struct Tocco {
  Tocco(int indiceTocco, eng::GameObject* oggettoTocco);

  // Screen positions are viewport points: x and y in 0..1, z = 0.
  eng::Vec3 posizione;
  eng::Vec3 delta;  // step between the two previous keep frames
  eng::Vec3 oldPosizione;
  eng::Vec3 posizioneIniziale;
  eng::Vec3 posizioneFinale;
  bool isOnObject = false;
  eng::Vec3 posizioneWorld;
  eng::Vec3 deltaWorld;
  eng::Vec3 oldPosizioneWorld;
  eng::Vec3 posizioneInizialeWorld;
  eng::Vec3 posizioneFinaleWorld;
  float tempoTocco = 0;         // seconds held (unscaled)
  double tempoInizioTocco = 0;  // unscaled clock at press
  double tempoFineTocco = 0;    // unscaled clock at the last release
  float distanzaPercorsa = 0;
  float distanzaPercorsaWorld = 0;
  eng::Vec3 posizioneFinalePreviousTocco;
  int indiceTocco = 0;
  eng::Ref<eng::GameObject> oggettoTocco;

  // Not guarded: at release tempoTocco is already 0 when the release handlers run.
  float VelocitaMedia() const { return distanzaPercorsa / tempoTocco; }
  float VelocitaMediaWorld() const { return distanzaPercorsaWorld / tempoTocco; }
};

using EventoTocco = eng::Event<Tocco&>;
using EventoSwipe = eng::Event<eng::Vec3>;

}  // namespace calmora
