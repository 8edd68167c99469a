// A Qt plugin the program must refuse: its interface id (VORNAXEL_TEST_PLUGIN_IID) is another
// interface's or another version's, or it is the right id on a plugin that offers nothing.

#include <QObject>
#include <QtPlugin>

class RefusedPlugin : public QObject {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID VORNAXEL_TEST_PLUGIN_IID)
};

#include "refused_plugin.moc"
