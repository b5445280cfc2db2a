/*
 * Ties a touch record to its pointer index and object.
 */
#include "game/input/tocco.h"

namespace calmora {

Tocco::Tocco(int indice, eng::GameObject* oggetto) : indiceTocco(indice), oggettoTocco(oggetto) {}

}  // namespace calmora
