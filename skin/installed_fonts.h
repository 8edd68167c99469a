#pragma once

// Font families as this machine has them. Skins and the program name their fonts the Windows
// way ("Arial", "MS Sans Serif", "Tahoma"), which a Linux machine seldom has: Qt then searches
// its fallbacks for every new font of such a name before any text in it is measured. Each name
// is mapped once to the family Qt settles on, so that fonts are made in families that exist,
// and the mapping is done on a thread of its own at start.

#include <QString>
#include <QStringList>

namespace vornaxel {

struct SkinData;

// The family Qt draws a sans-serif control font named `family` in: `family` itself when it is
// installed. Worked out once and kept for the process; while the settling thread is about to
// work it out, waits for that thread instead. Any thread may ask, once a QGuiApplication exists.
QString installedFamily(const QString& family);

// Queues `families` for the settling thread, in order; any thread may, before a
// QGuiApplication exists too. Names queued once that thread has ended are worked out when
// asked for.
void settleFamiliesSoon(const QStringList& families);

// Starts the settling thread, which works out every queued family, in order, and ends. Qt's
// font list must have been read by then (QFontDatabase::families()): the thread's first match
// would otherwise read it, holding back every other thread's use of fonts meanwhile.
void startSettlingFamilies();

// Reads the machine's font configuration on a thread of its own. Qt reads it the first time
// anything lists or matches fonts, and where its fonts come from fontconfig (Linux), that is
// fontconfig parsing its XML files: the longest single step before the window's first frame,
// which can run while Qt connects to the display. Elsewhere does nothing.
void startReadingFontConfiguration();

// Returns once the reading started above is done; at once when none was started. Before Qt
// first lists fonts, which would otherwise read the configuration a second time beside it.
// Any thread may wait.
void waitForFontConfiguration();

// Every font name of `skin`: its controls' and its objects' (the caption's).
QStringList fontFamiliesOf(const SkinData& skin);

}  // namespace vornaxel
