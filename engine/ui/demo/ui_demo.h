#pragma once
// A calm hub-like screen that shows every UI control working: tabs, a feature carousel, a
// scrolled toy grid with favourite stars, a popup behind a blocking group, a slider, a toggle
// and fills. Built under `root`; the canvas adapts its scaling to tall and wide windows.
namespace eng {
class GameObject;
}

namespace eng::ui {
void buildUiDemo(GameObject& root);
}
