#pragma once
// Opaque per-backend data (GPU buffers, textures) hung on CPU-side render resources.
// The backend creates it lazily; copies of the owning resource start without one, so an edited
// copy gets its own upload. `owner` lets a second backend tell that a slot is not its own.
#include <memory>

namespace eng {

class BackendResource {
 public:
  virtual ~BackendResource() = default;
};

class BackendSlot {
 public:
  BackendSlot() = default;
  BackendSlot(const BackendSlot&) {}
  BackendSlot& operator=(const BackendSlot&) {
    reset();
    return *this;
  }
  BackendSlot(BackendSlot&& o) noexcept : owner_(o.owner_), res_(std::move(o.res_)) { o.owner_ = nullptr; }
  BackendSlot& operator=(BackendSlot&& o) noexcept {
    owner_ = o.owner_;
    res_ = std::move(o.res_);
    o.owner_ = nullptr;
    return *this;
  }

  BackendResource* get(const void* owner) const { return owner_ == owner ? res_.get() : nullptr; }
  void set(const void* owner, std::unique_ptr<BackendResource> res) {
    owner_ = owner;
    res_ = std::move(res);
  }
  void reset() {
    owner_ = nullptr;
    res_.reset();
  }
  bool empty() const { return !res_; }

 private:
  const void* owner_ = nullptr;
  std::unique_ptr<BackendResource> res_;
};

}  // namespace eng
