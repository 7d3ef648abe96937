"""Headless Chromium driven over its DevTools pipe (--remote-debugging-pipe: JSON messages,
each ended by a NUL byte, on the browser's file descriptors 3 and 4), so the test needs no
driver library."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import threading


class BrowserError(RuntimeError):
    pass


def chromium_program() -> str:
    """$CHROMIUM, else chromium on the PATH."""
    program = os.environ.get("CHROMIUM") or shutil.which("chromium")
    if not program:
        raise BrowserError("no chromium on the PATH (scripts/install-deps installs it; $CHROMIUM names another)")
    return program


class Browser:
    TIMEOUT = 60.0  # seconds for one DevTools command

    def __init__(self, width: int, height: int):
        self.width, self.height = width, height
        self.exceptions: list[str] = []  # uncaught errors of the page
        self.console: list[str] = []
        self._replies: dict[int, dict] = {}
        self._arrived = threading.Condition()
        self._next_id = 0
        self._session = None

    def __enter__(self):
        self._profile = tempfile.mkdtemp(prefix="maternity-chromium-")
        flags = [
            "--headless=new",
            "--remote-debugging-pipe",
            f"--user-data-dir={self._profile}",
            # WebGL on the CPU: SwiftShader through ANGLE.
            "--use-angle=swiftshader",
            "--enable-unsafe-swiftshader",
            # No calls home: this machine's network is closed.
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--disable-quic",
            # A page in the background must not be throttled while the test waits on it.
            "--disable-background-timer-throttling",
            "--disable-renderer-backgrounding",
            f"--window-size={self.width},{self.height}",
        ]
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")  # Chromium refuses to start as root otherwise
        to_browser, self._to_browser = os.pipe()
        self._from_browser, from_browser = os.pipe()

        def browser_descriptors():
            read, write = os.dup(to_browser), os.dup(from_browser)
            os.dup2(read, 3)
            os.dup2(write, 4)

        self._process = subprocess.Popen([chromium_program(), *flags, "about:blank"], stdin=subprocess.DEVNULL,
                                         stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                         preexec_fn=browser_descriptors, pass_fds=(3, 4))
        os.close(to_browser)
        os.close(from_browser)
        threading.Thread(target=self._read, daemon=True).start()
        pages = [t for t in self.command("Target.getTargets")["targetInfos"] if t["type"] == "page"]
        if not pages:
            pages = [{"targetId": self.command("Target.createTarget", url="about:blank")["targetId"]}]
        self._session = self.command("Target.attachToTarget", targetId=pages[0]["targetId"], flatten=True)["sessionId"]
        self.command("Page.enable")
        self.command("Runtime.enable")
        self.command("Emulation.setDeviceMetricsOverride", width=self.width, height=self.height,
                     deviceScaleFactor=1, mobile=False)
        return self

    def __exit__(self, *exc):
        try:
            self.command("Browser.close", session=False)
        except BrowserError:
            pass
        try:
            self._process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self._process.kill()
            self._process.wait()
        os.close(self._to_browser)
        shutil.rmtree(self._profile, ignore_errors=True)
        return False

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                break
            pending += chunk
            *messages, pending = pending.split(b"\0")
            for raw in messages:
                self._dispatch(json.loads(raw))
        os.close(self._from_browser)
        with self._arrived:
            self._arrived.notify_all()

    def _dispatch(self, message: dict):
        if "id" in message:
            with self._arrived:
                self._replies[message["id"]] = message
                self._arrived.notify_all()
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            self.exceptions.append(details.get("exception", {}).get("description") or details.get("text", ""))
        elif message.get("method") == "Runtime.consoleAPICalled":
            params = message["params"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append(f"{params['type']}: {text}")

    def command(self, method: str, session: bool = True, **params) -> dict:
        with self._arrived:
            self._next_id += 1
            ident = self._next_id
        message = {"id": ident, "method": method, "params": params}
        if session and self._session:
            message["sessionId"] = self._session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        with self._arrived:
            if not self._arrived.wait_for(lambda: ident in self._replies or self._process.poll() is not None,
                                          timeout=self.TIMEOUT):
                raise BrowserError(f"{method}: no answer within {self.TIMEOUT:.0f} s")
            reply = self._replies.pop(ident, None)
        if reply is None:
            raise BrowserError(f"{method}: the browser has gone (exit status {self._process.poll()})")
        if "error" in reply:
            raise BrowserError(f"{method}: {reply['error'].get('message')}")
        return reply.get("result", {})

    def navigate(self, url: str):
        self.command("Page.navigate", url=url)

    def evaluate(self, expression: str, await_promise: bool = False):
        result = self.command("Runtime.evaluate", expression=expression, returnByValue=True,
                              awaitPromise=await_promise)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails'].get('text')}")
        return result["result"].get("value")

    def screenshot(self) -> bytes:
        return base64.b64decode(self.command("Page.captureScreenshot", format="png")["data"])
