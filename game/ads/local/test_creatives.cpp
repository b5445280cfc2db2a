/*
 * Holds the fixed table of test ads and turns an index or a drawn number into one of its entries,
 * wrapping numbers past the end.
 */
#include "game/ads/local/test_creatives.h"

#include <iterator>

namespace calmora::testcreatives {
namespace {

// Each row fills Creative in field order, ending with the picture seed. Reordering rows changes
// which ad a given draw yields.
constexpr Creative kCreatives[] = {
    {"Cozy Garden Match", "Grow a calm little garden, one tile at a time.", "Grow, match and relax", "Softleaf Games",
     "Install", 11},
    {"Cloud Bakery", "Bake soft treats in a sky-high kitchen.", "Bake in the clouds", "Nimbus Play", "Play now", 23},
    {"Pocket Aquarium", "Raise bright fish in a tank that fits your pocket.", "A tank in your pocket",
     "Tidepool Studio", "Open", 37},
    {"Lantern Puzzles", "Light the way through a hundred quiet puzzles.", "One calm piece at a time", "Glowbug Apps",
     "Learn more", 41},
    {"Moonlit Knitting", "Knit cozy patterns under a soft night sky.", "Knit under the stars", "Quietfox Games",
     "Install", 53},
    {"Paper Boat Trip", "Fold a paper boat and drift down gentle streams.", "Fold your way down the river",
     "Driftwood Apps", "Play", 67},
    {"Tiny Tea House", "Brew calm cups of tea for sleepy visitors.", "Brew the perfect cup", "Honeycomb Play", "Get",
     79},
    {"Starfield Sketch", "Connect the stars into pictures of your own.", "Draw with the stars", "Pebble Lab",
     "Try it", 83},
};

}  // namespace

int count() { return static_cast<int>(std::size(kCreatives)); }
// The cast makes a negative index wrap instead of reading before the table: with 8 entries, 8
// gives entry 0 and -1 becomes 4294967295, which gives entry 7.
const Creative& at(int index) { return kCreatives[static_cast<unsigned>(index) % std::size(kCreatives)]; }
const Creative& pick(uint32_t draw) { return kCreatives[draw % std::size(kCreatives)]; }

}  // namespace calmora::testcreatives
