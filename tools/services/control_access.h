#pragma once
// Who may talk to the emulator and who may change it, on a machine other people and other web
// pages share: a browser's request from another page's origin, or one addressed to another host
// name (a rebound DNS name), is refused outright; a change (a document, a switch) also needs the
// run's token in the X-Calmora-Token header.
#include "tools/services/emulator_message.h"

#include <optional>
#include <string>

namespace calmora::services {

class ControlAccess {
 public:
  static constexpr const char* kTokenHeader = "X-Calmora-Token";

  // An empty token: a fresh random one, so each run has its own.
  explicit ControlAccess(std::string token = {});

  const std::string& token() const { return token_; }

  // 403 for an Origin header that is not this emulator's page ("http://127.0.0.1:PORT" or
  // "http://localhost:PORT") or a Host header that is not its address. Requests without them
  // (the game's own client, curl) pass.
  std::optional<EmulatorResponse> foreignCaller(const EmulatorRequest& request, int port) const;
  // 401 unless the request carries the token.
  std::optional<EmulatorResponse> missingToken(const EmulatorRequest& request) const;

 private:
  std::string token_;
};

}  // namespace calmora::services
