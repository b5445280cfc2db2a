#pragma once
// One named string value of an analytics event.
#include <cstdint>
#include <string>

namespace calmora {

struct Parameter {
  std::string name;
  std::string value;

  Parameter(std::string name, std::string value) : name(std::move(name)), value(std::move(value)) {}
  // A null value is sent as the empty string.
  Parameter(std::string name, const char* value) : name(std::move(name)), value(value ? value : "") {}
  // Invariant decimal text.
  Parameter(std::string name, int64_t value) : name(std::move(name)), value(std::to_string(value)) {}
  Parameter(std::string name, int value) : Parameter(std::move(name), static_cast<int64_t>(value)) {}
};

}  // namespace calmora
