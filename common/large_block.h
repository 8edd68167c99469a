#pragma once

// Memory for a few large buffers written once at start-up (the inflated skin, its decoded
// pictures). Fresh memory costs a page fault on first touch of every 4 KiB page, which on
// virtual machines runs to about ten microseconds each: a few megabytes then cost more time
// in faults than in the work that fills them. Where the system offers transparent huge
// pages, a block of a megabyte or more asks for them, so that it is touched in 2 MiB pages;
// elsewhere, and below that, it is ordinary memory. The contents start unset.

#include <cstddef>

namespace vornaxel {

class LargeBlock {
 public:
  LargeBlock() = default;
  // Throws std::bad_alloc when the memory cannot be had.
  explicit LargeBlock(std::size_t size);
  LargeBlock(LargeBlock&& other) noexcept;
  LargeBlock& operator=(LargeBlock&& other) noexcept;
  LargeBlock(const LargeBlock&) = delete;
  LargeBlock& operator=(const LargeBlock&) = delete;
  ~LargeBlock();

  char* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  void release() noexcept;

  char* data_ = nullptr;
  std::size_t size_ = 0;
  // The mapping the block lies in, when it came from the system rather than the heap.
  void* mapping_ = nullptr;
  std::size_t mappingLength_ = 0;
};

}  // namespace vornaxel
