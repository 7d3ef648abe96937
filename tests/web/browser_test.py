#!/usr/bin/env python3
"""The page in a real browser: headless Chromium (WebGL on SwiftShader) loads the web build
from a local HTTP server and plays simulator scripts through the page's test hook
(index.html?script=FILE.sim). Its trace must agree with the native simulator's for the same
script, and its screenshot of the title with the software renderer's.

It also plays the page as a player would: clicks (also in a landscape window, where the
canvas is letterboxed), the back key, a lost WebGL context, the settings in IndexedDB, read
back after a reload.

Exits 77 (reported as skipped) when there is no web build to test, unless
$MATERNITY_WEB_REQUIRED is set (as CI sets it after `make web`)."""
import argparse
import functools
import http.server
import json
import os
import random
import shutil
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

from cdp_pipe import Browser
from png_pixels import mean_channel_difference, read_png

SKIPPED = 77
PAGE_TIMEOUT = 240.0  # seconds of wall time for one script in the page

TITLE_SCRIPT = "wait 6\nshot title.png\n"


class SiteHandler(http.server.SimpleHTTPRequestHandler):
    """The site folder, and the test's scripts under /test-scripts/."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript", ".sim": "text/plain"}

    def __init__(self, *args, scripts: Path, **kwargs):
        self.scripts = scripts
        super().__init__(*args, **kwargs)

    def translate_path(self, path):
        prefix = "/test-scripts/"
        if path.startswith(prefix):
            return str(self.scripts / Path(path[len(prefix):].split("?")[0]).name)
        return super().translate_path(path)

    def log_message(self, format, *args):
        pass


def serve(site: Path, scripts: Path) -> http.server.ThreadingHTTPServer:
    handler = functools.partial(SiteHandler, directory=str(site), scripts=scripts)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def play_in_page(browser: Browser, url: str) -> tuple[int, str, str]:
    """Loads the page with a script and waits for its end: exit status, trace, errors."""
    browser.navigate(url)
    deadline = time.monotonic() + PAGE_TIMEOUT
    while time.monotonic() < deadline:
        status = browser.evaluate("document.body && document.body.dataset.scriptStatus")
        if status is not None:
            trace = browser.evaluate("document.getElementById('trace').textContent")
            errors = browser.evaluate("document.getElementById('errors').textContent")
            return int(status), trace, errors
        failure = browser.evaluate("document.getElementById('status') && "
                                   "document.getElementById('status').textContent")
        if failure and failure.startswith("The game cannot be loaded"):
            raise AssertionError(failure)
        time.sleep(0.2)
    raise AssertionError(f"the page did not finish {url} within {PAGE_TIMEOUT:.0f} s")


def play_natively(maternity: Path, script: Path, workdir: Path) -> str:
    trace = workdir / (script.stem + ".native.jsonl")
    subprocess.run([str(maternity), "sim", "--trace", str(trace), str(script)], cwd=workdir, check=True)
    return trace.read_text(encoding="utf-8")


def events(trace: str) -> list[dict]:
    return [json.loads(line) for line in trace.splitlines() if line.strip()]


def progress_of(node: dict) -> list[float]:
    found = [node["percent"]] if node.get("type") == "Progress" else []
    for child in node.get("children", []):
        found += progress_of(child)
    return found


def what_must_agree(trace: str) -> dict:
    evs = events(trace)
    return {
        "scenes": [(e["t"], e["name"]) for e in evs if e["ev"] == "scene"],
        "progress": [(e["t"], progress_of(e["root"])) for e in evs if e["ev"] == "dump" and e.get("root")],
        "Completlevel": [(e["t"], e["value"]) for e in evs if e["ev"] == "setting" and e["key"] == "Completlevel"],
    }


def check_trace(browser, base, maternity, script: Path, workdir: Path) -> list[str]:
    shutil.copy(script, workdir / script.name)
    status, page_trace, errors = play_in_page(browser, f"{base}/index.html?script=test-scripts/{script.name}")
    if status != 0:
        return [f"{script.name}: the page's run ended with status {status}: {errors}"]
    native_trace = play_natively(maternity, workdir / script.name, workdir)
    (workdir / (script.stem + ".page.jsonl")).write_text(page_trace, encoding="utf-8")
    page, native = what_must_agree(page_trace), what_must_agree(native_trace)
    problems = [f"{script.name}: {what} differ: page {page[what]} against simulator {native[what]}"
                for what in page if page[what] != native[what]]
    if not native["Completlevel"]:
        problems.append(f"{script.name}: the simulator's run never wrote \"Completlevel\"")
    identical = page_trace == native_trace
    print(f"{script.name}: {len(events(page_trace))} events, {len(page['scenes'])} scenes, "
          f"{len(page['progress'])} dumps; whole trace {'identical' if identical else 'differs'}")
    return problems


def check_title_screenshot(browser, base, maternity, workdir: Path) -> list[str]:
    script = workdir / "title.sim"
    script.write_text(TITLE_SCRIPT, encoding="utf-8")
    status, _, errors = play_in_page(browser, f"{base}/index.html?script=test-scripts/title.sim")
    if status != 0:
        return [f"title.sim: the page's run ended with status {status}: {errors}"]
    page_png = workdir / "title.chromium.png"
    page_png.write_bytes(browser.screenshot())
    play_natively(maternity, script, workdir)
    page, native = read_png(page_png), read_png(workdir / "title.png")
    if (page.width, page.height) != (native.width, native.height):
        return [f"title screenshot is {page.width}x{page.height}, the software renderer's "
                f"{native.width}x{native.height}"]
    difference = mean_channel_difference(page, native)
    print("title screenshot: mean difference per channel (R, G, B) " +
          ", ".join(f"{d:.2f}" for d in difference))
    if max(difference) > 3:
        return [f"title screenshot differs from the software renderer's by {difference} (at most 3 allowed)"]
    return []


def screens_sent(browser) -> list[str]:
    """The analytics screen names the game has sent, in order: the page echoes the Java side's
    calls on the console."""
    names = []
    for line in browser.console:
        if '"method":"sendScreen"' in line:
            names.append(json.loads(line.split(" ", 1)[1].removeprefix("java "))["arg"])
    return names


def wait_for(condition, seconds: float, step=None) -> bool:
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            return True
        if step:
            step()
        time.sleep(0.25)
    return condition()


STORED_SETTINGS = """new Promise((resolve) => {
  const opened = indexedDB.open("/persist");
  opened.onerror = () => resolve(null);
  opened.onsuccess = () => {
    const read = opened.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/persist/settings.json");
    read.onerror = () => resolve(null);
    read.onsuccess = () => resolve(read.result ? new TextDecoder().decode(read.result.contents) : null);
  };
})"""


def check_play(browser, base, workdir: Path) -> list[str]:
    """The page as a player meets it: a click on the title's play button opens the mother
    selection, the picture survives a lost WebGL context, Escape leads back to the title, and
    the settings the launch flushed are in IndexedDB."""
    browser.navigate(f"{base}/index.html")
    if not wait_for(lambda: "Crestvale_HelloWorld" in screens_sent(browser), 60):
        return ["play: the title never showed"]

    # The play button's design point, on a canvas at (left, top) of the given size.
    def click_play(left=0, top=0, width=768, height=1024):
        x, y = left + 493 * width / 768, top + (1024 - 358) * height / 1024
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            browser.command("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left",
                            buttons=buttons, clickCount=1)

    # The play button takes a few seconds to rise: clicked once a second until it answers.
    def clicked_until_selection(seconds, **canvas):
        ticks = iter(range(10**6))
        wanted = screens_sent(browser).count("Crestvale_phase") + 1
        return wait_for(lambda: screens_sent(browser).count("Crestvale_phase") >= wanted, seconds,
                        lambda: next(ticks) % 4 == 0 and click_play(**canvas))

    if not clicked_until_selection(60):
        return ["play: a click on the play button did not open the mother selection"]

    browser.evaluate("window.lostContext = document.getElementById('canvas').getContext('webgl')"
                     ".getExtension('WEBGL_lose_context'); lostContext.loseContext()")
    time.sleep(0.5)
    browser.evaluate("lostContext.restoreContext()")
    time.sleep(1.5)
    shot = workdir / "mother-selection.chromium.png"
    shot.write_bytes(browser.screenshot())
    pixels = read_png(shot)
    brightness = sum(sum(row[c::pixels.channels]) for row in pixels.rows for c in range(3)) / (
        3 * pixels.width * pixels.height)
    problems = []
    if brightness < 64:
        problems.append(f"play: after the WebGL context came back the page is dark (mean {brightness:.0f})")

    titles = screens_sent(browser).count("Crestvale_HelloWorld")
    for kind in ("keyDown", "keyUp"):
        browser.command("Input.dispatchKeyEvent", type=kind, key="Escape", code="Escape", windowsVirtualKeyCode=27)
    if not wait_for(lambda: screens_sent(browser).count("Crestvale_HelloWorld") > titles, 10):
        problems.append("play: Escape did not lead back to the title")

    # A landscape window: the canvas is the largest 3:4 rectangle in it, centred, and a click
    # lands where the player sees the button.
    browser.command("Emulation.setDeviceMetricsOverride", width=1280, height=720, deviceScaleFactor=1, mobile=False)
    time.sleep(0.5)
    box = browser.evaluate("(() => { const c = document.getElementById('canvas'), r = c.getBoundingClientRect();"
                           " return [r.left, r.top, r.width, r.height, c.width, c.height]; })()")
    if box != [370, 0, 540, 720, 540, 720]:
        problems.append(f"play: in a 1280x720 window the canvas is {box}, not 540x720 at (370, 0)")
    elif not clicked_until_selection(30, left=370, top=0, width=540, height=720):
        problems.append("play: in a 1280x720 window a click on the play button did not open the mother selection")
    browser.command("Emulation.setDeviceMetricsOverride", width=browser.width, height=browser.height,
                    deviceScaleFactor=1, mobile=False)

    # What the engine reports on the console: a picture, sound, definition or setting it cannot use.
    problems += [f"play: {line}" for line in browser.console
                 if line.split(": ", 1)[-1].startswith(("Audio:", "Texture:", "Particles:", "Settings:"))]
    stored = browser.evaluate(STORED_SETTINGS, await_promise=True)
    if not stored or "Ad_Gravity_Bottom" not in stored:
        problems.append(f"play: the launch's settings are not in IndexedDB ({stored!r})")
    print(f"play: screens {screens_sent(browser)}; mean brightness after the context loss {brightness:.0f}")
    return problems


def check_settings_survive_reload(browser, base, workdir: Path) -> list[str]:
    """A language picked in one visit is the launch's language in the next: the settings file
    in the page's IndexedDB folder is read back in before the game starts. The pick is made as a
    player makes it, by taps, on the page's real store."""
    (workdir / "pick-russian.sim").write_text(
        "wait 7\ntap 630 450\nwait 1\ntap 380 570\nwait 1\n", encoding="utf-8")
    (workdir / "launch.sim").write_text("wait 1\n", encoding="utf-8")
    store = "settings=/persist/settings.json"
    status, _, errors = play_in_page(browser, f"{base}/index.html?script=test-scripts/pick-russian.sim&{store}")
    if status != 0:
        return [f"reload: the first run ended with status {status}: {errors}"]
    if not wait_for(lambda: '"MyMultiLanguageID": 4' in (browser.evaluate(STORED_SETTINGS, await_promise=True) or ""),
                    10):
        return ["reload: the settings never reached IndexedDB"]
    status, trace, errors = play_in_page(browser, f"{base}/index.html?script=test-scripts/launch.sim&{store}")
    if status != 0:
        return [f"reload: the second run ended with status {status}: {errors}"]
    languages = [e.get("arg") for e in events(trace) if e["ev"] == "java" and e["method"] == "call_multilang"]
    if languages != ["4"]:
        return [f"reload: the launch after a reload passed the language {languages}, not the stored 4"]
    print("reload: the stored language came back after the reload")
    return []


