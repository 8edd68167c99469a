/*
 * Turns errno into text, so call it before another call changes errno.
 */
#include "common/system_error.h"

#include <cerrno>
#include <cstring>

namespace vornaxel {

QString systemError() { return QString::fromLocal8Bit(std::strerror(errno)); }

}  // namespace vornaxel
