#pragma once
// A toy's key figures for the report (state.toy): the toy scene carries one of these and counts
// into it, so scripts and tests read what was played without knowing the toy's insides.
#include "engine/scene/component.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace calmora {

class ToyFigures : public eng::Component {
  ENG_COMPONENT(ToyFigures)
 public:
  using Figure = std::pair<std::string, long long>;

  // Adds the figure on first use. Name every figure while the scene is built, so a steady
  // frame only finds and counts.
  long long& figure(std::string_view name) {
    for (auto& f : figures_)
      if (f.first == name) return f.second;
    return figures_.emplace_back(std::string(name), 0).second;
  }
  void set(std::string_view name, long long value) { figure(name) = value; }
  void add(std::string_view name, long long by = 1) { figure(name) += by; }
  long long get(std::string_view name) const {
    for (const auto& f : figures_)
      if (f.first == name) return f.second;
    return 0;
  }
  const std::vector<Figure>& figures() const { return figures_; }

 private:
  std::vector<Figure> figures_;
};

}  // namespace calmora
