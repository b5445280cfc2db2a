// Remote configuration documents: every parser takes any text without crashing, and a failed
// parse leaves its output untouched.
#include "game/services/config_types.h"
#include "game/services/http_remote_config_service.h"

#include <cstdint>
#include <cstdlib>
#include <string>

// The byte count is passed along, so zero bytes inside the input stay part of the text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  calmora::ConfigAds ads;
  // 77 is a marker: if a parse returns false yet StartToyCount has changed, it wrote before it
  // failed. After a successful parse the value may be anything.
  ads.StartToyCount = 77;
  if (!calmora::parseConfigAds(text, ads, error) && ads.StartToyCount != 77) std::abort();
  // The single element is the marker here; a failed parse that cleared or appended would change
  // the size.
  std::vector<calmora::ToyData> toys(1);
  if (!calmora::parseToyDatas(text, toys, error) && toys.size() != 1) std::abort();
  // The remaining calls are run for crashes alone, so their results are dropped.
  std::vector<calmora::FortuneCookiesData> f;
  calmora::parseFortuneCookies(text, f, error);
  std::vector<calmora::PopupContinueData> p;
  calmora::parsePopupContinue(text, p, error);
  std::vector<calmora::ProcessRelaxData> r;
  calmora::parseProcessRelax(text, r, error);
  std::vector<calmora::ModelOfferData> m;
  calmora::parseModelOffer(text, m, error);
  std::vector<calmora::DeviceidTestAdsmaxdebug> d;
  calmora::parseDeviceIds(text, d, error);
  std::map<std::string, std::string, std::less<>> docs;
  calmora::HttpRemoteConfigService::parseDocuments(text, docs, error);
  return 0;
}
