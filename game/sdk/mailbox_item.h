#pragma once
// One mailbox entry; a mailbox answer is a JSON array of them.
#include <string>

namespace calmora {

struct MailBoxItem {
  bool read = false;
  bool used = false;
  std::string metaData;
};

}  // namespace calmora
