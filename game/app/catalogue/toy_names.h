#pragma once
// The name a tile shows under the toy's icon. Catalogue ids are short upper-case codes, so the
// hub keeps a readable name per id; an unknown id shows itself, capitalised.
#include <string>

namespace calmora {

std::string toyDisplayName(const std::string& id);

}  // namespace calmora
