#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "promo/download.h"
#include "promo/http_get.h"
#include "promo/unanswered_hosts.h"

class QTemporaryFile;

namespace vornaxel::promo {

// Fetches an http or https address (redirects, at most 10, only to http or https, each checked
// before it is followed) into a local file, driven by the event loop of the thread it lives
// on: start() returns at once and finished() reports the end. A success is a plain 2xx final
// answer (not 206, no Content-Encoding but identity) whose body arrived whole by its declared
// length or its last chunk (promo/http_get), within the limits, was written without a fault and
// passed the acceptance check; only then does the body replace the target. Anything else,
// including destroying the object while it runs, leaves an existing target untouched and no
// temporary file behind. Each download stages its body under a name of its own beside the
// target, so that downloads into one folder never share a temporary file. The end reports why
// a download failed, and every download is logged under vornaxel.promo.
//
// `hosts`, when given, is where the downloads of one Downloads remember a host that ran into a
// time limit, to skip it for DownloadLimits::unansweredHostPauseMs.
class FileDownload : public QObject {
  Q_OBJECT

 public:
  explicit FileDownload(std::shared_ptr<UnansweredHosts> hosts = {}, QObject* parent = nullptr);
  ~FileDownload() override;

  // finished() always follows, never from inside start(). One download per object at a time.
  void start(const QString& address, const QString& localFile, const DownloadLimits& limits,
             AcceptBody accept = {});
  bool running() const { return running_; }

 signals:
  void finished(const vornaxel::promo::DownloadResult& result);

 private:
  void ask(const QUrl& address);
  void headArrived(const HttpHead& head);
  void bodyArrived(const QByteArray& bytes);
  void answerEnded(HttpEnd end, const QString& detail);
  void followRedirect(const QUrl& target);
  void timeOut(const char* limit, long limitMs);
  void fail(DownloadFailure reason, const QString& detail = {});
  void failSoon(DownloadFailure reason, const QString& detail = {});
  void end(const DownloadResult& result);
  void dropRequest();
  DownloadResult storeBody();

  std::shared_ptr<UnansweredHosts> hosts_;
  QPointer<HttpGet> request_;
  std::unique_ptr<QTemporaryFile> body_;
  QString target_;
  QString address_;  // as given, for the log
  QUrl current_;
  int status_ = 0;
  DownloadLimits limits_{0, 0};
  AcceptBody accept_;
  QTimer connectTimer_;
  QTimer totalTimer_;
  int redirects_ = 0;
  bool running_ = false;
};

}  // namespace vornaxel::promo
