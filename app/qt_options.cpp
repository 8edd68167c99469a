#include "app/qt_options.h"

#include <array>

namespace vornaxel {

namespace {

// Options QGuiApplication, QApplication and the X11 platform read for themselves. They may come
// with one dash or two; those with a value take it as the next argument, and -style and
// -stylesheet also after "=".
struct QtOption {
  QStringView name;
  bool takesValue;
};
constexpr std::array kQtOptions = {
    QtOption{u"platform", true},        QtOption{u"platformpluginpath", true},
    QtOption{u"platformtheme", true},   QtOption{u"plugin", true},
    QtOption{u"qwindowgeometry", true}, QtOption{u"geometry", true},
    QtOption{u"qwindowtitle", true},    QtOption{u"title", true},
    QtOption{u"qwindowicon", true},     QtOption{u"icon", true},
    QtOption{u"display", true},         QtOption{u"name", true},
    QtOption{u"session", true},         QtOption{u"style", true},
    QtOption{u"stylesheet", true},      QtOption{u"reverse", false},
    QtOption{u"widgetcount", false},    QtOption{u"nograb", false},
    QtOption{u"dograb", false},         QtOption{u"sync", false},
    QtOption{u"testability", false},
};

}  // namespace

int qtOptionLength(const QStringList& arguments, qsizetype at) {
  QStringView arg = arguments[at];
  if (!arg.startsWith(u'-')) {
    return 0;
  }
  arg = arg.sliced(arg.startsWith(u"--") ? 2 : 1);
  if (arg.startsWith(u"qmljsdebugger=")) {
    return 1;
  }
  for (const QtOption& option : kQtOptions) {
    if (arg == option.name) {
      return option.takesValue && at + 1 < arguments.size() ? 2 : 1;
    }
    if ((option.name == u"style" || option.name == u"stylesheet") && arg.startsWith(option.name) &&
        arg.sliced(option.name.size()).startsWith(u'=')) {
      return 1;
    }
  }
  return 0;
}

}  // namespace vornaxel
