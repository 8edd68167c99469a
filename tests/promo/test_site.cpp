#include "test_site.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vornaxel::testing {

namespace {

QString logPath(const QTemporaryDir& work) { return work.filePath("requests.log"); }

}  // namespace

TestSite::TestSite() {
  // The site is local; a proxy from the environment must not stand in between.
  for (const char* name :
       {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
    qunsetenv(name);
  }
  const QString script = QStringLiteral(VORNAXEL_HTTP_SERVER_SCRIPT);
  server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  server_.start("python3", {script, root_.path(), logPath(work_)});
  if (!server_.waitForStarted(10000)) {
    ADD_FAILURE() << "cannot start " << script.toStdString();
    return;
  }
  QByteArray line;
  while (!line.contains('\n') && server_.waitForReadyRead(10000)) {
    line += server_.readAllStandardOutput();
  }
  port_ = line.trimmed().toInt();
  if (port_ <= 0) {
    ADD_FAILURE() << "test site did not report its port: " << line.toStdString();
  }
}

TestSite::~TestSite() { stop(); }

std::string TestSite::address(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/" + path;
}

QString TestSite::url(const QString& path) const {
  return QStringLiteral("http://127.0.0.1:%1/").arg(port_) + path;
}

void TestSite::put(const QString& name, const QByteArray& bytes) {
  const QString path = root_.filePath(name);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

QStringList TestSite::requests() const {
  QFile log(logPath(work_));
  if (!log.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

void TestSite::stop() {
  if (server_.state() != QProcess::NotRunning) {
    server_.kill();
    server_.waitForFinished(5000);
  }
}

QByteArray fixture(const QString& name) {
  QFile file(QStringLiteral(VORNAXEL_PROMO_TEST_DATA "/") + name);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "missing fixture " << name.toStdString();
    return {};
  }
  return file.readAll();
}

}  // namespace vornaxel::testing
