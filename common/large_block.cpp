#include "common/large_block.h"

#include <new>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>

#include <cstdint>
#endif

namespace vornaxel {

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
constexpr std::size_t kHugePage = std::size_t{2} << 20;
// Below half a huge page, a whole one would mostly lie unused: such a block is ordinary memory.
constexpr std::size_t kSmallestHugeBlock = kHugePage / 2;

std::size_t roundUp(std::size_t size, std::size_t unit) { return (size + unit - 1) / unit * unit; }
#endif

constexpr std::align_val_t kHeapAlignment{64};

}  // namespace

LargeBlock::LargeBlock(std::size_t size) : size_(size) {
  if (size == 0) return;
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (size >= kSmallestHugeBlock) {
    // Huge pages start on a 2 MiB boundary: map one page more and use the aligned part.
    const std::size_t length = roundUp(size, kHugePage) + kHugePage;
    void* mapping =
        mmap(nullptr, length, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping != MAP_FAILED) {
      mapping_ = mapping;
      mappingLength_ = length;
      const auto start = reinterpret_cast<std::uintptr_t>(mapping);
      data_ = static_cast<char*>(mapping) + (roundUp(start, kHugePage) - start);
      // Refused where huge pages are off: the block then works in ordinary pages.
      madvise(data_, roundUp(size, kHugePage), MADV_HUGEPAGE);
      return;
    }
  }
#endif
  data_ = static_cast<char*>(::operator new(size, kHeapAlignment));
}

LargeBlock::LargeBlock(LargeBlock&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      size_(std::exchange(other.size_, 0)),
      mapping_(std::exchange(other.mapping_, nullptr)),
      mappingLength_(std::exchange(other.mappingLength_, 0)) {}

LargeBlock& LargeBlock::operator=(LargeBlock&& other) noexcept {
  if (this != &other) {
    release();
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    mapping_ = std::exchange(other.mapping_, nullptr);
    mappingLength_ = std::exchange(other.mappingLength_, 0);
  }
  return *this;
}

LargeBlock::~LargeBlock() { release(); }

void LargeBlock::release() noexcept {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  if (mapping_ != nullptr) {
    munmap(mapping_, mappingLength_);
    mapping_ = nullptr;
    data_ = nullptr;
    return;
  }
#endif
  if (data_ != nullptr) ::operator delete(data_, kHeapAlignment);
  data_ = nullptr;
}

}  // namespace vornaxel