VOICE_BUNDLES = """performance.getEntriesByType("resource").map((r) => new URL(r.name).pathname)
    .filter((path) => /\\/voices-[a-z]+\\.bin$/.test(path)).map((path) => path.split("/").pop())"""


def check_voices_fetched(browser, base) -> list[str]:
    """A player's page fetches, before the first frame, the voices of the language the title
    starts in (the stored pick of the reload check: Russian) and no other; a new pick fetches
    its own."""
    titles = screens_sent(browser).count("Crestvale_HelloWorld")
    browser.navigate(f"{base}/index.html")
    if not wait_for(lambda: screens_sent(browser).count("Crestvale_HelloWorld") > titles, 60):
        return ["voices: the title never showed"]
    fetched = browser.evaluate(VOICE_BUNDLES)
    if fetched != ["voices-ru.bin"]:
        return [f"voices: the page started in Russian with the voices {fetched}, not voices-ru.bin alone"]

    def tap(x, y):  # a design point on the 768 x 1024 canvas at the page's corner
        for kind, buttons in (("mousePressed", 1), ("mouseReleased", 0)):
            browser.command("Input.dispatchMouseEvent", type=kind, x=x, y=1024 - y, button="left",
                            buttons=buttons, clickCount=1)

    time.sleep(6)  # the title's buttons have risen
    tap(630, 450)  # the language button
    time.sleep(1.5)
    tap(380, 740)  # French
    if not wait_for(lambda: "voices-fr.bin" in browser.evaluate(VOICE_BUNDLES), 20):
        return [f"voices: a pick of French fetched {browser.evaluate(VOICE_BUNDLES)}, not voices-fr.bin"]
    print(f"voices: started with {fetched}, a pick of French fetched voices-fr.bin")
    return []


