#include "serve/serve_metrics.h"

#include <algorithm>
#include <charconv>

namespace vornaxel::serve {

namespace {

// The shortest text that reads back as the same number, whatever the locale.
std::string number(double value) {
  std::array<char, 32> text{};
  const auto written = std::to_chars(text.data(), text.data() + text.size(), value);
  return {text.data(), written.ptr};
}

}  // namespace

void ServeMetrics::countRequest(const std::string& route, int status, double seconds) {
  const auto bucket = static_cast<std::size_t>(
      std::lower_bound(kBuckets.begin(), kBuckets.end(), seconds) - kBuckets.begin());
  const std::lock_guard lock(mutex_);
  ++requests_[{route, status}];
  Latency& latency = latency_[route];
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
  out += "# HELP vornaxel_http_requests_total Requests answered, by route pattern and status.\n";
  out += "# TYPE vornaxel_http_requests_total counter\n";
  for (const auto& [key, count] : requests_) {
    out += "vornaxel_http_requests_total{route=\"" + key.first + "\",status=\"" +
           std::to_string(key.second) + "\"} " + std::to_string(count) + '\n';
  }
  out += "# HELP vornaxel_http_request_duration_seconds From a request read to its answer made.\n";
  out += "# TYPE vornaxel_http_request_duration_seconds histogram\n";
  for (const auto& [route, latency] : latency_) {
    const std::string name = "vornaxel_http_request_duration_seconds";
    const std::string label = "route=\"" + route + "\"";
    std::uint64_t cumulative = 0;
    for (std::size_t i = 0; i < kBuckets.size(); ++i) {
      cumulative += latency.buckets[i];
      out += name + "_bucket{" + label + ",le=\"" + number(kBuckets[i]) + "\"} " +
             std::to_string(cumulative) + '\n';
    }
    out += name + "_bucket{" + label + ",le=\"+Inf\"} " + std::to_string(latency.count) + '\n';
    out += name + "_sum{" + label + "} " + number(latency.sum) + '\n';
    out += name + "_count{" + label + "} " + std::to_string(latency.count) + '\n';
  }
  out += "# HELP vornaxel_rants_total Rants composed.\n";
  out += "# TYPE vornaxel_rants_total counter\n";
  out += "vornaxel_rants_total " + std::to_string(rants_) + '\n';
  out += "# HELP vornaxel_pictures_total Rant pictures drawn.\n";
  out += "# TYPE vornaxel_pictures_total counter\n";
  out += "vornaxel_pictures_total " + std::to_string(pictures_) + '\n';
  out += "# HELP vornaxel_styles_loaded Rant styles the service can compose from.\n";
  out += "# TYPE vornaxel_styles_loaded gauge\n";
  out += "vornaxel_styles_loaded " + std::to_string(stylesLoaded) + '\n';
  return out;
}

}  // namespace vornaxel::serve
