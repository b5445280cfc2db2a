#pragma once
// Which layers (0..31) may touch which. Symmetric; everything collides by default.
#include <cstdint>

namespace eng {

class LayerMatrix {
 public:
  bool collides(int a, int b) const {
    if (a < 0 || a > 31 || b < 0 || b > 31) return true;
    return (rows_[a] >> b) & 1u;
  }
  void setIgnore(int a, int b, bool ignore) {
    if (a < 0 || a > 31 || b < 0 || b > 31) return;
    if (ignore) {
      rows_[a] &= ~(1u << b);
      rows_[b] &= ~(1u << a);
    } else {
      rows_[a] |= 1u << b;
      rows_[b] |= 1u << a;
    }
  }
  // Layers that collide with `layer`, as a mask.
  uint32_t maskFor(int layer) const { return layer < 0 || layer > 31 ? ~0u : rows_[layer]; }

 private:
  uint32_t rows_[32] = {~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u,
                        ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u, ~0u};
};

// Layer masks for queries: bit n selects layer n.
inline constexpr uint32_t kAllLayers = ~0u;

}  // namespace eng
