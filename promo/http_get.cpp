#include "promo/http_get.h"

#include <QTcpSocket>
#include <cstring>
#include <utility>

#if QT_CONFIG(ssl)
#include <QSslSocket>
#endif

namespace vornaxel::promo {

namespace {

// What the socket holds and what one read takes: the answer is parsed and handed on in steps
// of this size, so the connection never buffers more.
constexpr qsizetype kReadStep = 64 * 1024;
// The status lines, headers and trailers of one request together, interim answers included.
constexpr long long kMaxHeadBytes = 64 * 1024;
constexpr int kMaxHeaders = 100;
// A server may send a few 100 Continue or 103 Early Hints; more is a server going round.
constexpr int kMaxInterims = 8;
// A chunk-size line with room for modest extensions.
constexpr qsizetype kMaxChunkLine = 1024;
// Chunk framing allowed besides the capped body, so that endless tiny chunks end too. Real
// chunks are kilobytes long; their framing is a few bytes each.
constexpr long long kFramingSlack = 64 * 1024;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (isDigit(c)) {
    return c - '0';
  }
  if (c >= 'a' && c <= 'f') {
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    return c - 'A' + 10;
  }
  return -1;
}

// A Content-Length value: decimal digits, or a list of equal ones as some proxies send;
// -1 when it is anything else.
long long contentLengthOf(const QByteArray& value) {
  long long length = -1;
  for (const QByteArray& item : value.split(',')) {
    const QByteArray digits = item.trimmed();
    if (digits.isEmpty() || digits.size() > 18) {
      return -1;
    }
    long long n = 0;
    for (const char c : digits) {
      if (!isDigit(c)) {
        return -1;
      }
      n = n * 10 + (c - '0');
    }
    if (length >= 0 && n != length) {
      return -1;
    }
    length = n;
  }
  return length;
}

}  // namespace

HttpGet::HttpGet(Handlers handlers, QObject* parent)
    : QObject(parent), handlers_(std::move(handlers)) {}

HttpGet::~HttpGet() { abort(); }

void HttpGet::start(const QUrl& address, long long maxBody) {
  address_ = address;
  maxBody_ = maxBody;
  const bool secure = address.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
#if QT_CONFIG(ssl)
  if (secure) {
    auto* socket = new QSslSocket(this);
    socket_ = socket;
    connect(socket, &QSslSocket::encrypted, this, &HttpGet::sendRequest);
  }
#endif
  if (!socket_) {
    socket_ = new QTcpSocket(this);
    if (!secure) {
      connect(socket_, &QTcpSocket::connected, this, &HttpGet::sendRequest);
    }
  }
  socket_->setReadBufferSize(kReadStep);
  connect(socket_, &QTcpSocket::readyRead, this, &HttpGet::readSocket);
  connect(socket_, &QTcpSocket::disconnected, this, &HttpGet::connectionLost);
  connect(socket_, &QTcpSocket::errorOccurred, this, &HttpGet::connectionLost);
#if QT_CONFIG(ssl)
  if (secure) {
    static_cast<QSslSocket*>(socket_)->connectToHostEncrypted(address.host(),
                                                              quint16(address.port(443)));
    return;
  }
#endif
  if (secure) {
    // No TLS in this Qt: fail as an unreachable host does, from the event loop.
    QMetaObject::invokeMethod(
        this, [this] { finish(HttpEnd::NoConnection, QStringLiteral("no TLS support")); },
        Qt::QueuedConnection);
    return;
  }
  socket_->connectToHost(address.host(), quint16(address.port(80)));
}

void HttpGet::abort() {
  done_ = true;
  if (socket_) {
    socket_->disconnect(this);
    socket_->abort();
  }
}

void HttpGet::sendRequest() {
  QByteArray target = address_.path(QUrl::FullyEncoded).toLatin1();
  if (target.isEmpty()) {
    target = "/";
  }
  if (address_.hasQuery()) {
    target += '?' + address_.query(QUrl::FullyEncoded).toLatin1();
  }
  QByteArray host = address_.host(QUrl::FullyEncoded).toLatin1();
  if (host.contains(':')) {
    host = '[' + host + ']';
  }
  if (address_.port() != -1) {
    host += ':' + QByteArray::number(address_.port());
  }
  socket_->write("GET " + target + " HTTP/1.1\r\nHost: " + host +
                 "\r\n"
                 // Some sites turn away requests that name no client.
                 "User-Agent: Vornaxel\r\n"
                 // The bytes are stored as sent.
                 "Accept-Encoding: identity\r\n"
                 "Connection: close\r\n\r\n");
  if (handlers_.requestSent) {
    handlers_.requestSent();
  }
}

