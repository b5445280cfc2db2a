/*
 * Overload resolution on the input type picks the encoding: event lists go through
 * RenderEventBatch, the other inputs through their own ToJson. The result replaces any body
 * already in the request, while contentType is left as it was.
 */
#pragma once
// Request body encoders: each fills bodyRaw with UTF-8 JSON.
#include "game/sdk/event_item.h"
#include "game/sdk/login_info.h"
#include "game/sdk/request_info.h"
#include "game/sdk/serializable_object.h"

#include <vector>

namespace calmora {

class IZRKRequestResolver {
 public:
  virtual ~IZRKRequestResolver() = default;
  virtual void Resolve(RequestInfo& requestInfo, const std::vector<EventItem>& input) const = 0;
  virtual void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const = 0;
  // Takes any type derived from ISerializableObject, such as ActionAdsData. LoginInfo does not
  // derive from it and so needs its own overload.
  virtual void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const = 0;
};

class ZRKRequestResolver final : public IZRKRequestResolver {
 public:
  void Resolve(RequestInfo& requestInfo, const std::vector<EventItem>& input) const override {
    requestInfo.SetBodyRaw(RenderEventBatch(input));
  }
  void Resolve(RequestInfo& requestInfo, const LoginInfo& input) const override {
    requestInfo.SetBodyRaw(input.ToJson());
  }
  void Resolve(RequestInfo& requestInfo, const ISerializableObject& input) const override {
    requestInfo.SetBodyRaw(input.ToJson());
  }
};

}  // namespace calmora
