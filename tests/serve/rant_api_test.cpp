/*
 * Starts a real server for each test and asks it over a socket, so routing, headers and the API
 * are checked together. A request goes from ask() through HttpServer to RantApi, which takes its
 * styles from the shelf and its pictures from a drawing function; server and API count into the
 * same metrics. Expected rants are composed in the test from the built-in styles with fillStyle,
 * so most edits to a style need no change here. Tests that name the classic style directly do
 * depend on its questions.
 */
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include "http_client.h"
#include "rant/builtin_styles.h"
#include "rant/style_engine.h"
#include "rant/style_shelf.h"
#include "serve/http_server.h"
#include "serve/rant_api.h"
#include "serve/serve_metrics.h"

using namespace vornaxel;
using namespace vornaxel::serve;
using namespace vornaxel::test;

namespace {

// A body that is not JSON gives a null document, whose object and array are empty, so the caller's
// checks fail on missing values and nothing throws.
QJsonDocument jsonOf(const HttpAnswer& answer) {
  return QJsonDocument::fromJson(QByteArray::fromStdString(answer.body));
}

class RantApiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Port 0 lets the system pick a free port, so a run does not collide with another server. The
    // chosen port comes back in the variant and must be stored before a test can ask anything.
    const auto bound = server.listen("127.0.0.1", 0);
    ASSERT_TRUE(std::holds_alternative<std::uint16_t>(bound));
    port = std::get<std::uint16_t>(bound);
    server.start();
  }

  HttpAnswer ask(const std::string& request) { return roundTrip(port, request); }

  ServeMetrics metrics;
  std::shared_ptr<const StyleShelf> shelf =
      std::make_shared<const StyleShelf>(readStyleShelf(QString()));
  // Stands in for the card: the same text and title give the same bytes.
  RantApi api{[this] { return shelf; },
              [](const QString& text, const QString& styleName) {
                // The bytes open with the style's name and the rant, which lets a test read from a
                // picture what it was asked to show.
                return (styleName + QLatin1Char('|') + text).toUtf8();
              },
              &metrics};
  // Must stay declared after metrics, shelf and api. Members are destroyed in reverse order, so
  // the server goes first, while what its handler uses still exists.
  HttpServer server{
      [this](const ApiRequest& request) { return api.answer(request); }, {}, &metrics};
  std::uint16_t port = 0;
};

TEST_F(RantApiTest, ListsTheStylesInTheChoosersOrderAndDescribesEach) {
  const HttpAnswer list = ask(get("/api/styles"));
  ASSERT_EQ(list.status, 200);
  EXPECT_NE(list.head.find("Content-Type: application/json; charset=utf-8"), std::string::npos);
  const QJsonArray styles = jsonOf(list).array();
  // Has to end the test on a mismatch, since the loop indexes both lists with the same i.
  ASSERT_EQ(styles.size(), builtinStyles().size());
  for (qsizetype i = 0; i < styles.size(); ++i) {
    EXPECT_EQ(styles[i][QStringLiteral("id")].toString(), builtinStyles()[i].id);
    EXPECT_EQ(styles[i][QStringLiteral("name")].toString(), builtinStyles()[i].name);
  }

  const QJsonObject classic = jsonOf(ask(get("/api/styles/classic"))).object();
  EXPECT_EQ(classic[QStringLiteral("gender")][QStringLiteral("label")].toString(),
            classicStyle().gender->label);
  EXPECT_EQ(classic[QStringLiteral("gender")][QStringLiteral("choices")].toArray().size(), 2);
  const QJsonArray questions = classic[QStringLiteral("questions")].toArray();
  ASSERT_EQ(questions.size(), classicStyle().questions.size());
  EXPECT_EQ(questions[0][QStringLiteral("key")].toString(), QStringLiteral("profession"));
  EXPECT_EQ(classic[QStringLiteral("limits")][QStringLiteral("answer_characters")].toInt(), 21845);
  // Ids are compared without case, as the window compares them.
  EXPECT_EQ(ask(get("/api/styles/Classic")).status, 200);
}

