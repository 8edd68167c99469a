#pragma once

// Output written where it is told, as Unix tools write it.

#include <QByteArrayView>
#include <QString>

namespace vornaxel {

// The whole of `bytes` on standard output, unchanged (no CR LF translation on Windows).
bool writeStandardOutput(QByteArrayView bytes);

// "-" is standard output. An existing target that is not a regular file (a FIFO, a device,
// /dev/stdout) is opened and written in place, never replaced; anything else is replaced whole
// or left as it was (CheckedSaveFile). False with the reason in `why` for a folder, a place
// that cannot be written or a write that stopped part-way.
bool writeOutputFile(const QString& path, QByteArrayView bytes, QString* why);

}  // namespace vornaxel
