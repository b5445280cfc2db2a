#pragma once
// The local networks' test creatives. A test ad is one creative wherever it shows: its headline,
// text, advertiser and pictures all come from the one entry, so the same ad never appears under
// two advertisers or with another picture.
#include <cstdint>

namespace calmora::testcreatives {

struct Creative {
  const char* headline;
  const char* body;
  const char* line;  // the banner's short line
  const char* advertiser;
  const char* action;
  uint32_t pictureSeed;  // the seed of every picture of the creative
};

int count();
const Creative& at(int index);
// The creative a drawn number picks.
const Creative& pick(uint32_t draw);

}  // namespace calmora::testcreatives
