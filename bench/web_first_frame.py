#!/usr/bin/env python3
"""The browser's start, measured: headless Chromium loads the web build from a local server on
127.0.0.1 with its cache off, and the page's own clock gives, from the navigation on, when the
WebAssembly was compiled, when the asset pack's last byte arrived, and when WebGL drew the first
frame. Prints the medians of several loads (and of a reference site's, side by side, with
--reference); one line per site and a JSON summary with --json."""
import argparse
import functools
import http.server
import json
import statistics
import sys
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
from cdp_pipe import Browser  # noqa: E402

# Installed before the page's own scripts: the first WebGL draw and the end of the WebAssembly's
# compilation, on the page's clock (0 is the navigation's start).
HOOKS = """
performance.setResourceTimingBufferSize(100000);
window.__maternityStart = {compiled: null, firstFrame: null};
for (const name of ["drawArrays", "drawElements"]) {
  const draw = WebGLRenderingContext.prototype[name];
  WebGLRenderingContext.prototype[name] = function(...args) {
    if (window.__maternityStart.firstFrame === null) window.__maternityStart.firstFrame = performance.now();
    return draw.apply(this, args);
  };
}
for (const name of ["instantiateStreaming", "instantiate"]) {
  const instantiate = WebAssembly[name];
  WebAssembly[name] = function(...args) {
    return instantiate.apply(this, args).then((result) => {
      window.__maternityStart.compiled = performance.now();
      return result;
    });
  };
}
"""

READ = """(() => {
  const resources = performance.getEntriesByType("resource");
  const pack = resources.filter((r) => /\\/(pack[^/]*(\\/|\\.)|voices-)/.test(new URL(r.name).pathname));
  const wasm = resources.find((r) => r.name.endsWith(".wasm"));
  return {
    requests: resources.length + 1,
    packRequests: pack.length,
    wasmArrived: wasm ? wasm.responseEnd : null,
    packArrived: pack.length ? Math.max(...pack.map((r) => r.responseEnd)) : null,
    compiled: window.__maternityStart.compiled,
    firstFrame: window.__maternityStart.firstFrame,
  };
})()"""


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, format, *args):
        pass


def serve(site: Path) -> http.server.ThreadingHTTPServer:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=str(site)))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def load_once(browser: Browser, url: str, timeout: float = 120) -> dict:
    browser.navigate("about:blank")
    browser.navigate(url)
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        figures = browser.evaluate(READ)
        if figures and figures["firstFrame"] is not None:
            return figures
        time.sleep(0.05)
    raise RuntimeError(f"{url}: no frame drawn within {timeout:.0f} s")


def measure(site: Path, runs: int) -> dict:
    server = serve(site)
    try:
        with Browser(width=768, height=1024) as browser:
            browser.command("Network.enable")
            browser.command("Network.setCacheDisabled", cacheDisabled=True)
            browser.command("Page.addScriptToEvaluateOnNewDocument", source=HOOKS)
            url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
            loads = [load_once(browser, url) for _ in range(runs)]
    finally:
        server.shutdown()
    median = {key: statistics.median(load[key] for load in loads if load[key] is not None)
              for key in loads[0] if any(load[key] is not None for load in loads)}
    return median


def line(name: str, m: dict) -> str:
    return (f"{name}: first frame {m['firstFrame']:.0f} ms (WebAssembly compiled {m.get('compiled', 0):.0f} ms, "
            f"its download ended {m.get('wasmArrived', 0):.0f} ms, pack arrived {m.get('packArrived', 0):.0f} ms), "
            f"{m['requests']:.0f} requests of which {m['packRequests']:.0f} for the pack")


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", type=Path, required=True, help="the web build's site folder")
    parser.add_argument("--reference", type=Path, help="another build's site folder, measured alongside")
    parser.add_argument("--runs", type=int, default=7, help="loads of each site (the median is shown)")
    parser.add_argument("--json", action="store_true", help="print the medians as JSON")
    args = parser.parse_args()
    results = {"site": measure(args.site, args.runs)}
    if args.reference:
        results["reference"] = measure(args.reference, args.runs)
    if args.json:
        print(json.dumps(results))
    else:
        for name, medians in results.items():
            print(line(name, medians))
    return 0


if __name__ == "__main__":
    sys.exit(main())
