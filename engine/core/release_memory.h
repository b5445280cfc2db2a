#pragma once
// Hands heap pages that nothing uses any more back to the system. The allocator keeps freed
// memory for reuse, so after a large scene closes the process would otherwise stay as big as its
// biggest moment. Takes a few milliseconds on a large heap: call it at a natural pause, never
// every frame.
namespace eng {

void releaseFreedMemory();

}  // namespace eng
