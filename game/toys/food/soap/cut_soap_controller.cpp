/*
 * Puts the same bar and knife back in place, skipping either if it is gone; a reset without a play
 * attached counts nothing.
 */
#include "game/toys/food/soap/cut_soap_controller.h"

#include "game/app/play/toy_figures.h"
#include "game/app/play/toy_play.h"
#include "game/toys/food/soap/knife_soap_controller.h"
#include "game/toys/food/soap/soap_bar.h"

namespace calmora {

void CutSoapController::ResetGame(bool isInit) {
  if (SoapBar* s = Soap.get()) s->restore();
  if (KnifeSoapController* k = Knife.get()) k->Restart();
  if (!isInit && play) {
    play->countAction();
    play->figures().add("bars");
  }
}

}  // namespace calmora