// The rant of every built-in style is the one the window and the command line compose from the
// same answers, asked by JSON, by URL and as plain text.
TEST_F(RantApiTest, EveryStylesRantIsTheOneTheProgramComposes) {
  for (const RantStyle& style : builtinStyles()) {
    StyleAnswers answers;
    QJsonObject byKey;
    std::string query;
    for (const StyleQuestion& question : style.questions) {
      // The answer holds a blank, Chinese and the signs + & = on purpose. In a query these have a
      // meaning of their own: unescaped, the & would begin a new parameter and the + could be read
      // as a blank. Percent-encoding turns them into %2B, %26 and %3D, and the server must undo
      // that.
      const QString answer = question.key + QStringLiteral(" 的答案+&=");
      answers.byKey.insert(question.key, answer);
      byKey.insert(question.key, answer);
      query += (query.empty() ? "?" : "&") + question.key.toStdString() + "=" +
               QUrl::toPercentEncoding(answer).toStdString();
    }
    std::string gender;
    if (style.gender) {
      // Takes the last choice, so that where there are several, an API that ignored the gender and
      // used the first would be noticed. fillStyle is given the index and the API the label, so
      // both must name the same choice.
      answers.genderChoice = style.gender->choices.size() - 1;
      gender = style.gender->choices.constLast().label.toStdString();
      // Joined with &, which relies on the loop above having opened the query with ?: a style with
      // a gender must have a question too.
      query += "&gender=" + QUrl::toPercentEncoding(QString::fromStdString(gender)).toStdString();
    }
    const QStringList lines = fillStyle(style, answers);
    QString text;
    // Each line ends with a line break, the last one included; the text field and the plain answer
    // are compared with exactly this form.
    for (const QString& line : lines) text += line + QLatin1Char('\n');
    QJsonObject body{{QStringLiteral("answers"), byKey}};
    if (style.gender) body.insert(QStringLiteral("gender"), QString::fromStdString(gender));
    const std::string json = QJsonDocument(body).toJson().toStdString();
    const std::string route = "/api/styles/" + style.id.toStdString() + "/rant";

    const HttpAnswer posted = ask(post(route, json));
    ASSERT_EQ(posted.status, 200) << style.id.toStdString() << posted.body;
    const QJsonObject composed = jsonOf(posted).object();
    EXPECT_EQ(composed[QStringLiteral("style")].toString(), style.id);
    EXPECT_EQ(composed[QStringLiteral("lines")].toVariant().toStringList(), lines);
    EXPECT_EQ(composed[QStringLiteral("text")].toString(), text);

    const HttpAnswer got = ask(get(route + query));
    // Compares the whole object, so the answer to the URL may not differ from the posted one in
    // any field.
    EXPECT_EQ(jsonOf(got).object(), composed) << style.id.toStdString();
    const HttpAnswer plain = ask(post(route, json, "Accept: text/plain\r\n"));
    EXPECT_EQ(plain.body, text.toStdString()) << style.id.toStdString();
    EXPECT_NE(plain.head.find("Content-Type: text/plain; charset=utf-8"), std::string::npos);
  }
}

// A picture is drawn on a worker and tagged by what it shows: asked again with its tag, it is
// not drawn again.
TEST_F(RantApiTest, PicturesAreTaggedByWhatTheyShow) {
  const std::string picture = "/api/styles/classic/rant.png";
  const HttpAnswer drawn = ask(get(picture + "?profession=IT"));
  ASSERT_EQ(drawn.status, 200);
  EXPECT_NE(drawn.head.find("Content-Type: image/png"), std::string::npos);
  EXPECT_NE(drawn.head.find("Cache-Control: public"), std::string::npos);
  // A search with rfind from position 0 can match only at the very start, so this checks a prefix:
  // the style's name, the bar, then a rant that opens with the given profession.
  EXPECT_EQ(drawn.body.rfind(classicStyle().name.toStdString() + "|IT的人", 0), 0u);
  const std::size_t at = drawn.head.find("ETag: ");
  ASSERT_NE(at, std::string::npos);
  // The name ETag with its colon and blank is six characters. The value runs from there to the
  // line break and is sent back exactly as it came.
  const std::string tag = drawn.head.substr(at + 6, drawn.head.find("\r\n", at) - at - 6);

  EXPECT_EQ(ask(post(picture, R"({"answers": {"profession": "IT"}})")).body, drawn.body);
  const HttpAnswer again = ask(get(picture + "?profession=IT", "If-None-Match: " + tag + "\r\n"));
  EXPECT_EQ(again.status, 304);
  EXPECT_TRUE(again.body.empty());
  // Another profession makes another picture, so the old tag must not match: the answer is a full
  // 200 under a different tag.
  const HttpAnswer other = ask(get(picture + "?profession=PM", "If-None-Match: " + tag + "\r\n"));
  EXPECT_EQ(other.status, 200);
  EXPECT_EQ(other.head.find(tag), std::string::npos);
  EXPECT_EQ(ask(get(picture + "?pay=1")).status, 400);
}

