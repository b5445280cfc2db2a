#pragma once
// Which addresses may be handed to the OS to open. Only schemes allowed here get through.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class UrlPolicy {
 public:
  UrlPolicy();  // allows http and https
  void allowScheme(std::string_view scheme);  // e.g. "market" for store links
  // Empty when allowed, else why it was refused (for the log).
  std::string check(std::string_view url) const;
  bool isAllowed(std::string_view url) const { return check(url).empty(); }

 private:
  std::vector<std::string> schemes_;
};

}  // namespace eng
