#pragma once
// The device record sent at login, and the login answer.
#include <cstdint>
#include <string>

namespace calmora {

struct LoginInfo {
  static constexpr int kAndroid = 1, kIOS = 2, kWebPlayer = 3;

  std::string appId;
  std::string deviceId;
  std::string version;
  int os = 0;
  std::string pkName;

  LoginInfo() = default;
  // Device id, version and os from the running platform; the package unless on the web player.
  explicit LoginInfo(std::string appId);
  LoginInfo(std::string appId, int os);

  static int GetOS();
  bool IsValid() const { return !appId.empty() && !deviceId.empty() && !version.empty(); }
  // Members in declaration order, compact.
  std::string ToJson() const;
};

struct LoginResponse {
  static constexpr const char* kTypeName = "calmora::LoginResponse";
  std::string accessToken;
  int64_t utcTime = 0;
  std::string userId;
  int logBatchSize;        // the current batch size unless the answer sets it
  int delayTimeSendScore;  // the current pacing unless the answer sets it
  LoginResponse();
};

struct ErrorMessage {
  static constexpr const char* kTypeName = "calmora::ErrorMessage";
  std::string Message;
};

}  // namespace calmora
