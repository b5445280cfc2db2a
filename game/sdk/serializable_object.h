#pragma once

#include <string>

namespace calmora {

// A request body the request encoder writes as JSON.
class ISerializableObject {
 public:
  virtual ~ISerializableObject() = default;
  virtual std::string ToJson() const = 0;
};

}  // namespace calmora
