/*
 * Sorts answered requests by method and path into the named lists of the activity feed, each entry
 * with a short name, the status and a JSON detail. recordTraffic() picks the list; the helpers
 * parse bodies without throwing on bad JSON, pull out members and cut names to length. Nothing is
 * kept here between calls: what is recorded lives in the feed.
 */
#include "tools/services/traffic_recorder.h"

#include "tools/services/ads_campaign_feature.h"
#include "tools/services/sdk_backend_feature.h"

#include <nlohmann/json.hpp>

namespace calmora::services {

namespace {

using nlohmann::json;

// A body that failed to parse is held as a raw string and may contain invalid UTF-8; dump() would
// throw on it by default, while this handler writes a replacement character.
constexpr auto kDump = json::error_handler_t::replace;
constexpr std::size_t kMaxNameBytes = 120;
constexpr std::size_t kMaxParsedBatchBytes = 256u << 10;

// With exceptions off, bad input gives a discarded value, and the text itself then becomes a JSON
// string. An empty body ends up as "", in which member() finds nothing.
json parsedOr(const std::string& text) {
  auto j = json::parse(text, nullptr, false);
  return j.is_discarded() ? json(text) : j;
}

// A body the lists would keep by its size only is not parsed at all: a flood of large requests
// costs the emulator no more than it did.
json shown(const std::string& body) {
  if (body.size() > ActivityFeed::kMaxDetailBytes) return json{{"bytes", body.size()}, {"kept", false}};
  return parsedOr(body);
}

std::string clipped(std::string s) {
  if (s.size() > kMaxNameBytes) {
    s.resize(kMaxNameBytes);
    s += "...";
  }
  return s;
}

// Strings come back without quotes, other values as JSON text: the number 3 gives "3". An absent
// key and a non-object both give an empty string.
std::string member(const json& j, const char* key) {
  if (!j.is_object()) return {};
  auto it = j.find(key);
  if (it == j.end()) return {};
  return it->is_string() ? it->get<std::string>() : it->dump();
}

void recordAnalytics(ActivityFeed& feed, const std::string& body) {
  // The route took the body whole (200), so every non-blank line is an event.
  for (std::size_t start = 0; start < body.size();) {
    std::size_t end = body.find('\n', start);
    if (end == std::string::npos) end = body.size();
    auto j = json::parse(body.substr(start, end - start), nullptr, false);
    start = end + 1;
    // Blank lines fail to parse and are skipped here, as is a line whose JSON is not an object.
    if (!j.is_object()) continue;
    json params = j.contains("params") ? j["params"] : json::object();
    feed.record("analytics", clipped(member(j, "name")), 200, params.dump(-1, ' ', false, kDump));
  }
}

// A 200 answer with no accessToken at all is named "empty token" too.
std::string loginName(const EmulatorResponse& response) {
  if (response.status != 200) return std::to_string(response.status);
  return member(parsedOr(response.body), "accessToken").empty() ? "empty token" : "ok";
}

std::string batchName(const json& batch) {
  if (!batch.is_array()) return "not a batch";
  std::string names;
  for (const auto& e : batch) {
    std::string n = member(e, "eventName");
    if (n.empty()) continue;
    names += (names.empty() ? "" : ", ") + n;
    // Enough text to fill the clipped name; the count still covers the whole array. Three events,
    // two of them named start and end, give "3 events: start, end".
    if (names.size() > kMaxNameBytes) break;
  }
  return clipped(std::to_string(batch.size()) + (batch.size() == 1 ? " event" : " events") +
                 (names.empty() ? "" : ": " + names));
}

}  // namespace

void recordTraffic(ActivityFeed& feed, const EmulatorRequest& request, const EmulatorResponse& response) {
  const std::string& path = request.path;
  const int status = response.status;
  if (request.method == "POST") {
    if (path == "/analytics") {
      // Events of a refused body are not listed, since the route did not take them.
      if (status == 200) recordAnalytics(feed, request.body);
    } else if (path == SdkBackendFeature::kLoginPath) {
      // The answer's token is left out: the dashboard shows whether one came, not what it was.
      json answer = shown(response.body);
      // Masks the token in the parsed copy only, not in the response. An empty token stays empty,
      // so the dashboard can tell the two cases apart.
      if (answer.is_object() && answer.contains("accessToken"))
        answer["accessToken"] = answer["accessToken"] == "" ? "" : "(issued)";
      json detail{{"request", shown(request.body)}, {"answer", std::move(answer)}};
      feed.record("logins", loginName(response), status, detail.dump(-1, ' ', false, kDump));
    } else if (path == SdkBackendFeature::kEventsPath) {
      // Parsed even when large, for the names of its events; the feed keeps a large one by size.
      json batch = request.body.size() > kMaxParsedBatchBytes ? shown(request.body) : parsedOr(request.body);
      feed.record("batches", batchName(batch), status, batch.dump(-1, ' ', false, kDump));
    } else if (path == SdkBackendFeature::kAdActionPath) {
      json action = shown(request.body);
      // {"act":1,"type":2,"campId":"c7"} is listed as "act 1 type 2 c7".
      std::string name = "act " + member(action, "act") + " type " + member(action, "type");
      if (auto camp = member(action, "campId"); !camp.empty()) name += " " + camp;
      feed.record("actions", clipped(name), status, action.dump(-1, ' ', false, kDump));
    } else if (path == SdkBackendFeature::kUpdatePath) {
      json offer = shown(response.body);
      // An empty answer is a JSON string here, not an object, so version is empty and the entry
      // reads "no update".
      std::string version = member(offer, "version");
      feed.record("updates", version.empty() ? "no update" : clipped("offer " + version), status,
                  json{{"answer", offer}}.dump(-1, ' ', false, kDump));
    }
    return;
  }
  if (request.method != "GET") return;
  if (path == AdsCampaignFeature::kCampaignPath) {
    json campaign = shown(response.body);
    std::string id = member(campaign, "id");
    feed.record("campaigns", response.body.empty() ? "no campaign" : clipped(id.empty() ? "campaign" : id), status,
                campaign.dump(-1, ' ', false, kDump));
  } else if (path.starts_with(AdsCampaignFeature::kCreativesPrefix)) {
    // The detail holds the size and type of the answer, not the file's bytes.
    std::string file = path.substr(std::string_view(AdsCampaignFeature::kCreativesPrefix).size());
    feed.record("creatives", clipped(file), status,
                json{{"bytes", response.body.size()}, {"type", response.contentType}}.dump(-1, ' ', false, kDump));
  }
}

}  // namespace calmora::services
