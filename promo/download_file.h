#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>
#include <string>

#include "promo/download.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace vornaxel {
class CheckedSaveFile;
}

namespace vornaxel::promo {

// Fetches an http or https address (redirects, at most 10, only to http or https, each checked
// before it is followed) into a local file, driven by the event loop of the thread it lives
// on: start() returns at once and finished() reports the end. A success is a 2xx final answer
// whose body arrived whole, within the limits, was written without a fault and passed the
// acceptance check; only then does the body replace the target. Anything else, including
// destroying the object while it runs, leaves an existing target untouched and no temporary
// file behind.
class FileDownload : public QObject {
  Q_OBJECT

 public:
  FileDownload(QNetworkAccessManager& network, QObject* parent = nullptr);
  ~FileDownload() override;

  // `address` is GBK text as the settings file holds it; `localFile` a local 8-bit path.
  // finished() always follows, never from inside start(). One download per object at a time.
  void start(const std::string& address, const std::string& localFile, const DownloadLimits& limits,
             AcceptBody accept = {});
  bool running() const { return running_; }

 signals:
  void finished(bool ok);

 private:
  void ask(const QUrl& address);
  void readBody();
  void checkHeaders();
  void followRedirect(const QUrl& target);
  void timeOut();
  void replyFinished();
  void end(bool ok);
  void dropReply();
  bool storeBody();

  QNetworkAccessManager& network_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<CheckedSaveFile> body_;
  QString target_;
  QUrl current_;
  DownloadLimits limits_{0, 0};
  AcceptBody accept_;
  QTimer connectTimer_;
  QTimer totalTimer_;
  int redirects_ = 0;
  long long received_ = 0;
  bool running_ = false;
};

}  // namespace vornaxel::promo
