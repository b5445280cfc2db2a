#include "engine/core/log.h"

int main() {
  eng::log::init();
  eng::log::info("Calmora starting");
  return 0;
}
