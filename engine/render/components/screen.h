#pragma once
// The size of the render target in pixels, as game code reads it.
namespace eng::Screen {

int width();
int height();
float dpi();
void setSize(int width, int height);
void setDpi(float dpi);

}  // namespace eng::Screen
