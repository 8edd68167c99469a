#pragma once

// Paths cross the program's modules as local 8-bit byte strings, the way the settings and
// banner files name them; Qt wants them as QString. This is the one place that converts.

#include <QString>
#include <string>
#include <string_view>

namespace vornaxel {

QString fromLocalPath(std::string_view path);
std::string toLocalPath(const QString& path);

}  // namespace vornaxel
