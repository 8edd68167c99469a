#pragma once

#include <QString>

namespace vornaxel::Communal {

// True for an absolute http or https address with a host. A banner's address comes from a
// downloaded file, so anything else (a local file, a program, another scheme) is never handed
// to the desktop.
bool IsWebAddress(const QString& address);

}  // namespace vornaxel::Communal
