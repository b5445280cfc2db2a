#pragma once
// The scratch cards' pictures, painted once per run: the prizes under the foil and the foil
// itself, silver with glitter and its "SCRATCH HERE" print.
#include <memory>

namespace eng {
class Texture2D;
}

namespace calmora::scratch_card_look {

constexpr int kPrizes = 4;

// The picture under card `i`'s foil (0 .. kPrizes - 1).
std::shared_ptr<eng::Texture2D> prize(int i);
std::shared_ptr<eng::Texture2D> foil();
// The card's printed face: the title band and a frame round the foil's window.
std::shared_ptr<eng::Texture2D> cardFace(int i);

}  // namespace calmora::scratch_card_look
