/*
 * Builds the fallback JSON text for each remote document the game can run without. One static toy
 * table feeds four of the documents, so their rows share the same ids and order; the fortunes come
 * from a message list and the ad settings from a literal. defaultDocument picks the builder by
 * exact key and generates the text anew on each call. RemoteConfigController uses these texts to
 * fill an empty cache or replace one that does not parse.
 */
#include "game/services/default_documents.h"

#include <nlohmann/json.hpp>

namespace calmora {

const std::vector<CatalogueEntry>& builtInCatalogue() {
  // Each row is id, tag, quota kind, offer kind and relax score. The two kind letters are
  // independent: POPIT counts actions for both, while FIDCUBE counts actions for its quota but is
  // timed for its offer. A new row here reaches the Game_ID, Optimize, Relax and ModelOfferData
  // documents without further edits.
  static const std::vector<CatalogueEntry> toys = {
      {"POPIT", 2, 'c', 'c', 3},       {"FIDCUBE", 2, 'c', 't', 3},    {"SPIN", 1, 't', 't', 2},
      {"BUBBLES", 0, 'c', '-', 3},     {"KEYBOARD", 0, 'c', 't', 2},   {"BALLOON", 1, 'c', '-', 4},
      {"SLIME", 2, 't', 't', 3},       {"BONGCHUN", 0, 'c', 'c', 3},   {"ONGNUOC", 0, 't', 't', 2},
      {"GIAVI", 0, 't', 't', 2},       {"MAGICBALL", 1, 'c', '-', 4},  {"GEARS", 0, 't', '-', 2},
      {"BOBATEA", 2, 'c', 't', 4},     {"SLICE", 1, 'c', '-', 5},      {"SOAP", 2, 'c', '-', 4},
      {"POPCORN", 0, 'c', '-', 3},     {"MUKBANG", 1, 'c', 'c', 4},    {"DALGONA", 0, 'c', '-', 3},
      {"NUOCCHANH", 0, 't', 't', 3},   {"CUPSHAKE", 0, 'c', '-', 3},   {"GLASSWATER", 0, 'c', '-', 2},
      {"CHATCU", 1, 'c', 'c', 4},      {"MAYEP", 2, 'c', 'c', 5},      {"NGHIENMAY", 1, 'c', '-', 5},
      {"STONE", 0, 'c', '-', 4},       {"DAMBOC", 0, 'c', 'c', 4},     {"BUPBE", 0, 't', 't', 2},
      {"XEBUPBE", 0, 'c', 'c', 4},     {"RACKET", 0, 'c', '-', 4},     {"ROCKTHROW", 0, 'c', '-', 3},
      {"PAINT", 0, 'c', '-', 3},       {"BANTIEN", 1, 'c', 't', 4},    {"ROCKET", 0, 'c', '-', 4},
      {"FIRE", 0, 'c', '-', 3},        {"TILEMATCH", 2, 'c', '-', 4},  {"ROULETTE", 0, 'c', '-', 3},
      {"SLOTMACHINE", 1, 'c', '-', 3}, {"XUCXAC", 0, 't', 't', 2},     {"TRIS", 0, 'c', '-', 3},
      {"SWAPCUP", 0, 'c', '-', 3},     {"CASAU", 0, 'c', 'c', 3},      {"SCRATCH", 0, 'c', '-', 3},
      {"MAZE", 0, 'c', '-', 4},        {"AVOIDVIRUS", 0, 'c', '-', 3}, {"AQUARIUM", 2, 't', '-', 2},
      {"XEPDA", 1, 't', 't', 2},       {"POND", 0, 't', '-', 2},       {"CHALKBOARD", 0, 't', '-', 2},
      {"FOGWINDOW", 1, 't', '-', 2},   {"FLOWER", 0, 'c', '-', 3},     {"BAMBOO", 0, 't', '-', 2},
      {"PENDULUM", 0, 't', '-', 2},    {"BOUNCELOGO", 0, 't', '-', 2}, {"AOGIAC", 0, 't', '-', 2},
      {"MIRROR", 0, 't', '-', 2},      {"COMPASS", 0, 't', '-', 2},    {"CSUI", 0, 'c', '-', 3},
      {"DARTS", 1, 'c', '-', 4},       {"BILLIARD", 0, 'c', '-', 3},   {"BALLSHOOT", 0, 'c', '-', 4},
      {"GOALSHOOT", 0, 'c', '-', 4},   {"CANTOSS", 0, 'c', '-', 3},    {"FLIPCUP", 0, 'c', '-', 3},
      {"BOTTLEFLIP", 1, 'c', '-', 3},  {"BOUNCEBALLS", 0, 'c', '-', 2},
  };
  return toys;
}

namespace {

// The position in this list decides a message's id in the document, so inserting or removing a
// line in the middle renumbers those after it.
const char* const kFortunes[] = {
    "Breathe in slowly. This moment is yours.",
    "Small steps still move you forward.",
    "Today is a good day to be gentle with yourself.",
    "A calm mind sees the path more clearly.",
    "Someone is glad you exist.",
    "Rest is not a reward. It is a need.",
    "You have handled hard days before. You will handle this one.",
    "Let the little worries float away like bubbles.",
    "Your kindness will come back to you twice.",
    "The best view comes after the slowest climb.",
    "A warm drink and a deep breath fix more than you think.",
    "It is okay to pause. The world will wait.",
    "Good things are growing quietly for you.",
    "Your patience is about to pay off.",
    "Smile at a stranger today; it may be the best part of their day.",
    "You are exactly where you need to be right now.",
    "Let go of what you cannot change and hold on to what you love.",
    "An unexpected message will bring you joy.",
    "Every sunrise is a fresh page.",
    "Slow is smooth, and smooth is fast.",
    "You deserve the same care you give others.",
    "A tidy space makes room for a tidy mind.",
    "The answer will come when you stop chasing it.",
    "Laughter is on its way to you.",
    "Drink some water and stretch your shoulders.",
    "You are stronger than the storm you are in.",
    "A small adventure is waiting around the corner.",
    "Today, choose progress over perfection.",
    "Your future self will thank you for resting today.",
    "Peace begins with a single quiet breath.",
    "The stars are always there, even behind the clouds.",
    "Happiness looks good on you.",
    "A kind word you say today will be remembered for years.",
    "Trust the timing of your life.",
};

// The library turns a brace list of pairs that each start with a string into an object, so every
// toy becomes one object in the array. The ordered JSON type keeps the members as written here
// instead of sorting them by name. Only the id and tag vary by toy; type, price and feature are 0
// throughout.
std::string buildGameId() {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const auto& t : builtInCatalogue())
    a.push_back({{"id", t.id}, {"type", 0}, {"price", 0}, {"feature", 0}, {"tag", t.tag}});
  return a.dump();
}

std::string buildOptimize() {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const auto& t : builtInCatalogue()) {
    // Quotas are seconds for timed toys and action counts for the others: SPIN ('t') gets 180
    // before and 240 after, POPIT ('c') gets 20 and 30.
    bool timed = t.quotaKind == 't';
    a.push_back({{"ID_Game", t.id}, {"Quota_Before", timed ? 180 : 20}, {"Quota_After", timed ? 240 : 30}});
  }
  return a.dump();
}

