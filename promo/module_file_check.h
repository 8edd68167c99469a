#pragma once

#include <QString>

namespace vornaxel::promo {

// Why the file at `path` must not be handed to the system's library loader, or an empty text
// when it may be. The loader maps the file as its headers describe it, so a cut copy dies with
// SIGBUS on first touch of a page past its end, and opening a FIFO blocks the caller until a
// writer appears. Only plain reads are used here, never a mapping, and nothing blocks: the file
// must be a regular file and, on Linux, a shared object of this machine's kind whose program
// headers and loadable segments lie within the file. Elsewhere only the regular-file test
// applies.
//
// On Linux the file must also stand alone: on processors with AVX2 Qt's plugin loader first
// tries "<file>.avx2" and, for a library it does not take for a plugin, "haswell/<name>" beside
// it, files this check never saw. Whatever lies under either name (even a link to nowhere) is a
// problem, so that the loader can only ever open the file that was checked.
QString moduleFileProblem(const QString& path);

}  // namespace vornaxel::promo
