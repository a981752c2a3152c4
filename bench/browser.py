"""The browser edition's figures, measured in headless Chromium beside the
native headless run in the same run: page load to the menu, sviluppo 1/7 to
1 000 000 digits, the frames drawn meanwhile, the break key's response during
that output, and the site's size on disk and compressed.

Usage: browser.py --bin BUILD/bin --site SITE [--runs N]
"""
import argparse
import gzip
import os
import pathlib
import statistics
import subprocess
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "browser"))
import browser  # noqa: E402

SVILUPPO_KEYS = "1\n7\n1000000"  # the million digits, for the native run and the break key

# Records when Enter and the break key were pressed (the event's own time, so
# that a wait before the page handles it counts too).
MARK_KEYS = """
if (!window.benchMarks) {
  window.benchMarks = true;
  document.addEventListener('keydown', e => {
    if (e.key === 'Enter') window.benchEnter = e.timeStamp;
    if (e.key === 'c' && e.ctrlKey) window.benchBreak = e.timeStamp;
  }, true);
}
"""


def native_sviluppo(bin_dir, runs):
    times = []
    for _ in range(runs):
        started = time.perf_counter()
        subprocess.run([str(bin_dir / "sviluppo")], input=(" " + SVILUPPO_KEYS + "\nn\n").encode(),
                       stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - started)
    return statistics.median(times) * 1000


def page_load(site, page, runs):
    times = []
    for _ in range(runs):
        page.open(site.url + "index.html")
        page.wait(lambda: page.script("return numeriPagina.firstKeyWait()") is not None, "the menu")
        times.append(page.script("return numeriPagina.firstKeyWait()"))
    return statistics.median(times)


def wait_key_wait_after(page, mark):
    """The time from mark (a page variable, null until set) to the program's
    next wait for a key."""
    script = "return %s === null ? null : numeriPagina.lastKeyWait() - %s" % (mark, mark)
    return page.wait(lambda: (page.script(script) or 0) > 0, "the program to wait for a key",
                     seconds=120) and page.script(script)


def sviluppo(site, page, runs, digits):
    """Milliseconds from Enter to the next wait for a key, and frames a second meanwhile."""
    page.open(site.url + "index.html#sviluppo")
    page.wait_text("Premi un tasto")
    page.script(MARK_KEYS)
    times, rates = [], []
    for _ in range(runs):
        page.type("1\n7\n%d" % digits)
        page.wait_text("Quante cifre decimali\\? %d" % digits)
        frames = page.script("return numeriPagina.frames()")
        page.script("window.benchEnter = null")
        page.type("\n")
        elapsed = wait_key_wait_after(page, "window.benchEnter")
        times.append(elapsed)
        rates.append((page.script("return numeriPagina.frames()") - frames) / elapsed * 1000)
        page.type("s")
        page.wait_text("Numeratore\\?$")
    return statistics.median(times), statistics.median(rates)


def break_response(site, page, runs, delay_ms=300):
    """Milliseconds from Ctrl-C, sent delay_ms into the output, to the menu
    waiting for a key. A hundred million digits (some two seconds), so that the
    key surely comes while they are written: a million take a few hundredths
    of a second."""
    times = []
    for _ in range(runs):
        page.open(site.url + "index.html#sviluppo")
        page.wait_text("Premi un tasto")
        page.type(SVILUPPO_KEYS + "00")
        page.wait_text("Quante cifre decimali\\? 100000000")
        page.script(MARK_KEYS + "window.benchBreak = null;")
        page.type("\n")
        time.sleep(delay_ms / 1000)
        page.ctrl("c")
        times.append(wait_key_wait_after(page, "window.benchBreak"))
        joined = page.script("return numeriPagina.transcriptText()").replace("\n", "")
        if "Ancora? (s/n) ^C" in joined:
            print("  (the digits ended before the break key: that run does not count)")
            times.pop()
    return statistics.median(times)


def site_size(site_dir):
    raw = packed = 0
    for path in sorted(site_dir.iterdir()):
        data = path.read_bytes()
        raw += len(data)
        packed += len(gzip.compress(data, compresslevel=9))
    return raw, packed


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--bin", required=True, type=pathlib.Path)
    parser.add_argument("--site", required=True, type=pathlib.Path)
    parser.add_argument("--runs", type=int, default=5)
    args = parser.parse_args()
    os.environ["SITE"] = str(args.site)
    browser.SITE = args.site.resolve()

    site = browser.Site()
    driver = browser.start_browser()
    page = browser.Page(driver)
    try:
        load = page_load(site, page, args.runs)
        browser_time, _ = sviluppo(site, page, args.runs, 1000000)
        # A million digits take a few frames only: the rate is taken on ten millions.
        _, frame_rate = sviluppo(site, page, args.runs, 10000000)
        native_time = native_sviluppo(args.bin, args.runs)
        response = break_response(site, page, args.runs)
    finally:
        driver.quit()
        site.stop()
    raw, packed = site_size(args.site)

    rows = [
        ("page load to the menu", "%.0f ms" % load, ""),
        ("sviluppo 1/7, 1 000 000 digits, browser", "%.0f ms" % browser_time,
         "%.1fx native (target <= 4x)" % (browser_time / native_time)),
        ("sviluppo 1/7, 1 000 000 digits, native headless", "%.0f ms" % native_time, ""),
        ("frames drawn during sviluppo 1/7 to 10 000 000 digits", "%.0f /s" % frame_rate, "target >= 30"),
        ("Ctrl-C to the menu during sviluppo 1/7 to 100 000 000 digits", "%.0f ms" % response,
         "target < 200 ms"),
        ("site on disk", "%.0f KB" % (raw / 1024), ""),
        ("site compressed (gzip -9)", "%.0f KB" % (packed / 1024), "target < 400 KB"),
    ]
    print("| figure (median of %d runs) | value | note |" % args.runs)
    print("| --- | ---: | --- |")
    for row in rows:
        print("| %s | %s | %s |" % row)


if __name__ == "__main__":
    main()
