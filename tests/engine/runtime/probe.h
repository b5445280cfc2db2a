#pragma once
// A component that writes what input it sees to the log each frame, for script tests.
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <string>
#include <vector>

namespace probe {

struct TouchLog : eng::Component {
  ENG_COMPONENT(TouchLog)
 public:
  std::vector<std::string> frames;  // one entry per frame: "B@540,960" for each listed touch
  int pauses = 0, resumes = 0, quits = 0;
  void update() override {
    std::string s;
    for (int i = 0; i < eng::Input::touchCount(); ++i) {
      eng::Touch t = eng::Input::getTouch(i);
      s += fmt::format("{}{}@{:.0f},{:.0f} ", "BMSEC"[static_cast<int>(t.phase)], t.fingerId, t.position.x,
                       t.position.y);
      if (t.phase == eng::TouchPhase::Began) eng::log::info("Touch began at {:.0f} {:.0f}", t.position.x, t.position.y);
      if (t.phase == eng::TouchPhase::Ended) eng::log::info("Touch ended at {:.0f} {:.0f}", t.position.x, t.position.y);
    }
    if (eng::Input::getKeyDown(eng::KeyCode::Escape)) eng::log::info("Back pressed");
    frames.push_back(s.empty() ? "-" : s);
  }
  void onAppPause(bool paused) override { paused ? ++pauses : ++resumes; }
  void onAppQuit() override { ++quits; }
};

inline TouchLog& add(eng::World& w) { return w.createObject("Probe").addComponent<TouchLog>(); }

}  // namespace probe
