/*
 * Gives tests a local web site and a local proxy, each a Python script run as a child process on
 * 127.0.0.1. Starting one waits for the port number that the script prints, and the addresses
 * handed to tests are built from that port. Files put into the site's root folder are its content,
 * while the log and the certificate lie in a separate work folder. The list of requests is read
 * afresh from that log at each call. An HTTPS site needs its certificate before the server starts,
 * and Qt clients accept it after trustCertificate.
 */
#include "test_site.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QSslConfiguration>

namespace vornaxel::testing {

namespace {

QString logPath(const QTemporaryDir& work) { return work.filePath("requests.log"); }

// A log that does not exist yet counts as no requests.
QStringList logLines(const QTemporaryDir& work) {
  QFile log(logPath(work));
  if (!log.open(QIODevice::ReadOnly)) {
    return {};
  }
  return QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts);
}

// Starts one of the scripts in tests/support and returns the port it reports listening on.
int startScript(QProcess& process, const QString& name, const QStringList& arguments) {
  const QString script = QStringLiteral(VORNAXEL_TEST_SUPPORT_FOLDER "/") + name;
  // Standard output is kept for the port number, while the script's errors go straight to the
  // test's own output.
  process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process.start("python3", QStringList{script} + arguments);
  if (!process.waitForStarted(10000)) {
    ADD_FAILURE() << "cannot start " << script.toStdString();
    return 0;
  }
  // The line may arrive in pieces, so reading goes on until the line feed. It gives up when the
  // script ends or stays silent for ten seconds.
  QByteArray line;
  while (!line.contains('\n') && process.waitForReadyRead(10000)) {
    line += process.readAllStandardOutput();
  }
  // toInt gives 0 for empty or non-numeric text, so that case is caught by the same test as a bad
  // port.
  const int port = line.trimmed().toInt();
  if (port <= 0) {
    ADD_FAILURE() << name.toStdString() << " did not report its port: " << line.toStdString();
  }
  return port;
}

// Does nothing for a process that has already ended, so a test may call stop() before the
// destructor does.
void stopProcess(QProcess& process) {
  if (process.state() != QProcess::NotRunning) {
    process.kill();
    process.waitForFinished(5000);
  }
}

QString certificatePath(const QTemporaryDir& work) { return work.filePath("site.crt"); }

bool makeCertificate(const QTemporaryDir& work) {
  QProcess openssl;
  openssl.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                            "/CN=127.0.0.1", "-addext", "subjectAltName=IP:127.0.0.1", "-keyout",
                            work.filePath("site.key"), "-out", certificatePath(work)});
  return openssl.waitForFinished(60000) && openssl.exitCode() == 0;
}

}  // namespace

TestSite::TestSite(Transport transport)
    : scheme_(transport == Transport::Https ? QStringLiteral("https") : QStringLiteral("http")) {
  // The site is local; a proxy from the environment must not stand in between.
  for (const char* name : {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY",
                           "all_proxy", "no_proxy", "NO_PROXY"}) {
    // This changes the whole test process and is not undone; the script started below inherits it
    // too.
    qunsetenv(name);
  }
  QStringList arguments{root_.path(), logPath(work_)};
  if (transport == Transport::Https) {
    if (!makeCertificate(work_)) {
      ADD_FAILURE() << "openssl could not make a certificate";
      return;
    }
    arguments << "--tls" << certificatePath(work_) << work_.filePath("site.key");
  }
  port_ = startScript(server_, QStringLiteral("http_server.py"), arguments);
}

TestSite::~TestSite() { stop(); }

std::string TestSite::address(const std::string& path) const { return url().toStdString() + path; }

QString TestSite::url(const QString& path) const {
  return QStringLiteral("%1://127.0.0.1:%2/").arg(scheme_).arg(port_) + path;
}

// The name may contain folders, which are created as needed. Putting the same name again replaces
// the content.
void TestSite::put(const QString& name, const QByteArray& bytes) {
  const QString path = root_.filePath(name);
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write(bytes);
}

QStringList TestSite::requests() const { return logLines(work_); }

void TestSite::stop() { stopProcess(server_); }

void TestSite::trustCertificate() const {
  // Over plain HTTP no certificate is made, so the list is empty and the check below fails.
  const QList<QSslCertificate> certificates = QSslCertificate::fromPath(certificatePath(work_));
  ASSERT_EQ(certificates.size(), 1);
  QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
  configuration.addCaCertificates(certificates);
  // The default holds for the whole process and is copied into new requests, so this must come
  // before they are created.
  QSslConfiguration::setDefaultConfiguration(configuration);
}

TestProxy::TestProxy() {
  port_ = startScript(server_, QStringLiteral("http_proxy.py"), {logPath(work_)});
}

TestProxy::~TestProxy() { stopProcess(server_); }

QString TestProxy::url() const { return QStringLiteral("http://127.0.0.1:%1").arg(port_); }

QStringList TestProxy::requestLines() const { return logLines(work_); }

// A missing file is recorded as a failure and gives empty bytes, so the calling test runs on.
QByteArray fixture(const QString& name) {
  QFile file(QStringLiteral(VORNAXEL_PROMO_TEST_DATA "/") + name);
  if (!file.open(QIODevice::ReadOnly)) {
    ADD_FAILURE() << "missing fixture " << name.toStdString();
    return {};
  }
  return file.readAll();
}

}  // namespace vornaxel::testing
