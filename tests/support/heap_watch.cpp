// Replaces the global allocation functions of every test program (linked in by
// calmora_test_dir), as a set, so that sanitizers see matching calls.
#include "tests/support/heap_watch.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int tWatching = 0;
thread_local long tAllocations = 0;
thread_local long tFrees = 0;

void* allocate(std::size_t n) {
  if (tWatching) ++tAllocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void release(void* p) noexcept {
  if (p && tWatching) ++tFrees;
  std::free(p);
}

}  // namespace

namespace calmora::testing {

HeapWatch::HeapWatch() {
  tAllocations = 0;
  tFrees = 0;
  ++tWatching;
}
HeapWatch::~HeapWatch() { --tWatching; }
long HeapWatch::allocations() const { return tAllocations; }
long HeapWatch::frees() const { return tFrees; }

}  // namespace calmora::testing

// GCC flags free() inside a replaced delete as a mismatch, which it is not.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) { return allocate(n); }
void* operator new[](std::size_t n) { return allocate(n); }
// Also the nothrow forms (stable_sort's buffer): their memory goes to the deletes below.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return allocate(n);
  } catch (...) {
    return nullptr;
  }
}
void operator delete(void* p) noexcept { release(p); }
void operator delete[](void* p) noexcept { release(p); }
void operator delete(void* p, std::size_t) noexcept { release(p); }
void operator delete[](void* p, std::size_t) noexcept { release(p); }
