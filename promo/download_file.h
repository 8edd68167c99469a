#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <functional>
#include <memory>

#include "promo/download.h"
#include "promo/unanswered_hosts.h"

class QNetworkAccessManager;
class QNetworkReply;
class QTemporaryFile;

namespace vornaxel::promo {

struct AnswerHead;

// Fetches an http or https address into a local file through Qt's network access (proxies,
// TLS, HTTP/2 and HSTS as Qt gives them; see promo/network_access), driven by the event loop
// of the thread it lives on: start() returns at once and finished() reports the end. Redirects
// are followed by Qt, at most 10, only to http or https and never from https to http. A
// success is a plain 2xx final answer whose body arrived exactly as long as its Content-Length
// (promo/answer_head), within the limits, was written without a fault and passed the
// acceptance check; only then does the body replace the target. The body is read as it
// arrives through a small buffer, so an answer past the cap is given up the moment it shows.
// Anything else, including destroying the object while it runs, leaves an existing target
// untouched and no temporary file behind. Each download stages its body under a name of its
// own beside the target, so that downloads into one folder never share a temporary file. The
// end reports why a download failed, and every download is logged under vornaxel.promo.
//
// `hosts`, when given, is where the downloads of one Downloads remember a host that ran into a
// time limit, to skip it for DownloadLimits::unansweredHostPauseMs. `network`, when given, is
// the session shared with other downloads on this thread; otherwise the download has its own.
class FileDownload : public QObject {
  Q_OBJECT

 public:
  explicit FileDownload(std::shared_ptr<UnansweredHosts> hosts = {},
                        std::shared_ptr<QNetworkAccessManager> network = {},
                        QObject* parent = nullptr);
  ~FileDownload() override;

  // finished() always follows, never from inside start(). One download per object at a time.
  void start(const QString& address, const QString& localFile, const DownloadLimits& limits,
             AcceptBody accept = {});
  bool running() const { return running_; }

 signals:
  void finished(const vornaxel::promo::DownloadResult& result);

 private:
  void ask(const QUrl& address);
  void redirected(const QUrl& target);
  void headArrived();
  void bodyArrived();
  void answerEnded();
  DownloadResult failureOfReply() const;
  void timeOut(const char* limit, long limitMs);
  void fail(DownloadFailure reason, const QString& detail = {});
  void failSoon(DownloadFailure reason, const QString& detail = {});
  void end(const DownloadResult& result);
  enum class Abort { Now, AfterThisSignal };
  void dropRequest(Abort when = Abort::AfterThisSignal);
  DownloadResult storeBody();

  std::shared_ptr<UnansweredHosts> hosts_;
  std::shared_ptr<QNetworkAccessManager> network_;
  QPointer<QNetworkReply> reply_;
  std::unique_ptr<QTemporaryFile> body_;
  QString target_;
  QString address_;  // as given, for the log
  QUrl current_;
  int status_ = 0;
  bool headChecked_ = false;
  long long bodyBytes_ = 0;      // what the head declared
  long long receivedBytes_ = 0;  // what has been read of it
  DownloadLimits limits_{0, 0};
  AcceptBody accept_;
  QTimer connectTimer_;
  QTimer totalTimer_;
  bool running_ = false;
};

}  // namespace vornaxel::promo
