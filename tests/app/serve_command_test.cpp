/*
 * Runs the program as a server in a child process and talks to it over HTTP on the loopback
 * address. Each test gets a fresh server and an empty style folder: SetUp starts the process and
 * learns the port from its first output line, and TearDown ends it if it still runs. Two tests
 * hold the answers against what separate --print and --image runs write; the others cover a style
 * added while serving, the shutdown on SIGTERM, and command lines that are refused.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QUrl>
#include <thread>

#include "../serve/http_client.h"
#include "image_compare.h"
#include "program_run.h"
#include "rant/builtin_styles.h"

using namespace vornaxel;
using namespace vornaxel::test;
using namespace std::chrono_literals;

namespace {

// `vornaxel --serve` as a service manager runs it: a process of its own, no display.
class ServeCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system pick a free port, so the tests never depend on a fixed one.
    startProgram(server,
                 {QStringLiteral("--serve"), QStringLiteral("127.0.0.1:0"),
                  QStringLiteral("--styles"), styles.path()},
                 {}, "no-such-platform");
    ASSERT_TRUE(server.waitForReadyRead(10'000));
    const QString line = QString::fromUtf8(server.readLine()).trimmed();
    const QString prefix = QStringLiteral("vornaxel: serving on http://127.0.0.1:");
    ASSERT_TRUE(line.startsWith(prefix)) << line.toStdString();
    // The number lies between the prefix and one closing character: a rest of "40123/" is chopped
    // to "40123". Text that is no number converts to 0, which the next check catches.
    port = static_cast<std::uint16_t>(line.sliced(prefix.size()).chopped(1).toUInt());
    ASSERT_NE(port, 0);
  }

  // Also runs when SetUp or a test stopped at a failed assertion. The SIGTERM test has normally
  // ended the process already, hence the look at its state.
  void TearDown() override {
    if (server.state() != QProcess::NotRunning) {
      server.kill();
      server.waitForFinished();
    }
  }

  // Declared before the server, so the folder is removed only after the process object is gone.
  QTemporaryDir styles;
  QProcess server;
  std::uint16_t port = 0;
};

// The service composes exactly what --print writes, for every built-in style.
TEST_F(ServeCommand, TextRantsAreThoseOfPrint) {
  for (const RantStyle& style : builtinStyles()) {
    QStringList print{QStringLiteral("--print"), QStringLiteral("--style"), style.id};
    std::string query;
    for (const StyleQuestion& question : style.questions) {
      // Every answer contains its own key, so mixed-up answers would show in the text; the space
      // and the Chinese character also need percent-encoding in the query.
      const QString answer = question.key + QStringLiteral(" 答");
      print << QStringLiteral("--answer") << question.key + QLatin1Char('=') + answer;
      query += (query.empty() ? "?" : "&") + question.key.toStdString() + "=" +
               QUrl::toPercentEncoding(answer).toStdString();
    }
    if (style.gender) {
      const QString label = style.gender->choices.constLast().label;
      print << QStringLiteral("--gender") << label;
      query += "&gender=" + QUrl::toPercentEncoding(label).toStdString();
    }
    const Outcome printed = runProgram(print);
    ASSERT_EQ(printed.exitCode, 0) << printed.err.toStdString();
    // Asking for plain text gives a body that can be compared byte for byte with standard output.
    const HttpAnswer served = roundTrip(
        port,
        get("/api/styles/" + style.id.toStdString() + "/rant" + query, "Accept: text/plain\r\n"));
    EXPECT_EQ(served.status, 200) << style.id.toStdString();
    EXPECT_EQ(served.body, printed.out.toStdString()) << style.id.toStdString();
  }
}

// The picture is the one --image draws from the same answers.
TEST_F(ServeCommand, PicturesAreThoseOfImage) {
  // "-" sends the PNG to standard output. Unlike the text modes, drawing gets a Qt platform that
  // exists, "offscreen".
  const Outcome drawn =
      runProgram({QStringLiteral("--image"), QStringLiteral("-"), QStringLiteral("--gender"),
                  QStringLiteral("女"), QStringLiteral("--profession"), QStringLiteral("程序员")},
                 {}, "offscreen");
  ASSERT_EQ(drawn.exitCode, 0) << drawn.err.toStdString();
  const std::string query =
      "?gender=" + QUrl::toPercentEncoding(QStringLiteral("女")).toStdString() +
      "&profession=" + QUrl::toPercentEncoding(QStringLiteral("程序员")).toStdString();
  const HttpAnswer served = roundTrip(port, get("/api/styles/classic/rant.png" + query));
  ASSERT_EQ(served.status, 200);
  const QImage expected = QImage::fromData(drawn.out, "PNG");
  const QImage actual = QImage::fromData(QByteArray::fromStdString(served.body), "PNG");
  // A body that is no PNG decodes to a null image, with no pixels to compare.
  ASSERT_FALSE(actual.isNull());
  // Drawn by the same code in two processes: anti-aliased text may round a unit apart.
  EXPECT_TRUE(imagesNearlyEqual(actual, expected, 2, actual.width() * actual.height() / 100));
}

// A style file saved into the folder is served without a restart.
TEST_F(ServeCommand, FollowsTheStyleFolder) {
  QFile file(styles.filePath(QStringLiteral("周一.toml")));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "name = \"周一体\"\nlines = [\"{day}又是周一\"]\n[[questions]]\nkey = \"day\"\n"
      "label = \"今天\"\n");
  // Closing flushes the buffered bytes, so the whole file is on disk before the polling starts.
  file.close();
  // The address uses the file's base name, 周一, while the name expected in the JSON, 周一体, comes
  // from inside the file.
  const std::string target =
      "/api/styles/" + QUrl::toPercentEncoding(QStringLiteral("周一")).toStdString();
  HttpAnswer answer;
  // The server notices the new file in its own time: up to 100 tries with 50 ms before each, so at
  // least 5 seconds before giving up.
  for (int i = 0; i < 100 && answer.status != 200; ++i) {
    std::this_thread::sleep_for(50ms);
    answer = roundTrip(port, get(target));
  }
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(QJsonDocument::fromJson(QByteArray::fromStdString(answer.body))
                .object()[QStringLiteral("name")]
                .toString(),
            QStringLiteral("周一体"));
}

// SIGTERM: no new connections, the request on its way answered, then exit 0.
TEST_F(ServeCommand, SigtermLetsTheRequestInFlightFinish) {
  RawConnection busy(port);
  // The request stops in the middle of its Host header, so the server cannot answer it yet.
  busy.send("GET /healthz HTTP/1.1\r\nHost: te");
  // The first pause lets the server take in the partial request, the second lets it act on the
  // signal before the rest arrives.
  std::this_thread::sleep_for(200ms);
  server.terminate();
  std::this_thread::sleep_for(200ms);
  busy.send("st\r\n\r\n");
  const HttpAnswer answer = busy.receive();
  EXPECT_EQ(answer.status, 200);
  EXPECT_EQ(answer.body, "ok\n");
  ASSERT_TRUE(server.waitForFinished(15'000));
  // An exit code means something only after a normal exit, not when a signal killed the process.
  EXPECT_EQ(server.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(server.exitCode(), 0);
  EXPECT_ANY_THROW(RawConnection late(port));
}

// A port that cannot be bound, here the one the fixture's server holds, ends with exit code 1; a
// command line that is wrong in itself ends with 2.
TEST_F(ServeCommand, APortInUseOrABadAddressIsRefused) {
  const QString taken = QStringLiteral("127.0.0.1:%1").arg(port);
  expectOneLineRefusal(runProgram({QStringLiteral("--serve"), taken}), 1, "port in use");
  expectOneLineRefusal(runProgram({QStringLiteral("--serve"), QStringLiteral("localhost:80")}), 2,
                       "bad address");
  expectOneLineRefusal(
      runProgram({QStringLiteral("--serve"), QStringLiteral("8080"), QStringLiteral("--print")}), 2,
      "other options");
}

}  // namespace