void HttpGet::readSocket() {
  while (!done_) {
    const QByteArray bytes = socket_->read(kReadStep);
    if (bytes.isEmpty()) {
      return;
    }
    answered_ = true;
    if (!feed(bytes.constData(), bytes.size())) {
      finish(tooLarge_ ? HttpEnd::TooLarge : HttpEnd::Malformed);
      return;
    }
    deliverBody();
  }
}

void HttpGet::connectionLost() {
  if (done_) {
    return;
  }
  readSocket();  // what arrived before the end still counts
  if (done_) {
    return;
  }
  const auto error = socket_->error();
  if (!answered_ && error != QAbstractSocket::RemoteHostClosedError &&
      error != QAbstractSocket::UnknownSocketError) {
    finish(HttpEnd::NoConnection, socket_->errorString());
  } else {
    finish(HttpEnd::CutShort);
  }
}

bool HttpGet::feed(const char* data, qsizetype size) {
  while (size > 0 && !done_) {
    const qsizetype before = size;
    bool complete = false;
    switch (state_) {
      case State::StatusLine:
      case State::Headers:
      case State::Trailers:
        if (!takeLine(data, size, kMaxHeadBytes, complete)) {
          return false;
        }
        headBytes_ += before - size;
        if (headBytes_ > kMaxHeadBytes) {
          return false;
        }
        if (complete) {
          const bool ok = state_ == State::StatusLine ? statusLine() : headerLine();
          line_.clear();
          if (!ok) {
            return false;
          }
        }
        break;
      case State::ChunkSize:
        if (!takeLine(data, size, kMaxChunkLine, complete)) {
          return false;
        }
        if (complete) {
          const bool ok = chunkSizeLine();
          line_.clear();
          if (!ok) {
            return false;
          }
        }
        break;
      case State::ChunkDataEnd:
        // Nothing but the line end may follow a chunk's data.
        if (!takeLine(data, size, 2, complete)) {
          return false;
        }
        if (complete) {
          if (!line_.isEmpty()) {
            return false;
          }
          state_ = State::ChunkSize;
        }
        break;
      case State::Body:
      case State::ChunkData:
        if (!takeBody(data, size, bodyLeft_)) {
          return false;
        }
        break;
      case State::Done:
        return true;
    }
    if (state_ != State::StatusLine && state_ != State::Headers) {
      wireBytes_ += before - size;
      if (maxBody_ > 0 && wireBytes_ > 2 * maxBody_ + kFramingSlack) {
        return tooLarge();
      }
    }
  }
  return true;
}

// Moves bytes up to and including a line feed into line_; `complete` once the line feed came,
// with line_ then holding the line without its end. False when the line grows past `limit`.
bool HttpGet::takeLine(const char*& data, qsizetype& size, qsizetype limit, bool& complete) {
  const auto* end = static_cast<const char*>(std::memchr(data, '\n', size_t(size)));
  const qsizetype taken = end ? end - data + 1 : size;
  if (line_.size() + taken > limit) {
    return false;
  }
  line_.append(data, end ? taken - 1 : taken);
  data += taken;
  size -= taken;
  complete = end != nullptr;
  if (complete && line_.endsWith('\r')) {
    line_.chop(1);
  }
  return true;
}

bool HttpGet::statusLine() {
  // "HTTP/1.x NNN reason"
  const QByteArray& line = line_;
  if (line.size() < 12 || !line.startsWith("HTTP/1.") || !isDigit(line[7]) || line[8] != ' ' ||
      !isDigit(line[9]) || !isDigit(line[10]) || !isDigit(line[11]) ||
      (line.size() > 12 && line[12] != ' ')) {
    return false;
  }
  const int status = (line[9] - '0') * 100 + (line[10] - '0') * 10 + (line[11] - '0');
  if (status < 100 || status == 101) {
    return false;  // no upgrade was asked for
  }
  interim_ = status < 200;
  if (interim_ && ++interims_ > kMaxInterims) {
    return false;
  }
  head_ = HttpHead{status, {}, {}};
  headerCount_ = 0;
  contentLength_ = -1;
  transferEncodings_ = 0;
  chunked_ = false;
  state_ = State::Headers;
  return true;
}

