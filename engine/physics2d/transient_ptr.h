#pragma once
// A raw pointer member that copies as null, for engine handles a copied component must not share.

namespace eng {

template <typename T>
class TransientPtr {
 public:
  TransientPtr() = default;
  TransientPtr(T* p) : p_(p) {}
  TransientPtr(const TransientPtr&) {}
  TransientPtr& operator=(const TransientPtr& o) {
    if (this != &o) p_ = nullptr;
    return *this;
  }
  TransientPtr& operator=(T* p) {
    p_ = p;
    return *this;
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  operator T*() const { return p_; }

 private:
  T* p_ = nullptr;
};

}  // namespace eng
