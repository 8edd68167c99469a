// A whole shared library for this machine that is no Qt plugin.

#include <QtGlobal>

extern "C" Q_DECL_EXPORT int vornaxel_plain_library_answer() { return 42; }
