#pragma once
// Registers every gallery scene the program can show with --demo.
namespace calmora {
void registerDemos();
}
