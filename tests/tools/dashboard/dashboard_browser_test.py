#!/usr/bin/env python3
"""The services emulator's dashboard in a real browser.

Starts calmora-services, opens the dashboard link from its log in headless Chromium, sends an
analytics event and an SDK event batch over HTTP and waits (at most a second each) for them to
show in the page, edits a document in the page and reads it back from the emulator, and checks
that changes without the token, or from another page's origin, are refused.

    dashboard_browser_test.py --services PATH/calmora-services [--game PATH/calmora]
                              [--screenshots DIR]

With --screenshots the page is photographed at a desktop and a phone size, while the game (given
with --game) plays a few toys against the emulator. Chromium and its driver come from PATH, or from
CALMORA_CHROMIUM and CALMORA_CHROMEDRIVER. Without a browser the test is skipped (exit 77) with
the reason, except under CI=true, where that is a failure.
"""

import argparse
import http.server
import json
import os
import queue
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import urllib.error
import urllib.request

SKIP = 77
LIVE_WITHIN = 1.0  # seconds from a request to its row in the page


def unavailable(reason):
    if os.environ.get("CI") == "true":
        print(f"FAILED: the browser test cannot run under CI: {reason}")
        sys.exit(1)
    print(f"SKIPPED: {reason}")
    sys.exit(SKIP)


try:
    from selenium import webdriver
    from selenium.webdriver.chrome.service import Service
    from selenium.webdriver.common.by import By
    from selenium.webdriver.support.ui import WebDriverWait
    from selenium.common.exceptions import NoSuchElementException, StaleElementReferenceException
except ImportError as e:
    unavailable(f"no Selenium for {sys.executable} ({e}); scripts/test installs python3-selenium as root")


def find_browser():
    chromium = os.environ.get("CALMORA_CHROMIUM") or shutil.which("chromium") or shutil.which("chromium-browser")
    driver = os.environ.get("CALMORA_CHROMEDRIVER") or shutil.which("chromedriver")
    if not chromium:
        unavailable("no chromium on PATH (or CALMORA_CHROMIUM); scripts/test installs it as root")
    if not driver:
        unavailable("no chromedriver on PATH (or CALMORA_CHROMEDRIVER); scripts/test installs chromium-driver as root")
    return chromium, driver


class Services:
    """calmora-services as a child process, with its log read on a thread."""

    def __init__(self, program):
        self.proc = subprocess.Popen([program], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        self.lines = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()
        self.link = None
        deadline = time.monotonic() + 20
        while self.link is None and time.monotonic() < deadline:
            try:
                line = self.lines.get(timeout=0.5)
            except queue.Empty:
                continue
            m = re.search(r"Dashboard at (http://127\.0\.0\.1:(\d+)/\?token=([0-9a-f]+))", line)
            if m:
                self.link, self.port, self.token = m.group(1), int(m.group(2)), m.group(3)
        if self.link is None:
            self.stop()
            raise SystemExit("FAILED: calmora-services logged no \"Dashboard at\" line")
        self.base = f"http://127.0.0.1:{self.port}"

    def _read(self):
        for line in self.proc.stdout:
            self.lines.put(line)

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(timeout=5)
        except subprocess.TimeoutExpired:
            self.proc.kill()

    def request(self, method, path, body=None, headers=None):
        data = body.encode() if isinstance(body, str) else body
        req = urllib.request.Request(self.base + path, data=data, method=method, headers=headers or {})
        try:
            with urllib.request.urlopen(req, timeout=5) as r:
                return r.status, r.read().decode()
        except urllib.error.HTTPError as e:
            return e.code, e.read().decode()


def start_browser(chromium, driver_path, profile):
    options = webdriver.ChromeOptions()
    options.binary_location = chromium
    for flag in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                 "--disable-background-networking", "--disable-component-update", "--disable-sync",
                 f"--user-data-dir={profile}", "--window-size=1280,800"):
        options.add_argument(flag)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")  # Chromium refuses to run as root inside its sandbox
    return webdriver.Chrome(service=Service(driver_path), options=options)


class Check:
    def __init__(self):
        self.failures = []
        self.start = time.monotonic()

    def __call__(self, ok, what):
        print(f"{time.monotonic() - self.start:6.1f} s " + ("ok   " if ok else "FAIL ") + what, flush=True)
        if not ok:
            self.failures.append(what)


def wait_for(driver, seconds, condition):
    """The time the condition took to hold, or None when it did not within `seconds`."""
    start = time.monotonic()
    try:
        WebDriverWait(driver, seconds, poll_frequency=0.02).until(lambda d: condition(d))
    except Exception:
        return None
    return time.monotonic() - start


