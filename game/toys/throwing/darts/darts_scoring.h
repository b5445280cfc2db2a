#pragma once
// How a dart on the board scores: twenty sectors of 18 degrees (0 degrees points left of the
// centre, 90 up), the bulls, and the triple and double rings.

namespace calmora::darts_scoring {

struct Rings {
  float innerBull = 0.1f;
  float outerBull = 0.22f;
  float tripleIn = 1.12f, tripleOut = 1.29f;
  float doubleIn = 1.87f, doubleOut = 2.03f;  // beyond doubleOut the dart missed the board
};

// The sector's number for an angle in degrees (-180..180). An angle on a bound belongs to the
// sector that starts there.
int sector(float angleDeg);

struct Hit {
  int score = 0;
  bool bull = false;  // the inner bull: applause
};

// The throw's score from the hit's polar position.
Hit score(float angleDeg, float distance, const Rings& rings = {});

}  // namespace calmora::darts_scoring
