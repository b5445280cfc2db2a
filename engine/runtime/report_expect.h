#pragma once
// The check behind the script command `expect KEY OP VALUE`: KEY is a dotted path into the
// run report, looked up under "state" first ("toy.popped" is state.toy.popped) and then at the
// top ("frames"); OP is one of == != < <= > >=; VALUE a number, true/false or a word.
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// None when the report holds; else why not (also for an unknown key or operator).
std::optional<std::string> checkReportValue(std::string_view reportJson, std::string_view key, std::string_view op,
                                            std::string_view value);

}  // namespace eng
