#pragma once

#include <QString>

namespace vornaxel::promo {

// True for an absolute http or https address with a host. A banner's address comes from a
// downloaded file, so anything else (a local file, a program, another scheme) is never handed
// to the desktop.
bool isWebAddress(const QString& address);

}  // namespace vornaxel::promo