TEST_F(RantApiTest, RefusalsSayWhatAndNameTheField) {
  const std::string rant = "/api/styles/classic/rant";
  // The limit on an answer is 21845 characters, so 21846 is the first length refused with 400 and
  // the field's name. With 70000 the body as a whole is too large, and the answer is 413 with no
  // field. In the raw strings \n is JSON's own escape, so hobby holds a line break only once the
  // JSON is decoded.
  const struct {
    std::string request;
    int status;
    const char* field;  // null: none named
  } cases[] = {
      {get("/api/styles/nope"), 404, nullptr},
      {get("/api/styles/nope/rant"), 404, nullptr},
      {get("/nowhere"), 404, nullptr},
      {get("/api/styles/classic/other"), 404, nullptr},
      {post(rant, R"({"answers": {"pay": "x"}})"), 400, "pay"},
      {post(rant, R"({"answers": {"since": 3}})"), 400, "since"},
      {post(rant, R"({"gender": "猫"})"), 400, "gender"},
      {post("/api/styles/exam/rant", R"({"gender": "男"})"), 400, "gender"},
      {post(rant, R"({"answers": {"hobby": "a\nb"}})"), 400, "hobby"},
      {post(rant, std::string(R"({"answers": {"hobby": ")") + std::string(21846, 'x') + "\"}}"),
       400, "hobby"},
      {post(rant, std::string(R"({"answers": {"hobby": ")") + std::string(70000, 'x') + "\"}}"),
       413, nullptr},
      {post(rant, "[1, 2]"), 400, nullptr},
      {post(rant, "{\"answers\": {\"hobby\": \"\xff\"}}"), 400, nullptr},
      {get(rant + "?hobby=%FF"), 400, "hobby"},
      {get(rant + "?hobby=a&hobby=b"), 400, "hobby"},
      {"DELETE /api/styles HTTP/1.1\r\nHost: test\r\n\r\n", 405, nullptr},
      {"PUT /api/styles/classic/rant HTTP/1.1\r\nHost: test\r\nContent-Length: 0\r\n\r\n", 405,
       nullptr},
  };
  for (const auto& c : cases) {
    const HttpAnswer answer = ask(c.request);
    // Cuts the request for the failure message, since some rows carry tens of thousands of
    // characters.
    const std::string shown = c.request.substr(0, 60);
    EXPECT_EQ(answer.status, c.status) << shown;
    // For an oversized body only the status is checked, not the form of the refusal.
    if (c.status == 413) continue;
    const QJsonObject refusal = jsonOf(answer).object();
    EXPECT_FALSE(refusal[QStringLiteral("error")].toString().isEmpty()) << shown;
    if (c.field != nullptr) {
      EXPECT_EQ(refusal[QStringLiteral("field")].toString(), QString::fromUtf8(c.field)) << shown;
    } else {
      // A refusal that concerns no single field must leave the key out altogether, not send it
      // empty.
      EXPECT_FALSE(refusal.contains(QStringLiteral("field"))) << shown;
    }
    if (c.status == 405) {
      // The line break in front makes sure that Allow is the whole name of a header and not the
      // end of a longer one.
      EXPECT_NE(answer.head.find("\r\nAllow: "), std::string::npos) << shown;
    }
  }
  const HttpAnswer health = ask(get("/healthz"));
  EXPECT_EQ(health.status, 200);
  EXPECT_EQ(health.body, "ok\n");
}

// What was made is counted: a rant as text or JSON, a picture drawn, not one a cache already
// holds; the styles loaded; and every request by its route, never by what it asked.
TEST_F(RantApiTest, MetricsCountWhatWasMade) {
  const std::string picture = "/api/styles/classic/rant.png?profession=IT";
  ask(get("/api/styles/classic/rant?profession=IT"));
  ask(post("/api/styles/classic/rant", R"({"answers": {"profession": "IT"}})"));
  const std::size_t tagAt = ask(get(picture)).head.find("ETag: ") + 6;
  // The inner request fetches the picture a second time and supplies the tag, cut at the place
  // found in the first answer. The length 34 must cover the whole value: with a shorter or longer
  // piece the tag would not match, and the picture would be drawn a third time instead of answered
  // with 304.
  ask(get(picture, "If-None-Match: " + ask(get(picture)).head.substr(tagAt, 34) + "\r\n"));

  const HttpAnswer counted = ask(get("/metrics"));
  EXPECT_EQ(counted.status, 200);
  EXPECT_NE(counted.head.find("Content-Type: text/plain; version=0.0.4"), std::string::npos);
  const auto has = [&](const std::string& line) {
    // The line break after the number keeps a count of 2 from matching 2 at the front of 20.
    EXPECT_NE(counted.body.find(line + "\n"), std::string::npos) << line << "\n" << counted.body;
  };
  has("vornaxel_rants_total 2");
  // The picture was asked for three times: two requests drew it and the third, with the tag, got
  // 304. So two pictures are counted here, while the duration count of the route below is 3.
  has("vornaxel_pictures_total 2");
  has("vornaxel_styles_loaded " + std::to_string(shelf->styles.size()));
  has(R"(vornaxel_http_requests_total{route="/api/styles/{id}/rant",status="200"} 2)");
  has(R"(vornaxel_http_requests_total{route="/api/styles/{id}/rant.png",status="304"} 1)");
  has(R"(vornaxel_http_request_duration_seconds_count{route="/api/styles/{id}/rant.png"} 3)");
  // The profession given in the requests must not appear anywhere in the output, so no metric name
  // or help text may contain these two capitals either.
  EXPECT_EQ(counted.body.find("IT"), std::string::npos);
  EXPECT_EQ(ask(post("/metrics", "{}")).status, 405);
}

}  // namespace
