#include "skin/installed_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QMutex>
#include <QWaitCondition>
#include <future>

#if defined(VORNAXEL_HAVE_FONTCONFIG)
#include <fontconfig/fontconfig.h>
#endif

#include "common/start_up_helper.h"
#include "skin/skin_model.h"

namespace vornaxel {

namespace {

enum class Settler { NotStarted, Running, Done };

struct Families {
  QMutex mutex;
  QWaitCondition settled;
  QHash<QString, QString> installed;
  QStringList queued;  // for the settling thread, in order
  Settler settler = Settler::NotStarted;
  std::future<void> thread;
};

Families& families() {
  static Families kept;
  return kept;
}

#if defined(VORNAXEL_HAVE_FONTCONFIG)
// The family fontconfig puts first for `family` as a sans-serif face, in the terms Qt asks it
// for the fallbacks of a family it does not have (the system's language, upright): Qt then
// takes the first of those it has. Empty when fontconfig names none.
QString fontconfigChoice(const QString& family) {
  FcPattern* pattern = FcPatternCreate();
  if (pattern == nullptr) return {};
  const QByteArray name = family.toUtf8();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
  FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
  if (FcPattern* defaults = FcPatternCreate()) {
    FcDefaultSubstitute(defaults);
    FcChar8* language = nullptr;
    if (FcPatternGetString(defaults, FC_LANG, 0, &language) == FcResultMatch) {
      FcPatternAddString(pattern, FC_LANG, language);
    }
    FcPatternDestroy(defaults);
  }
  FcValue sansSerif;
  sansSerif.type = FcTypeString;
  sansSerif.u.s = reinterpret_cast<const FcChar8*>("sans-serif");
  FcPatternAddWeak(pattern, FC_FAMILY, sansSerif, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  QString chosen;
  FcChar8* value = nullptr;
  if (match != nullptr && FcPatternGetString(match, FC_FAMILY, 0, &value) == FcResultMatch) {
    chosen = QString::fromUtf8(reinterpret_cast<const char*>(value));
  }
  if (match != nullptr) FcPatternDestroy(match);
  return chosen;
}
#endif

// What Qt settles on for a control font of `family`. Outside any lock of ours: Qt's font
// matching takes its own and may take a while.
QString workOut(const QString& family) {
  const QStringList machines = QFontDatabase::families();
  if (machines.contains(family, Qt::CaseInsensitive)) return family;
#if defined(VORNAXEL_HAVE_FONTCONFIG)
  // Asked of fontconfig directly, the answer costs one match instead of Qt sorting every
  // font on the machine and opening the first it finds.
  if (QString chosen = fontconfigChoice(family);
      !chosen.isEmpty() && machines.contains(chosen, Qt::CaseInsensitive)) {
    return chosen;
  }
#endif
  // Asked as the controls ask for their fonts.
  QFont request(family);
  request.setStyleHint(QFont::SansSerif);
  const QString installed = QFontInfo(request).family();
  return installed.isEmpty() ? family : installed;
}

void keep(Families& kept, const QString& family, const QString& installed) {
  kept.installed.insert(family, installed);
  kept.queued.removeAll(family);
  kept.settled.wakeAll();
}

void settleQueued() {
  Families& kept = families();
  QMutexLocker lock(&kept.mutex);
  while (!kept.queued.isEmpty()) {
    const QString family = kept.queued.constFirst();
    lock.unlock();
    const QString installed = workOut(family);
    lock.relock();
    keep(kept, family, installed);
  }
  kept.settler = Settler::Done;
  kept.settled.wakeAll();
}

}  // namespace

QString installedFamily(const QString& family) {
  Families& kept = families();
  QMutexLocker lock(&kept.mutex);
  while (true) {
    if (const auto found = kept.installed.constFind(family); found != kept.installed.cend()) {
      return *found;
    }
    // Only a running thread is waited for: one not started may never be.
    if (kept.settler != Settler::Running || !kept.queued.contains(family)) break;
    kept.settled.wait(&kept.mutex);
  }
  lock.unlock();
  QString installed = workOut(family);
  lock.relock();
  keep(kept, family, installed);
  return installed;
}

void settleFamiliesSoon(const QStringList& names) {
  Families& kept = families();
  const QMutexLocker lock(&kept.mutex);
  if (kept.settler == Settler::Done) return;
  for (const QString& family : names) {
    if (!kept.installed.contains(family) && !kept.queued.contains(family)) {
      kept.queued.append(family);
    }
  }
}

void startSettlingFamilies() {
  Families& kept = families();
  const QMutexLocker lock(&kept.mutex);
  if (kept.settler != Settler::NotStarted) return;
  kept.settler = Settler::Running;
  kept.thread = std::async(std::launch::async, settleQueued);
}

namespace {

// Set once, on the thread that starts the program, before any other thread looks; then only
// waited on, which any thread may do at once.
std::shared_future<void>& configurationRead() {
  static std::shared_future<void> reading;
  return reading;
}

}  // namespace

void startReadingFontConfiguration() {
#if defined(VORNAXEL_HAVE_FONTCONFIG)
  if (configurationRead().valid()) return;
  // FcInit keeps the configuration for the process; Qt's own call then finds it read.
  configurationRead() = std::async(std::launch::async, [] {
                          lowerStartUpHelperPriority();
                          FcInit();
                        }).share();
#endif
}

void waitForFontConfiguration() {
  if (configurationRead().valid()) configurationRead().wait();
}

QStringList fontFamiliesOf(const SkinData& skin) {
  QStringList names;
  const auto add = [&](const SkinFont& font) {
    const QString name = QString::fromStdString(font.name);
    if (!names.contains(name)) names.append(name);
  };
  for (const SkinControlDesc& control : skin.controls) add(control.font);
  for (const SkinObjectDesc& object : skin.objects) {
    if (const CaptionDesc* caption = object.caption()) add(caption->font);
  }
  return names;
}

}  // namespace vornaxel
