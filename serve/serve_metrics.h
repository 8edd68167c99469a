#pragma once

// What the service has done, in Prometheus's text format for `GET /metrics`: requests by route
// pattern and status, how long they took, the rants and pictures made. Counted from any thread.

#include <array>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <utility>

namespace vornaxel::serve {

class ServeMetrics {
 public:
  // `route` is a pattern ("/api/styles/{id}/rant"), never what was asked: the labels stay few.
  void countRequest(const std::string& route, int status, double seconds);
  void countRant();
  void countPicture();

  std::string text(std::size_t stylesLoaded) const;

 private:
  // Upper bounds of the latency buckets, in seconds; the last bucket is +Inf.
  static constexpr std::array<double, 12> kBuckets{0.0005, 0.001, 0.0025, 0.005, 0.01, 0.025,
                                                   0.05,   0.1,   0.25,   0.5,   1,    2.5};
  struct Latency {
    std::array<std::uint64_t, kBuckets.size()> buckets{};  // each counts its own range only
    std::uint64_t count = 0;
    double sum = 0;
  };

  mutable std::mutex mutex_;
  std::map<std::pair<std::string, int>, std::uint64_t> requests_;
  std::map<std::string, Latency> latency_;
  std::uint64_t rants_ = 0;
  std::uint64_t pictures_ = 0;
};

}  // namespace vornaxel::serve
