#pragma once

// A real web site on 127.0.0.1 for download tests: tests/support/http_server.py, started for
// the lifetime of the object, serving the files put into it.

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace vornaxel::testing {

class TestSite {
 public:
  TestSite();
  ~TestSite();
  TestSite(const TestSite&) = delete;
  TestSite& operator=(const TestSite&) = delete;

  // "http://127.0.0.1:PORT/" followed by `path`.
  std::string address(const std::string& path = {}) const;
  QString url(const QString& path = {}) const;
  // Serves `bytes` at "/" + name.
  void put(const QString& name, const QByteArray& bytes);
  // Paths requested so far, in order.
  QStringList requests() const;
  // Stops answering: later downloads from it fail to connect.
  void stop();

 private:
  QTemporaryDir root_;
  QTemporaryDir work_;
  QProcess server_;
  int port_ = 0;
};

// Bytes of a file in tests/promo/data.
QByteArray fixture(const QString& name);

}  // namespace vornaxel::testing
