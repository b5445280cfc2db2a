#pragma once
// The one heap counter of the test programs: counts the heap calls made on the calling thread
// while a HeapWatch lives on it (other threads, such as a server's or curl's, are not counted).
//
//   HeapWatch watch;
//   app->step(60);
//   EXPECT_EQ(watch.allocations(), 0);
namespace calmora::testing {

class HeapWatch {
 public:
  HeapWatch();
  ~HeapWatch();
  HeapWatch(const HeapWatch&) = delete;
  HeapWatch& operator=(const HeapWatch&) = delete;

  long allocations() const;
  long frees() const;
};

}  // namespace calmora::testing
