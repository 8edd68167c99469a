#pragma once

#include <QByteArray>
#include <QObject>
#include <QUrl>
#include <functional>

class QTcpSocket;

namespace vornaxel::promo {

// How a GET ended.
enum class HttpEnd {
  Whole,         // the body arrived whole
  TooLarge,      // declared or sent more than the cap
  Malformed,     // status line, headers or framing that cannot be read one way only
  CutShort,      // the connection ended before the answer did
  NoConnection,  // no connection came about, or it failed before any answer
};

// The head of the final answer to a GET.
struct HttpHead {
  int status = 0;
  QByteArray location;         // as sent, empty when absent
  QByteArray contentEncoding;  // every Content-Encoding value, joined with ", "
};

// One GET over HTTP/1.1 on a connection of its own (Connection: close), https through
// QSslSocket with the usual certificate checks. The answer is read as it arrives and nothing in
// it is trusted: the status line, each header, their number and their total size, interim
// 1xx answers, chunk-size lines and the body are all bounded, so that a site sending without
// end or without progress costs a bounded amount of memory and work. A body counts as whole
// only when it is exactly as long as its Content-Length or ends with its last chunk; an
// unparsable or conflicting framing is a failure. Redirects are not followed: the caller sees
// the head and decides.
class HttpGet : public QObject {
  Q_OBJECT

 public:
  struct Handlers {
    std::function<void()> requestSent;
    // The final answer's head. The body follows only if the handler leaves the request running.
    std::function<void(const HttpHead&)> head;
    std::function<void(const QByteArray&)> body;
    // Called once, last. `detail`: the socket's error text, when there was one.
    std::function<void(HttpEnd end, const QString& detail)> ended;
  };

  explicit HttpGet(Handlers handlers, QObject* parent = nullptr);
  ~HttpGet() override;

  // `maxBody`: a body declared or sent longer than this fails at once; 0 for no cap.
  void start(const QUrl& address, long long maxBody);
  // Closes the connection at once; no handler is called after this.
  void abort();

 private:
  enum class State {
    StatusLine,
    Headers,
    Body,
    ChunkSize,
    ChunkData,
    ChunkDataEnd,
    Trailers,
    Done
  };

  void sendRequest();
  void readSocket();
  void connectionLost();
  bool feed(const char* data, qsizetype size);
  bool takeLine(const char*& data, qsizetype& size, qsizetype limit, bool& complete);
  bool statusLine();
  bool headerLine();
  bool headEnded();
  bool chunkSizeLine();
  bool takeBody(const char*& data, qsizetype& size, long long wanted);
  bool deliverBody();
  bool tooLarge();
  void finish(HttpEnd end, const QString& detail = {});

  Handlers handlers_;
  QTcpSocket* socket_ = nullptr;
  QUrl address_;
  long long maxBody_ = 0;
  State state_ = State::StatusLine;
  QByteArray line_;
  QByteArray pendingBody_;  // of the current read, at most one read step
  HttpHead head_;
  bool interim_ = false;
  int interims_ = 0;
  int headerCount_ = 0;
  long long headBytes_ = 0;
  long long contentLength_ = -1;
  int transferEncodings_ = 0;
  bool chunked_ = false;
  long long bodyLeft_ = 0;  // of the Content-Length or of the current chunk
  long long bodyBytes_ = 0;
  long long wireBytes_ = 0;  // after the head, framing included
  bool answered_ = false;    // some of the answer has arrived
  bool tooLarge_ = false;
  bool done_ = false;
};

}  // namespace vornaxel::promo
