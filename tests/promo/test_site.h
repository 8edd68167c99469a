#pragma once

// A real web site on 127.0.0.1 for download tests: tests/support/http_server.py, started for
// the lifetime of the object, serving the files put into it, over http or https. And a real
// proxy in front of such sites: tests/support/http_proxy.py.

#include <QByteArray>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <string>

namespace vornaxel::testing {

class TestSite {
 public:
  enum class Transport { Http, Https };

  // Https: with a certificate for 127.0.0.1 made for this site alone, which nothing trusts
  // until trustCertificate() is called.
  explicit TestSite(Transport transport = Transport::Http);
  ~TestSite();
  TestSite(const TestSite&) = delete;
  TestSite& operator=(const TestSite&) = delete;

  // "http://127.0.0.1:PORT/" (or https) followed by `path`.
  std::string address(const std::string& path = {}) const;
  QString url(const QString& path = {}) const;
  // Serves `bytes` at "/" + name.
  void put(const QString& name, const QByteArray& bytes);
  // Paths requested so far, in order.
  QStringList requests() const;
  // Stops answering: later downloads from it fail to connect.
  void stop();
  // Adds the site's certificate to the ones this process trusts, as a system certificate would.
  void trustCertificate() const;

 private:
  QTemporaryDir root_;
  QTemporaryDir work_;
  QProcess server_;
  QString scheme_;
  int port_ = 0;
};

// An HTTP proxy on 127.0.0.1 that logs the request line of everything asked of it, passes
// absolute-form requests on and refuses CONNECT to any port but 443.
class TestProxy {
 public:
  TestProxy();
  ~TestProxy();
  TestProxy(const TestProxy&) = delete;
  TestProxy& operator=(const TestProxy&) = delete;

  // "http://127.0.0.1:PORT", as http_proxy names a proxy.
  QString url() const;
  QStringList requestLines() const;

 private:
  QTemporaryDir work_;
  QProcess server_;
  int port_ = 0;
};

// Bytes of a file in tests/promo/data.
QByteArray fixture(const QString& name);

}  // namespace vornaxel::testing
