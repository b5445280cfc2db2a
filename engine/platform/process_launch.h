#pragma once
// Starts a program detached from us, with a fixed argument vector and no shell, so nothing in
// the arguments is ever interpreted.
#include <string>
#include <vector>

namespace eng {

// argv[0] must be an absolute path. True when the program was started (exec succeeded).
bool launchDetached(const std::vector<std::string>& argv);

// Absolute path of `name` found in $PATH, or empty.
std::string findProgram(const std::string& name);

}  // namespace eng
