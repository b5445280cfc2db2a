/*
 * Answers requests for an ad campaign and for the pictures it names, which are painted in code and
 * encoded as PNG. One table, kCreatives, feeds both the campaign's JSON and the map of painted
 * pictures, so the addresses handed out match the names served. A control request can replace the
 * campaign text, and the campaign route then sends that text in place of the generated one. The
 * mutex guards the replacement and the two counters; the painted pictures are constant once built
 * and are read without it.
 */
#include "tools/services/ads_campaign_feature.h"

#include "engine/core/log.h"
#include "engine/render/texture2d.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>

namespace calmora::services {

namespace {

// The name is both the key of the painted picture and the last part of its address. The type goes
// into the campaign and also shifts the bubble colours.
struct CreativeSpec {
  int type;
  const char* name;
  int width, height;
};

// One per ad kind, in kind order.
constexpr CreativeSpec kCreatives[] = {
    {1, "calmora_icon.png", 192, 192},
    {2, "calmora_banner.png", 640, 160},
    {3, "calmora_square.png", 400, 400},
    {4, "calmora_full_portrait.png", 540, 960},
    {5, "calmora_full_landscape.png", 960, 540},
    {6, "calmora_video_portrait.png", 360, 640},
    {7, "calmora_video_landscape.png", 640, 360},
};

struct Colour {
  float r, g, b;
};

// Gives a at t = 0 and b at t = 1. It does not clamp t, so callers keep it in that range.
Colour mix(Colour a, Colour b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

eng::Rgba8 toPixel(Colour c) { return eng::toRgba8(c.r, c.g, c.b, 1); }

// Blends `c` over the pixel with coverage `a`.
void blend(eng::Texture2D& t, int x, int y, Colour c, float a) {
  // The callers walk whole bounding boxes, so many pixels arrive with no coverage and are left
  // untouched.
  if (a <= 0) return;
  eng::Rgba8 p = t.getPixel(x, y);
  Colour under{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f};
  t.setPixel(x, y, toPixel(mix(under, c, std::min(1.0f, a))));
}

// The box is clipped to the texture, so a disc may hang over an edge. Coverage falls from 1 to 0
// across one pixel at the rim: with r = 10, a distance of 9.5 gives 1, 10 gives 0.5 and 10.5 gives
// 0.
void disc(eng::Texture2D& t, float cx, float cy, float r, Colour c, float alpha = 1) {
  int x0 = std::max(0, static_cast<int>(cx - r - 1)), x1 = std::min(t.width() - 1, static_cast<int>(cx + r + 1));
  int y0 = std::max(0, static_cast<int>(cy - r - 1)), y1 = std::min(t.height() - 1, static_cast<int>(cy + r + 1));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
      blend(t, x, y, c, std::clamp(r - d + 0.5f, 0.0f, 1.0f) * alpha);
    }
}

// A calm poster in the game's colours: a warm gradient and a pop-it board of soft bubbles with
// highlights, with a coral pill where a call to action would sit. Seeded by kind, so each
// creative differs. The emulator has no fonts, so the pictures carry no text.
eng::Texture2D paintCreative(const CreativeSpec& spec) {
  const Colour cream{0.965f, 0.945f, 0.918f}, peach{0.973f, 0.827f, 0.753f}, coral{0.933f, 0.549f, 0.435f};
  const Colour bubbles[] = {{0.42f, 0.78f, 0.62f}, {0.45f, 0.64f, 0.90f}, {0.66f, 0.55f, 0.90f},
                            {0.96f, 0.78f, 0.36f}, {0.95f, 0.55f, 0.55f}};
  const int w = spec.width, h = spec.height;
  eng::Texture2D t(w, h);
  for (int y = 0; y < h; ++y) {
    eng::Rgba8 row = toPixel(mix(peach, cream, static_cast<float>(y) / std::max(1, h - 1)));
    for (int x = 0; x < w; ++x) t.setPixel(x, y, row);
  }
  const int shortSide = std::min(w, h);
  // True for the icon (192) and the banner (160), whose board then takes the full height and which
  // get no pill.
  const bool tiny = shortSide < 200;
  // The board: a grid of bubbles in the upper part (all of it for the icon).
  const float bottom = tiny ? 0.0f : h * 0.22f;
  // Wide pictures get more columns to keep the cells near a quarter of the height: 400x400 gives
  // 4, 960x540 gives 7 and 640x160 gives 16.
  const int cols = w >= h ? std::max(3, w * 4 / std::max(1, h)) : 4;
  const float cell = static_cast<float>(w) / cols;
  // Whole rows only, with the leftover height split evenly by offsetY. For 540x960 the cell is 135
  // and bottom is 211.2, so 748.8 / 135 gives 5 rows, and the 73.8 left over moves the board up by
  // 36.9.
  const int rows = std::max(1, static_cast<int>((h - bottom) / cell));
  const float top = bottom + rows * cell;
  const float offsetY = (h - top) / 2;
  for (int row = 0; row < rows; ++row)
    for (int col = 0; col < cols; ++col) {
      float cx = (col + 0.5f) * cell, cy = bottom + offsetY + (row + 0.5f) * cell;
      // The index moves by 1 along a row and by 3 up a column, modulo 5, so direct neighbours
      // never share a colour.
      Colour c = bubbles[(row * 3 + col + spec.type) % 5];
      float r = cell * 0.38f;
      // Painted in this order because each disc covers the one before: the bubble hides most of
      // its shadow, and the highlight lies on top.
      disc(t, cx + r * 0.12f, cy - r * 0.16f, r, mix(c, {0.33f, 0.24f, 0.17f}, 0.25f), 0.35f);  // shadow
      disc(t, cx, cy, r, c);
      disc(t, cx - r * 0.3f, cy + r * 0.32f, r * 0.28f, {1, 1, 1}, 0.55f);  // highlight
    }
  if (!tiny) {
    // The pill.
    float pw = w * 0.56f, ph = std::max(24.0f, h * 0.09f), px = w / 2.0f, py = h * 0.11f;
    // Needs no clipping as in disc(): with a short side of at least 200 the box stays inside. At
    // height 360 it spans rows 22 to 56.
    for (int y = static_cast<int>(py - ph / 2) - 1; y <= static_cast<int>(py + ph / 2) + 1; ++y)
      for (int x = static_cast<int>(px - pw / 2) - 1; x <= static_cast<int>(px + pw / 2) + 1; ++x) {
        // Distance to a capsule: dx is 0 along the straight middle and grows past the centres of
        // the round ends. For 400x400, pw is 224 and ph is 36, so the ends start 94 pixels from
        // the centre.
        float dx = std::max(0.0f, std::abs(x + 0.5f - px) - (pw - ph) / 2), dy = y + 0.5f - py;
        blend(t, x, y, coral, std::clamp(ph / 2 - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f));
      }
  }
  return t;
}

// Drawn once per process: the pictures never change, and drawing them is slow in debug builds.
const std::map<std::string, std::string>& paintedCreatives() {
  // A static local is initialised once even when several threads arrive together; the first caller
  // pays for the drawing and the others wait.
  static const std::map<std::string, std::string> creatives = [] {
    std::map<std::string, std::string> out;
    for (const auto& spec : kCreatives) {
      auto png = paintCreative(spec).encodePng();
      out[spec.name] = std::string(png.begin(), png.end());
    }
    return out;
  }();
  return creatives;
}

}  // namespace

AdsCampaignFeature::AdsCampaignFeature(std::function<std::string()> baseUrl) : baseUrl_(std::move(baseUrl)) {}

std::string AdsCampaignFeature::defaultCampaignJson() const {
  // Asked for on each call, not at construction, so the address can become known later. Without a
  // function the creatives' addresses are bare paths.
  std::string base = baseUrl_ ? baseUrl_() : std::string();
  nlohmann::ordered_json ads = nlohmann::ordered_json::array();
  for (const auto& spec : kCreatives)
    ads.push_back({{"type", spec.type}, {"url", base + kCreativesPrefix + spec.name}, {"name", spec.name}});
  nlohmann::ordered_json campaign{{"id", kCampaignId}, {"ads", ads}, {"targetUrl", kTargetUrl}};
  return campaign.dump();
}

void AdsCampaignFeature::registerRoutes(EmulatorRoutes& routes) {
  routes.add("GET", kCampaignPath, [this](const EmulatorRequest&) {
    std::optional<std::string> answer;
    {
      // The text is copied under the lock, and the default campaign is built after it is released,
      // so baseUrl_ is never called with the mutex held.
      std::lock_guard lock(mutex_);
      ++campaignRequests_;
      answer = answer_;
    }
    eng::log::info("Services emulator: in-house ads campaign asked for");
    return EmulatorResponse::json(answer ? *answer : defaultCampaignJson());
  });

  routes.add("GET", fmt::format("{}*", kCreativesPrefix), [this](const EmulatorRequest& req) {
    const auto& creatives = paintedCreatives();
    auto it = creatives.find(req.tail);
    if (it == creatives.end()) return EmulatorResponse::error(404, "no such creative");
    // Taken after the lookup, so a request for an unknown name is not counted as a download.
    std::lock_guard lock(mutex_);
    ++creativeDownloads_;
    EmulatorResponse r;
    r.body = it->second;
    r.contentType = "image/png";
    return r;
  });

  // For the standalone program: the body replaces the campaign answer; DELETE restores the built-in one.
  routes.add(
      "PUT", "/ads/campaign",
      [this](const EmulatorRequest& req) {
        // The body is stored without being parsed, so a test can make the campaign route answer
        // malformed JSON.
        setCampaignAnswer(req.body);
        return EmulatorResponse::json(R"({"ok":true})");
      },
      RouteAccess::Control);
  routes.add(
      "DELETE", "/ads/campaign",
      [this](const EmulatorRequest&) {
        setCampaignAnswer(std::nullopt);
        return EmulatorResponse::json(R"({"ok":true})");
      },
      RouteAccess::Control);
}

void AdsCampaignFeature::setCampaignAnswer(std::optional<std::string> text) {
  std::lock_guard lock(mutex_);
  answer_ = std::move(text);
}

// Reads the same bytes as the HTTP route but leaves the download counter alone.
std::optional<std::string> AdsCampaignFeature::creative(const std::string& name) const {
  const auto& creatives = paintedCreatives();
  auto it = creatives.find(name);
  if (it == creatives.end()) return std::nullopt;
  return it->second;
}

std::size_t AdsCampaignFeature::campaignRequests() const {
  std::lock_guard lock(mutex_);
  return campaignRequests_;
}

std::size_t AdsCampaignFeature::creativeDownloads() const {
  std::lock_guard lock(mutex_);
  return creativeDownloads_;
}

}  // namespace calmora::services