// Copies the score straight from the table, so POPIT becomes {"ID":"POPIT","Score":3}. The id
// member is "ID" here but "ID_Game" in the Optimize and ModelOfferData documents; the controller
// looks toys up by the matching field.
std::string buildRelax() {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const auto& t : builtInCatalogue()) a.push_back({{"ID", t.id}, {"Score", t.relaxScore}});
  return a.dump();
}

std::string buildModelOffer() {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  for (const auto& t : builtInCatalogue()) {
    // Uses the offer kind, not the quota kind: FIDCUBE gets 90 here although its Optimize quota is
    // 20. A toy marked '-' takes the same branch as 'c', so BUBBLES still has a row, with 12.
    bool timed = t.offerKind == 't';
    a.push_back({{"ID_Game", t.id}, {"Quota_Model", timed ? 90 : 12}, {"Cooldown", 120}});
  }
  return a.dump();
}

std::string buildFortunes() {
  nlohmann::ordered_json a = nlohmann::ordered_json::array();
  // Ids start at 1 and follow the list order.
  int id = 1;
  for (const char* m : kFortunes) a.push_back({{"id", id++}, {"message", m}});
  return a.dump();
}

}  // namespace

const std::vector<std::string_view>& defaultDocumentKeys() {
  // The views point at string literals, which live as long as the program. Each key listed here
  // needs a branch in defaultDocument.
  static const std::vector<std::string_view> keys = {"ConfigAds", "Game_ID", "Fortune_Cookies",
                                                     "Optimize",  "Relax",   "ModelOfferData"};
  return keys;
}

// Keys are compared with their exact case, so "Game_ID" matches and "GAME_ID" does not.
// RemoteConfigController::GetData dereferences the result without testing it, so a key it loads
// must keep its branch here.
std::optional<std::string> defaultDocument(std::string_view key) {
  // The adjacent raw literals join into one JSON object; the comma closing the first piece is
  // needed for the text to parse.
  if (key == "ConfigAds")
    return std::string(
        R"({"StartToyCount":3,"HomeCount":2,"TimeCheckforNextAd":30,"TimeCheckforNextFortune":300,)"
        R"("isResetSkinModelNewDay":true,"fortuneCookiesOn":true})");
  if (key == "Game_ID") return buildGameId();
  if (key == "Fortune_Cookies") return buildFortunes();
  if (key == "Optimize") return buildOptimize();
  if (key == "Relax") return buildRelax();
  if (key == "ModelOfferData") return buildModelOffer();
  return std::nullopt;
}

}  // namespace calmora
