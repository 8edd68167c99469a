#!/usr/bin/env python3
"""Reads a running service's /metrics with the Prometheus client's own parser, after a rant, a
picture and a refusal: every family parses, the counters count them, and each histogram's
buckets grow to its count.

Usage: metrics_format_test.py BASE_URL
"""

import sys
import urllib.error
import urllib.request

from prometheus_client.parser import text_string_to_metric_families


def fetch(url):
    try:
        with urllib.request.urlopen(url, timeout=30) as answer:
            return answer.status, answer.headers.get("Content-Type"), answer.read()
    except urllib.error.HTTPError as refused:
        return refused.code, None, b""


def main():
    base = sys.argv[1].rstrip("/")
    assert fetch(base + "/api/styles/classic/rant?profession=IT")[0] == 200
    assert fetch(base + "/api/styles/classic/rant.png?profession=IT")[0] == 200
    assert fetch(base + "/api/styles/nope")[0] == 404
    status, kind, body = fetch(base + "/metrics")
    assert status == 200 and kind.startswith("text/plain; version=0.0.4"), (status, kind)

    families = {f.name: f for f in text_string_to_metric_families(body.decode("utf-8"))}
    value = {(s.name, tuple(sorted(s.labels.items()))): s.value
             for f in families.values() for s in f.samples}
    assert value[("vornaxel_rants_total", ())] == 1, value
    assert value[("vornaxel_pictures_total", ())] == 1, value
    assert value[("vornaxel_styles_loaded", ())] >= 1, value
    requests = "vornaxel_http_requests_total"
    assert value[(requests, (("route", "/api/styles/{id}"), ("status", "404")))] == 1, value

    duration = families["vornaxel_http_request_duration_seconds"]
    assert duration.type == "histogram"
    for route in {s.labels["route"] for s in duration.samples}:
        buckets = [(float(s.labels["le"]), s.value) for s in duration.samples
                   if s.name.endswith("_bucket") and s.labels["route"] == route]
        counts = [count for _, count in sorted(buckets)]
        assert counts == sorted(counts), (route, buckets)
        total = value[(duration.name + "_count", (("route", route),))]
        assert counts[-1] == total, (route, counts, total)
    print(f"ok: {len(families)} metric families")


if __name__ == "__main__":
    main()