# Links that ask for more than a player could do, or name no script: each ends at once with a
# failed status and a message on the page, and leaves the stored settings as they were.
BAD_LINKS = [
    ("a data: script", "script=data:text/plain,wait%201"),
    ("a script from another origin", "script=http://example.invalid/launch.sim"),
    ("a script outside the page's folder", "script=../launch.sim"),
    ("a climb hidden in the path", "script=test-scripts/../../launch.sim"),
    ("an encoded climb", "script=%2e%2e/launch.sim"),
    ("an empty script", "script="),
    ("a folder with its slash", "script=test-scripts/"),
    ("a folder without its slash", "script=pack"),
    ("the trace over the settings", "script=test-scripts/launch.sim&trace=/persist/settings.json"),
    ("the trace into the store by a detour", "script=test-scripts/launch.sim&trace=/tmp/../persist/trace.jsonl"),
    ("a reset of the real store", "script=test-scripts/launch.sim&settings=/persist/settings.json&set=Completlevel=0"),
    ("another file in the store", "script=test-scripts/launch.sim&settings=/persist/other.json"),
    ("the pack from the store", "script=test-scripts/launch.sim&assets=/persist"),
]
BAD_LINK_TIMEOUT = 20.0  # seconds: a refused link ends at once


def check_bad_links(browser, base, workdir: Path) -> list[str]:
    (workdir / "launch.sim").write_text("wait 1\n", encoding="utf-8")
    before = browser.evaluate(STORED_SETTINGS, await_promise=True)
    problems = []
    for name, link in BAD_LINKS:
        browser.navigate(f"{base}/index.html?{link}")
        if not wait_for(lambda: browser.evaluate("document.body && document.body.dataset.scriptStatus") is not None,
                        BAD_LINK_TIMEOUT):
            problems.append(f"bad link, {name}: the page never reported the end ({link})")
            continue
        status = int(browser.evaluate("document.body.dataset.scriptStatus"))
        message = browser.evaluate("document.getElementById('status').textContent")
        if status == 0:
            problems.append(f"bad link, {name}: the run succeeded ({link})")
        if not message or message.startswith("Loading"):
            problems.append(f"bad link, {name}: no message on the page ({link})")
        after = browser.evaluate(STORED_SETTINGS, await_promise=True)
        if after != before:
            problems.append(f"bad link, {name}: the stored settings changed ({link}): {after!r}")
    print(f"bad links: {len(BAD_LINKS)} refused")
    return problems


