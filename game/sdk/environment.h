#pragma once
// Backend choice and body encoding of the SDK. Values are fixed: they are stored in scene data.
#include <string>

namespace calmora {

enum class Environment { Production = 0, Development = 1 };
enum class RequestContentType { Json = 0, MessagePack = 1 };

// "Production", "Development"; the number for any other value.
std::string environmentName(Environment environment);

}  // namespace calmora