bool HttpGet::headerLine() {
  if (line_.isEmpty()) {
    if (state_ == State::Trailers) {
      finish(HttpEnd::Whole);
      return true;
    }
    return headEnded();
  }
  if (++headerCount_ > kMaxHeaders) {
    return false;
  }
  const qsizetype colon = line_.indexOf(':');
  // A folded line (starting with white space) or a name with spaces is refused: the answer
  // could be read two ways.
  if (colon <= 0 || line_[0] == ' ' || line_[0] == '\t' || line_.left(colon).contains(' ') ||
      line_.left(colon).contains('\t')) {
    return false;
  }
  if (interim_ || state_ == State::Trailers) {
    return true;
  }
  const QByteArray name = line_.left(colon).toLower();
  const QByteArray value = line_.mid(colon + 1).trimmed();
  if (name == "content-length") {
    const long long length = contentLengthOf(value);
    if (length < 0 || (contentLength_ >= 0 && length != contentLength_)) {
      return false;
    }
    contentLength_ = length;
  } else if (name == "transfer-encoding") {
    ++transferEncodings_;
    chunked_ = value.compare("chunked", Qt::CaseInsensitive) == 0;
  } else if (name == "content-encoding") {
    head_.contentEncoding += (head_.contentEncoding.isEmpty() ? "" : ", ") + value;
  } else if (name == "location" && head_.location.isEmpty()) {
    head_.location = value;
  }
  return true;
}

bool HttpGet::headEnded() {
  if (interim_) {
    state_ = State::StatusLine;
    return true;
  }
  state_ = State::Done;
  if (handlers_.head) {
    handlers_.head(head_);
  }
  if (done_) {
    return true;  // the caller needs no body
  }
  if (head_.status == 204 || head_.status == 304) {
    finish(HttpEnd::Whole);
    return true;
  }
  if (transferEncodings_ > 0) {
    // Only plain chunking is understood, and a length beside it would make two framings.
    if (transferEncodings_ > 1 || !chunked_ || contentLength_ >= 0) {
      return false;
    }
    state_ = State::ChunkSize;
    return true;
  }
  // A body without a declared end could not be told whole from cut.
  if (contentLength_ < 0) {
    return false;
  }
  if (maxBody_ > 0 && contentLength_ > maxBody_) {
    return tooLarge();
  }
  if (contentLength_ == 0) {
    finish(HttpEnd::Whole);
    return true;
  }
  bodyLeft_ = contentLength_;
  state_ = State::Body;
  return true;
}

bool HttpGet::chunkSizeLine() {
  qsizetype i = 0;
  while (i < line_.size() && line_[i] == '0') {
    ++i;
  }
  const qsizetype zeros = i;
  long long size = 0;
  for (; i < line_.size() && hexValue(line_[i]) >= 0; ++i) {
    if (i - zeros >= 15) {
      return false;  // beyond any cap, and on its way to overflowing
    }
    size = size * 16 + hexValue(line_[i]);
  }
  if (i == 0) {
    return false;
  }
  while (i < line_.size() && (line_[i] == ' ' || line_[i] == '\t')) {
    ++i;
  }
  if (i < line_.size() && line_[i] != ';') {
    return false;
  }
  if (size == 0) {
    state_ = State::Trailers;
    return true;
  }
  if (maxBody_ > 0 && size > maxBody_ - bodyBytes_) {
    return tooLarge();
  }
  bodyLeft_ = size;
  state_ = State::ChunkData;
  return true;
}

bool HttpGet::takeBody(const char*& data, qsizetype& size, long long wanted) {
  const qsizetype n = qsizetype(std::min<long long>(size, wanted));
  bodyBytes_ += n;
  bodyLeft_ -= n;
  if (maxBody_ > 0 && bodyBytes_ > maxBody_) {
    return tooLarge();
  }
  // Handed on once per read, however finely the server cuts its chunks.
  pendingBody_.append(data, n);
  data += n;
  size -= n;
  if (bodyLeft_ > 0) {
    return true;
  }
  if (state_ == State::Body) {
    finish(HttpEnd::Whole);
  } else {
    state_ = State::ChunkDataEnd;
  }
  return true;
}

bool HttpGet::deliverBody() {
  if (pendingBody_.isEmpty() || done_) {
    return !done_;
  }
  const QByteArray bytes = std::exchange(pendingBody_, QByteArray());
  if (handlers_.body) {
    handlers_.body(bytes);
  }
  return !done_;
}

bool HttpGet::tooLarge() {
  tooLarge_ = true;
  return false;
}

void HttpGet::finish(HttpEnd end, const QString& detail) {
  if (done_ || (end == HttpEnd::Whole && !deliverBody())) {
    return;
  }
  abort();
  if (handlers_.ended) {
    handlers_.ended(end, detail);
  }
}

}  // namespace vornaxel::promo