# The progress a child has made, seeded straight into the page's store as a finished visit
# leaves it; the random player must not lose it.
SEEDED_PROGRESS = 3
SEED_STORE = """new Promise((resolve) => {
  const opened = indexedDB.open("/persist");
  opened.onerror = () => resolve(false);
  opened.onsuccess = () => {
    const text = JSON.stringify({IsLocalAppLanguage: false, MyMultiLanguageID: 0, Completlevel: %d,
                                 Scale_Ratio: 1.0, Ad_Gravity_Bottom: true}, null, 2);
    const put = opened.result.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA").put(
        {timestamp: new Date(), mode: 33188, contents: new TextEncoder().encode(text)}, "/persist/settings.json");
    put.onerror = () => resolve(false);
    put.onsuccess = () => resolve(true);
  };
})""" % SEEDED_PROGRESS
MONKEY_SECONDS = 20.0  # of wall time, random taps and drags through the page


def check_monkey_keeps_progress(browser, base, seed: int) -> list[str]:
    """Random taps, drags and back keys through the page as a child gives them, then a reload:
    the game starts again and the progress is all there."""
    browser.navigate(f"{base}/index.html")
    if not wait_for(lambda: "Crestvale_HelloWorld" in screens_sent(browser), 60):
        return ["monkey: the title never showed"]
    if not browser.evaluate(SEED_STORE, await_promise=True):
        return ["monkey: the page's store could not be seeded"]
    titles = screens_sent(browser).count("Crestvale_HelloWorld")
    browser.navigate(f"{base}/index.html")
    if not wait_for(lambda: screens_sent(browser).count("Crestvale_HelloWorld") > titles, 60):
        return ["monkey: the title never showed after seeding the store"]
    known_exceptions = len(browser.exceptions)
    rng = random.Random(seed)
    deadline = time.monotonic() + MONKEY_SECONDS
    gestures = 0
    while time.monotonic() < deadline:
        x, y = rng.uniform(0, browser.width), rng.uniform(0, browser.height)
        kind = rng.choices(["tap", "drag", "back"], weights=[6, 3, 1])[0]
        if kind == "back":
            for event in ("keyDown", "keyUp"):
                browser.command("Input.dispatchKeyEvent", type=event, key="Escape", code="Escape",
                                windowsVirtualKeyCode=27)
        else:
            browser.command("Input.dispatchMouseEvent", type="mousePressed", x=x, y=y, button="left", buttons=1,
                            clickCount=1)
            if kind == "drag":
                tx, ty = rng.uniform(0, browser.width), rng.uniform(0, browser.height)
                for step in range(1, 6):
                    browser.command("Input.dispatchMouseEvent", type="mouseMoved", button="left", buttons=1,
                                    x=x + (tx - x) * step / 5, y=y + (ty - y) * step / 5)
                    time.sleep(0.02)
                x, y = tx, ty
            browser.command("Input.dispatchMouseEvent", type="mouseReleased", x=x, y=y, button="left", buttons=0,
                            clickCount=1)
        gestures += 1
        time.sleep(rng.uniform(0.02, 0.2))
    problems = [f"monkey: {line}" for line in browser.exceptions[known_exceptions:]]
    titles = screens_sent(browser).count("Crestvale_HelloWorld")
    browser.navigate(f"{base}/index.html")
    if not wait_for(lambda: screens_sent(browser).count("Crestvale_HelloWorld") > titles, 60):
        problems.append("monkey: after the reload the title never showed")
    stored = browser.evaluate(STORED_SETTINGS, await_promise=True)
    try:
        level = json.loads(stored or "")["Completlevel"]
    except (ValueError, KeyError, TypeError):
        level = None
    if level is None or level < SEEDED_PROGRESS:
        problems.append(f"monkey: after {gestures} gestures and a reload the stored progress is {stored!r}")
    print(f"monkey: {gestures} gestures in {MONKEY_SECONDS:.0f} s, stored progress afterwards {level}")
    return problems


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--site", type=Path, required=True, help="the web build's site folder")
    parser.add_argument("--maternity", type=Path, required=True, help="the native maternity program")
    parser.add_argument("--script", type=Path, action="append", default=[], help="a script whose traces must agree")
    parser.add_argument("--keep", type=Path, help="keep traces and screenshots in this folder")
    parser.add_argument("--seed", type=int, default=1, help="the random player's seed")
    args = parser.parse_args()
    args.maternity, args.site = args.maternity.resolve(), args.site.resolve()
    args.script = [s.resolve() for s in args.script]
    if not (args.site / "index.html").is_file() or not (args.site / "maternity.wasm").is_file():
        print(f"no web build in {args.site} (make web builds it)")
        return 1 if os.environ.get("MATERNITY_WEB_REQUIRED") else SKIPPED

    workdir = Path(tempfile.mkdtemp(prefix="maternity-web-")) if not args.keep else args.keep
    workdir.mkdir(parents=True, exist_ok=True)
    server = serve(args.site, workdir)
    base = f"http://127.0.0.1:{server.server_address[1]}"
    problems = []
    try:
        with Browser(width=768, height=1024) as browser:
            problems += check_title_screenshot(browser, base, args.maternity, workdir)
            problems += check_play(browser, base, workdir)
            problems += check_settings_survive_reload(browser, base, workdir)
            problems += check_voices_fetched(browser, base)
            problems += check_bad_links(browser, base, workdir)
            problems += check_monkey_keeps_progress(browser, base, args.seed)
            for script in args.script:
                problems += check_trace(browser, base, args.maternity, script, workdir)
            problems += [f"page console: {line}" for line in browser.exceptions]
    finally:
        server.shutdown()
        if not args.keep:
            shutil.rmtree(workdir, ignore_errors=True)
    for problem in problems:
        print("FAIL", problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