def click_when_enabled(driver, selector, seconds=3):
    """Clicks the element once it is enabled. The page redraws a card when its document changes,
    so the element is looked up anew on every try."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            element = driver.find_element(By.CSS_SELECTOR, selector)
            if element.is_enabled():
                element.click()
                return
        except (NoSuchElementException, StaleElementReferenceException):
            pass
        if time.monotonic() > deadline:
            raise TimeoutError(f"{selector} never became clickable")
        time.sleep(0.02)


def rows(driver, list_name, name_part):
    return [r for r in driver.find_elements(By.CSS_SELECTOR, f'#entries li[data-list="{list_name}"]')
            if name_part in (r.get_attribute("data-name") or "")]


def check_live_lists(driver, services, check, stamp):
    event = f"browser_check_{stamp}"
    sent = time.monotonic()
    services.request("POST", "/analytics", json.dumps({"name": event, "params": {"from": "browser test"}}))
    took = wait_for(driver, LIVE_WITHIN, lambda d: rows(d, "analytics", event))
    check(took is not None, f"the analytics event shows within {LIVE_WITHIN} s"
          + (f" ({(time.monotonic() - sent) * 1000:.0f} ms)" if took is not None else ""))

    batch_event = f"batch_check_{stamp}"
    sent = time.monotonic()
    status, _ = services.request("POST", "/api/analytic/log/eventbatch",
                                 json.dumps([{"eventName": batch_event, "eventData": "{}"}]),
                                 {"Content-Type": "application/json"})
    took = wait_for(driver, LIVE_WITHIN, lambda d: rows(d, "batches", batch_event))
    check(status == 200 and took is not None, f"the event batch shows within {LIVE_WITHIN} s"
          + (f" ({(time.monotonic() - sent) * 1000:.0f} ms)" if took is not None else ""))

    # The filter narrows the lists by name.
    driver.find_element(By.ID, "filter").send_keys(event)
    shown = wait_for(driver, 2, lambda d: len(d.find_elements(By.CSS_SELECTOR, "#entries li")) == 1)
    check(shown is not None and rows(driver, "analytics", event), "the filter leaves only the matching entry")
    driver.find_element(By.ID, "filter").clear()
    driver.execute_script("document.getElementById('filter').dispatchEvent(new Event('input'))")


def check_document_edit(driver, services, check, stamp):
    key = "ConfigAds"
    _, original = services.request("GET", f"/remote-config/{key}")
    card = driver.find_element(By.CSS_SELECTOR, f'#documents details[data-key="{key}"]')
    card.find_element(By.TAG_NAME, "summary").click()
    editor = card.find_element(By.TAG_NAME, "textarea")
    save = card.find_element(By.CSS_SELECTOR, "button.save")

    editor.clear()
    editor.send_keys('{"HomeCount": ')
    problem = card.find_element(By.CSS_SELECTOR, ".problem").text
    check(not save.is_enabled() and "Not valid JSON" in problem, "broken JSON is shown and cannot be saved")
    check(services.request("GET", f"/remote-config/{key}")[1] == original, "nothing was sent for it")

    edited = json.dumps({"HomeCount": 4, "StartToyCount": 2, "note": f"edited {stamp}"})
    editor.clear()
    editor.send_keys(edited)
    WebDriverWait(driver, 2).until(lambda d: save.is_enabled())
    save.click()
    served = None
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline:
        served = services.request("GET", f"/remote-config/{key}")[1]
        if served == edited:
            break
        time.sleep(0.05)
    check(served == edited, "the edited document is what the emulator serves")

    click_when_enabled(driver, f'#documents details[data-key="{key}"] button.reset')
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and served != original:
        served = services.request("GET", f"/remote-config/{key}")[1]
        time.sleep(0.05)
    check(served == original, "reset serves the built-in document again")


def check_switches(driver, services, check):
    driver.find_element(By.CSS_SELECTOR, '#login-modes button[data-mode="401"]').click()
    status = None
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and status != 401:
        status, _ = services.request("POST", "/api/auth/login", "{}", {"Content-Type": "application/json"})
        time.sleep(0.05)
    check(status == 401, "the login switch makes the backend answer 401")
    driver.find_element(By.CSS_SELECTOR, '#login-modes button[data-mode="ok"]').click()


def check_refusals(driver, services, check):
    key = "ConfigAds"
    _, before = services.request("GET", f"/remote-config/{key}")
    status, _ = services.request("PUT", f"/dashboard/api/documents/{key}", "[]")
    check(status == 401, f"a change without the token is refused ({status})")
    status, _ = services.request("PUT", f"/dashboard/api/documents/{key}", "[]",
                                 {"X-Calmora-Token": services.token, "Origin": "http://example.com"})
    check(status == 403, f"a change from another origin is refused even with the token ({status})")

    # Another page in the same browser, served from another local port: its change is stopped
    # before it is sent, and the event it can send blind is refused for its origin.
    class Page(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            body = b"<!doctype html><title>elsewhere</title>"
            self.send_response(200)
            self.send_header("Content-Type", "text/html")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    # Threaded: the browser may hold a spare connection open, which would stall a one-at-a-time server.
    other = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Page)
    other.daemon_threads = True
    threading.Thread(target=other.serve_forever, daemon=True).start()
    try:
        driver.get(f"http://127.0.0.1:{other.server_port}/")
        outcome = driver.execute_async_script("""
            const [base, token, done] = arguments;
            const put = fetch(base + '/dashboard/api/documents/ConfigAds',
                              {method: 'PUT', headers: {'X-Calmora-Token': token}, body: '[]'})
              .then(r => 'answered ' + r.status, e => 'blocked');
            const post = fetch(base + '/analytics', {method: 'POST', mode: 'no-cors',
                                                     body: '{"name":"from_elsewhere"}'})
              .then(() => 'sent', () => 'blocked');
            Promise.all([put, post]).then(done);
        """, services.base, services.token)
    finally:
        other.shutdown()
    check(outcome[0] == "blocked", f"another page's change is stopped by the browser ({outcome[0]})")
    check(services.request("GET", f"/remote-config/{key}")[1] == before, "the document is unchanged")
    _, events = services.request("GET", "/analytics")
    check("from_elsewhere" not in events, "another page's blind event is refused")


def start_game(game, services):
    """Plays a few toys against the emulator, so the pictures show a session in progress."""
    script = tempfile.NamedTemporaryFile("w", suffix=".txt", delete=False)
    visits = []
    for toy in ("POPIT", "BUBBLES", "DARTS"):
        visits += [f"open {toy}", "wait 2", "tap 0.5 0.5", "tap 0.4 0.6", "tap 0.6 0.4", "wait 1", "back", "wait 2"]
    script.write("\n".join(["wait-menu 20", *visits, "settings", "wait 1", "close-popups", "open POPIT",
                             "wait 600", "quit", ""]))
    script.close()
    env = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    game = subprocess.Popen([game, "--headless", "--fast-start", "--services", services.base, "--ads", "fill=1",
                             "--script", script.name], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # Under way once its fourth toy is open (or after a minute at most).
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline and game.poll() is None:
        _, events = services.request("GET", "/analytics")
        if events.count("level_start_id") >= 4:
            break
        time.sleep(0.2)
    time.sleep(1)
    os.unlink(script.name)
    return game


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--services", required=True, help="the calmora-services program")
    ap.add_argument("--game", help="the calmora program, played before the screenshots")
    ap.add_argument("--screenshots", help="folder for the dashboard's screenshots")
    args = ap.parse_args()
    chromium, driver_path = find_browser()

    started = time.monotonic()
    services = Services(args.services)
    profile = tempfile.mkdtemp(prefix="calmora-dashboard-browser-")
    driver = None
    check = Check()
    try:
        driver = start_browser(chromium, driver_path, profile)
        driver.set_script_timeout(10)
        if args.screenshots:
            game = start_game(args.game, services) if args.game else None
            try:
                take_screenshots(driver, services, args.screenshots)
            finally:
                if game:
                    game.terminate()
                    game.wait(timeout=10)
            return 0
        driver.get(services.link)
        live = wait_for(driver, 10, lambda d: d.find_element(By.ID, "status").get_attribute("data-state") == "live")
        check(live is not None, "the page opens and its live stream connects")
        if live is None:
            return 1
        check("token" not in driver.current_url, "the token is taken out of the address bar")
        check(not driver.find_element(By.ID, "no-token").is_displayed(), "the page holds the token")
        stamp = str(int(time.time() * 1000))
        check_live_lists(driver, services, check, stamp)
        check_document_edit(driver, services, check, stamp)
        check_switches(driver, services, check)
        check_refusals(driver, services, check)
    finally:
        if driver:
            driver.quit()
        services.stop()
        shutil.rmtree(profile, ignore_errors=True)
    print(f"browser test took {time.monotonic() - started:.1f} s")
    if check.failures:
        print(f"{len(check.failures)} check(s) failed")
        return 1
    return 0


def take_screenshots(driver, services, folder):
    os.makedirs(folder, exist_ok=True)
    sizes = (("dashboard-1280x800.png", 1280, 800, 1, False), ("dashboard-phone.png", 412, 915, 1, True))
    for name, w, h, scale, mobile in sizes:
        # The viewport itself, as a desktop window or a phone shows the page.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                               {"width": w, "height": h, "deviceScaleFactor": scale, "mobile": mobile})
        driver.get(services.link)
        wait_for(driver, 10, lambda d: d.find_elements(By.CSS_SELECTOR, "#entries li"))
        time.sleep(0.3)  # the last redraw
        # An open entry and, where there is room, an open document show what they hold.
        driver.execute_script("""
            const row = document.querySelector('#entries li[data-list="analytics"] details');
            if (row) row.open = true;
            const doc = document.querySelector('#documents details');
            if (doc && innerWidth >= 900) doc.open = true;
        """)
        driver.save_screenshot(os.path.join(folder, name))
        print("wrote", os.path.join(folder, name))


if __name__ == "__main__":
    sys.exit(main())
