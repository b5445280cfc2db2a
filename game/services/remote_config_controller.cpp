/*
 * Keeps the remotely changeable documents as parsed records, with their texts cached in the
 * settings. On start the cached or built-in texts are applied first, so there are values to use
 * before the network answers, and then a fetch is begun. Cached and fetched texts alike pass
 * through applyDocument, which updates the matching field only when the text parses. The per-toy
 * getters search these lists for the toy selected in the hub.
 */
#include "game/services/remote_config_controller.h"

#include "engine/core/log.h"
#include "engine/storage/settings.h"
#include "game/services/default_documents.h"
#include "game/services/hub_bridge.h"

#include <algorithm>
#include <cctype>

namespace calmora {
namespace {

// GetData dereferences the built-in default of each name without a test, so a name may stand here
// only if defaultDocument has a text for it.
const char* const kDocuments[] = {"ConfigAds", "Game_ID", "Fortune_Cookies", "Optimize", "Relax", "ModelOfferData"};
// The last key is not in kDocuments, so GetData does not load it and its list is filled by a fetch
// alone.
const char* const kFetched[] = {"ConfigAds", "Game_ID", "Fortune_Cookies", "Optimize", "Relax", "ModelOfferData",
                                "deviceid_test_adsmaxdebug"};

std::string upper(std::string_view s) {
  std::string out(s);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

// Only the name is raised, not the suffix: Game_ID gives GAME_ID_data. GetRemoteData builds the
// same key by itself, so the two must change together.
std::string RemoteConfigController::cacheKey(std::string_view remoteKey) { return upper(remoteKey) + "_data"; }

void RemoteConfigController::onCreate() { eng::provideService(*this); }

void RemoteConfigController::onDestroy() { eng::withdrawService(*this); }

void RemoteConfigController::start() {
  GetData();
  InitRemoteConfig([] { eng::log::info("Remote config init complete"); });
}

// The name must already be in upper case. A name without a branch parses nothing and still returns
// true, so a new document needs its own branch here.
bool RemoteConfigController::applyDocument(const std::string& name, const std::string& text) {
  std::string error;
  bool ok = true;
  if (name == "CONFIGADS") ok = parseConfigAds(text, configAds, error);
  else if (name == "GAME_ID") ok = parseToyDatas(text, toyDatas, error);
  else if (name == "FORTUNE_COOKIES") ok = parseFortuneCookies(text, fortuneCookiesDatas, error);
  else if (name == "OPTIMIZE") ok = parsePopupContinue(text, popupContinueDatas, error);
  else if (name == "RELAX") ok = parseProcessRelax(text, processRelaxDatas, error);
  else if (name == "MODELOFFERDATA") ok = parseModelOffer(text, modelOfferDatas, error);
  else if (name == "DEVICEID_TEST_ADSMAXDEBUG") ok = parseDeviceIds(text, deviceidTestAdsmaxdebugs, error);
  if (!ok) eng::log::error("Remote document {} does not parse ({}); keeping the previous value", name, error);
  return ok;
}

void RemoteConfigController::GetData() {
  auto& settings = eng::Settings::instance();
  for (const char* doc : kDocuments) {
    std::string key = cacheKey(doc);
    std::string text = settings.getString(key);
    auto fallback = defaultDocument(doc);
    // An empty text counts as no cached copy, so the default is stored and then applied like any
    // other text.
    if (text.empty()) {
      settings.setString(key, *fallback);
      eng::log::info("{}", key);
      text = *fallback;
    }
    // A cached copy that no longer parses is replaced by the built-in default.
    if (!applyDocument(upper(doc), text)) {
      settings.setString(key, *fallback);
      applyDocument(upper(doc), *fallback);
    }
  }
}

void RemoteConfigController::InitRemoteConfig(std::function<void()> callInitComplete) {
  if (isFetchComplete) {
    if (callInitComplete) callInitComplete();
    return;
  }
  callInitComplete_ = std::move(callInitComplete);
  // The answers may arrive after this component is gone, so the callbacks hold a Ref and test it
  // instead of capturing this.
  eng::Ref<RemoteConfigController> self(this);
  remoteConfigService().checkDependencies([self](DependencyStatus status) {
    RemoteConfigController* me = self.get();
    if (!me) return;
    // The flag stays false on this path, so a later call can check again. The stored callback is
    // not run.
    if (status != DependencyStatus::Available) {
      eng::log::error("Could not resolve all remote config dependencies: {}", dependencyStatusName(status));
      return;
    }
    // Set when the fetch starts, not when it ends. From here on InitRemoteConfig calls back at
    // once without fetching again, even if this fetch fails.
    me->isFetchComplete = true;
    remoteConfigService().fetch(0.0, [self](FetchResult r) {
      if (auto* c = self.get()) c->OnFetchCompleted(r);
    });
  });
}

void RemoteConfigController::OnFetchCompleted(const FetchResult& fetchTask) {
  if (fetchTask.faulted) {
    eng::log::error("cant fetch remote config {}", fetchTask.error);
  } else if (fetchTask.completed) {
    // Activation must come before the loop, because GetRemoteData reads through value, which
    // returns activated texts only.
    remoteConfigService().activate();
    for (const char* key : kFetched) GetRemoteData(key);
    eng::log::info("complete fetch remote config");
  }
  // Reached after a failed fetch as well, so the callback means that the attempt is over, not that
  // new values arrived.
  if (callInitComplete_) {
    // The member is emptied before the call, so the callback runs once and no stale copy remains
    // while outside code runs.
    auto cb = std::move(callInitComplete_);
    callInitComplete_ = nullptr;
    cb();
  }
}

void RemoteConfigController::GetRemoteData(const std::string& nameRemote) {
  auto value = remoteConfigService().value(nameRemote);
  // A missing or empty value keeps both the current records and the cached text.
  if (!value || value->empty()) {
    eng::log::info("No {}_data", nameRemote);
    return;
  }
  std::string name = upper(nameRemote);
  eng::log::info("Reset {}_data Config: {}", name, *value);
  // Only a document that parses replaces the cache, so a broken fetch never sticks.
  if (applyDocument(name, *value)) eng::Settings::instance().setString(name + "_data", *value);
}

namespace {
// idOf returns a reference to the id member, so one lambda serves both to compare ids and to set
// the id of a new record. The first match wins when ids repeat. Without a match the caller gets a
// record with the toy's id and zero numbers, which is not added to the list.
template <typename T, typename Id>
T lookup(const std::vector<T>& list, Id idOf, const std::string& toy) {
  for (const auto& e : list)
    if (idOf(e) == toy) return e;
  T fresh;
  idOf(fresh) = toy;
  return fresh;
}
// The hub's selected toy id, used by the per-toy lookups.
std::string selected() {
  auto* hub = eng::service<HubBridge>();
  // Without a hub the id is empty, and lookup then normally returns a fresh record with zero
  // values.
  return hub ? hub->selectedToyId() : std::string();
}
}  // namespace

PopupContinueData RemoteConfigController::GetQuotaContinue() const {
  return lookup(popupContinueDatas, [](auto& e) -> auto& { return e.ID_Game; }, selected());
}

ProcessRelaxData RemoteConfigController::GetDataProcessRelax() const {
  return lookup(processRelaxDatas, [](auto& e) -> auto& { return e.ID; }, selected());
}

ModelOfferData RemoteConfigController::GetModelOfferData() const {
  return lookup(modelOfferDatas, [](auto& e) -> auto& { return e.ID_Game; }, selected());
}

void RemoteConfigController::FASetEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  // Events go straight to the service and do not wait for the configuration fetch.
  remoteConfigService().logEvent(name, parameters);
}

}  // namespace calmora
