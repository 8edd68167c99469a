#pragma once

#include <stdexcept>

namespace vornaxel {

// Raised for skin data that cannot be read: a damaged stream, a truncated container or image,
// a version out of range, a picture that does not fit its data. The message says which.
class SkinError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vornaxel
