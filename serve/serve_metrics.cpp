/*
 * Counts requests, rants and pictures under one mutex and renders the totals as Prometheus text.
 * countRequest() enters a request twice: by route and status, and by route alone for its latency.
 * text() holds the same lock throughout, so the figures of one answer belong to one moment.
 */
#include "serve/serve_metrics.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>
#include <string_view>

namespace vornaxel::serve {

namespace {

// The shortest text that reads back as the same number, whatever the locale.
std::string number(double value) {
  // The shortest form of a double takes at most 24 characters, so the conversion always fits.
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), written.ptr};
}

}  // namespace

void ServeMetrics::countRequest(const std::string& route, int status, double seconds) {
  // The first bound not below the time, since a bucket includes its bound: 0.003 s and 0.005 s
  // both give index 3, while 3 s gives 12, past the last.
  const auto bucket = static_cast<std::size_t>(
      std::lower_bound(kBuckets.begin(), kBuckets.end(), seconds) - kBuckets.begin());
  const std::lock_guard lock(mutex_);
  ++requests_[{route, status}];
  Latency& latency = latency_[route];
  // A time above the last bound is held by count alone, which text() writes as +Inf.
  if (bucket < kBuckets.size()) ++latency.buckets[bucket];
  ++latency.count;
  latency.sum += seconds;
}

void ServeMetrics::countRant() {
  const std::lock_guard lock(mutex_);
  ++rants_;
}

void ServeMetrics::countPicture() {
  const std::lock_guard lock(mutex_);
  ++pictures_;
}

std::string ServeMetrics::text(std::size_t stylesLoaded) const {
  const std::lock_guard lock(mutex_);
  std::string out;
  // Parts may view temporary strings: these live until the whole call has ended, by when they are
  // copied.
  const auto line = [&out](std::initializer_list<std::string_view> parts) {
    for (const std::string_view part : parts) out += part;
    out += '\n';
  };
  const auto counter = [&](const char* name, const char* help, const char* type) {
    line({"# HELP ", name, " ", help});
    line({"# TYPE ", name, " ", type});
  };
  counter("vornaxel_http_requests_total", "Requests answered, by route pattern and status.",
          "counter");
  for (const auto& [key, count] : requests_) {
    line({"vornaxel_http_requests_total{route=\"", key.first, "\",status=\"",
          std::to_string(key.second), "\"} ", std::to_string(count)});
  }
  // Views a whole literal, so data() is null-terminated as counter() needs.
  const std::string_view duration = "vornaxel_http_request_duration_seconds";
  counter(duration.data(), "From a request read to its answer made.", "histogram");
  for (const auto& [route, latency] : latency_) {
    std::uint64_t cumulative = 0;
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
      // Prometheus buckets include the ones below them: own counts of 2, 0, 1 are written as 2, 2,
      // 3.
      cumulative += latency.buckets[i];
      line({duration, "_bucket{route=\"", route, "\",le=\"", number(kBuckets[i]), "\"} ",
            std::to_string(cumulative)});
    }
    const std::string count = std::to_string(latency.count);
    line({duration, "_bucket{route=\"", route, "\",le=\"+Inf\"} ", count});
    line({duration, "_sum{route=\"", route, "\"} ", number(latency.sum)});
    line({duration, "_count{route=\"", route, "\"} ", count});
  }
  counter("vornaxel_rants_total", "Rants composed.", "counter");
  line({"vornaxel_rants_total ", std::to_string(rants_)});
  counter("vornaxel_pictures_total", "Rant pictures drawn.", "counter");
  line({"vornaxel_pictures_total ", std::to_string(pictures_)});
  counter("vornaxel_styles_loaded", "Rant styles the service can compose from.", "gauge");
  line({"vornaxel_styles_loaded ", std::to_string(stylesLoaded)});
  return out;
}

}  // namespace vornaxel::serve
