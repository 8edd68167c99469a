/*
 * Runs the HTTP service around the Qt event loop: the loop follows the style folder and waits for
 * the quit, while requests are answered from the latest shelf and a shared card painter. Setup
 * goes from address to styles to server, and a bad address or failed listen returns before
 * anything is served. The server's callbacks refer to locals of runServe, so it must be stopped
 * before they go.
 */
#include "app/serve_mode.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>
#include <mutex>

#include "app/rant_card_png.h"
#include "app/style_watch.h"
#include "common/data_folder.h"
#include "serve/http_server.h"
#include "serve/listen_address.h"
#include "serve/rant_api.h"
#include "serve/serve_metrics.h"

namespace vornaxel {

namespace {

// Flushed at once, so that a reader on a pipe sees the line while the service keeps running.
void say(std::FILE* stream, const QString& line) {
  const QByteArray bytes = (line + QLatin1Char('\n')).toLocal8Bit();
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
  std::fflush(stream);
}

// The styles as last read, for the serving thread: each request composes from one whole shelf.
class ShelfHolder {
 public:
  void set(const StyleShelf& shelf) {
    // Copied before the lock is taken, so readers wait only for the pointer swap.
    auto copy = std::make_shared<const StyleShelf>(shelf);
    const std::lock_guard lock(mutex_);
    shelf_ = std::move(copy);
  }
  // The returned pointer keeps its shelf alive for the whole request, even if set() replaces it
  // meanwhile.
  std::shared_ptr<const StyleShelf> get() const {
    const std::lock_guard lock(mutex_);
    return shelf_;
  }

 private:
  mutable std::mutex mutex_;
  std::shared_ptr<const StyleShelf> shelf_;
};

}  // namespace

int runServe(QCoreApplication& app, const QString& address, const QString& stylesFolder,
             double ratePerAddress) {
  const auto parsed = serve::parseListenAddress(address);
  if (const QString* problem = std::get_if<QString>(&parsed)) {
    say(stderr, QStringLiteral("vornaxel: %1").arg(*problem));
    return 2;
  }
  serve::ListenAddress listen = std::get<serve::ListenAddress>(parsed);

  StyleFolderWatch styles;
  ShelfHolder shelf;
  QObject::connect(&styles, &StyleFolderWatch::shelfChanged, &app,
                   [&] { shelf.set(styles.shelf()); });
  styles.watch(stylesFolder.isEmpty() ? styleFolder() : stylesFolder);
  // Fills the holder directly, so the first request finds a shelf without waiting for a change
  // signal.
  shelf.set(styles.shelf());

  const RantCardPainter cards;
  serve::ServeMetrics metrics;
  const serve::RantApi api([&shelf] { return shelf.get(); },
                           [&cards](const QString& text, const QString& styleName) {
                             return cards.png(text, styleName);
                           },
                           &metrics);
  serve::ServerLimits limits;
  limits.ratePerAddress = ratePerAddress;
  serve::HttpServer server([&api](const serve::ApiRequest& request) { return api.answer(request); },
                           limits, &metrics);
  const auto bound = server.listen(listen.host.toStdString(), listen.port);
  if (const std::string* why = std::get_if<std::string>(&bound)) {
    say(stderr, QCoreApplication::translate("vornaxel::Serve", "vornaxel: cannot listen on %1: %2")
                    .arg(serve::hostAndPort(listen), QString::fromStdString(*why)));
    return 1;
  }
  // The port listen() reports replaces the one asked for, so the line printed below names the
  // bound one.
  listen.port = std::get<std::uint16_t>(bound);
  // Queued, so quit runs in the application's own thread, and a signal that comes before exec()
  // still ends the loop once it starts.
  server.onTerminationSignal(
      [&app] { QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection); });
  server.start();
  say(stdout, QCoreApplication::translate("vornaxel::Serve", "vornaxel: serving on http://%1/")
                  .arg(serve::hostAndPort(listen)));
  app.exec();
  server.stop();
  return 0;
}

}  // namespace vornaxel
