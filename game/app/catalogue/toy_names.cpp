/*
 * Toy ids are turned into titles by searching a fixed table from the top, and an id that is not in
 * it is tidied into a word instead. Nothing is stored between calls, and each call returns a new
 * string.
 */
#include "game/app/catalogue/toy_names.h"

#include <cctype>
#include <string_view>
#include <utility>

namespace calmora {
namespace {

// Keys are in upper case because the grid passes ids that way. The views point at string literals,
// which live as long as the program.
constexpr std::pair<std::string_view, std::string_view> kNames[] = {
    {"POPIT", "Pop It"},           {"FIDCUBE", "Fidget Cube"},     {"SPIN", "Spinner"},
    {"BUBBLES", "Bubbles"},        {"KEYBOARD", "Clicky Keys"},    {"BALLOON", "Balloons"},
    {"SLIME", "Slime"},            {"BONGCHUN", "Bouncy Ball"},    {"ONGNUOC", "Water Taps"},
    {"GIAVI", "Salt Shaker"},      {"MAGICBALL", "Magic Ball"},    {"GEARS", "Gears"},
    {"BOBATEA", "Boba Tea"},       {"SLICE", "Slicing"},           {"SOAP", "Soap Cutting"},
    {"POPCORN", "Popcorn"},        {"MUKBANG", "Mukbang"},         {"DALGONA", "Dalgona"},
    {"NUOCCHANH", "Lemonade"},     {"CUPSHAKE", "Cup Shake"},      {"GLASSWATER", "Water Glass"},
    {"CHATCU", "Veggie Chop"},     {"MAYEP", "Press"},             {"NGHIENMAY", "Crusher"},
    {"STONE", "Stone Break"},      {"DAMBOC", "Sandbag"},          {"BUPBE", "Doll"},
    {"XEBUPBE", "Rag Doll"},       {"RACKET", "Bug Zapper"},       {"ROCKTHROW", "Stone Skip"},
    {"PAINT", "Paint Splash"},     {"BANTIEN", "Money Gun"},       {"ROCKET", "Fireworks"},
    {"FIRE", "Fire Hose"},         {"TILEMATCH", "Tile Match"},    {"ROULETTE", "Roulette"},
    {"SLOTMACHINE", "Slots"},      {"XUCXAC", "Dice"},             {"TRIS", "Tic-Tac-Toe"},
    {"SWAPCUP", "Cup Shuffle"},    {"CASAU", "Croc Dentist"},      {"SCRATCH", "Scratch Card"},
    {"MAZE", "Maze"},              {"AVOIDVIRUS", "Virus Dodge"},  {"AQUARIUM", "Aquarium"},
    {"XEPDA", "Zen Stones"},       {"POND", "Lotus Pond"},         {"CHALKBOARD", "Chalkboard"},
    {"FOGWINDOW", "Foggy Window"}, {"FLOWER", "Petals"},           {"BAMBOO", "Bamboo Chimes"},
    {"PENDULUM", "Pendulum"},      {"BOUNCELOGO", "Bouncing Logo"}, {"AOGIAC", "Illusion"},
    {"MIRROR", "Kaleidoscope"},    {"COMPASS", "Compass"},         {"CSUI", "Fizzy Tablet"},
    {"DARTS", "Darts"},            {"BILLIARD", "Billiards"},      {"BALLSHOOT", "Hoops"},
    {"GOALSHOOT", "Penalty Kick"}, {"CANTOSS", "Paper Toss"},      {"FLIPCUP", "Cup Flip"},
    {"BOTTLEFLIP", "Bottle Flip"}, {"BOUNCEBALLS", "Bouncy Balls"},
};

}  // namespace

// The comparison is exact, so "POPIT" gives "Pop It", but "popit" misses the table and comes out
// as "Popit".
std::string toyDisplayName(const std::string& id) {
  for (const auto& [key, name] : kNames)
    if (key == id) return std::string(name);
  // A toy added to the catalogue without a table entry still gets a readable title: "NEWTOY"
  // becomes "Newtoy". An empty id skips the loop and gives an empty title.
  std::string out;
  out.reserve(id.size());
  for (size_t i = 0; i < id.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(id[i]);
    // Just the first character is raised and the rest are lowered, so words inside an id are not
    // split. Digits and underscores pass through unchanged.
    out.push_back(static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c)));
  }
  return out;
}

}  // namespace calmora
