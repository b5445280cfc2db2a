/*
 * Holds the target's size and density in file-level variables; sizes below 1 become 1, and a
 * non-positive density becomes 160.
 */
#include "engine/render/components/screen.h"

namespace eng::Screen {
namespace {
int gWidth = 540;
int gHeight = 960;
float gDpi = 160;
}  // namespace

int width() { return gWidth; }
int height() { return gHeight; }
float dpi() { return gDpi; }
void setSize(int w, int h) {
  gWidth = w > 0 ? w : 1;
  gHeight = h > 0 ? h : 1;
}
void setDpi(float d) { gDpi = d > 0 ? d : 160; }

}  // namespace eng::Screen
