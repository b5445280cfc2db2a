/*
 * Holds the process's one shared, mutable Endpoints object, created on first use.
 */
#include "game/services/endpoints.h"

namespace calmora {

Endpoints& Endpoints::get() {
  static Endpoints e;
  return e;
}

}  // namespace calmora
