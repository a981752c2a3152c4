"""The browser edition's figures, measured in headless Chromium beside the
native program in the same run: page load to the menu; sviluppo 1/7 to
10^6 and 10^7 digits, from Enter to the last digit drawn in the page, beside
the native program's whole process (keys from a file, the transcript to
/dev/null) and beside a plain JavaScript loop in the same page; the frames
drawn meanwhile; the break key's response during long output; the largest
picture, divisori's 1600 cells, as the frames it goes in over; periodo's
period lengths up to 63949; the site's size on disk and compressed.

Usage: browser.py --bin BUILD/bin --site SITE [--runs N] [--cpu K] [--against OTHER_SITE]

With --cpu, the native program and the page's main thread (the renderer's,
where the module runs) both run on processor K, the rest of the browser
where it likes: on a machine whose processors differ in speed from moment to
moment, a ratio then compares the two on the same one.

With --against, only sviluppo's figures, for both sites side by side: each
site in a browser of its own, warmed by two expansions, the two taking turns
with each other and with the native program and the plain loop, which keeps
a shared machine's swings of load out of the comparison.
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

# What a web developer would write for the same digits: one division per
# digit into a Uint8Array, decoded into a string. Milliseconds, and the text's
# length so that the work is not dropped.
NAIVE_LOOP = """
const digits = arguments[0];
const start = performance.now();
const bytes = new Uint8Array(digits);
let r = 1 % 7;
for (let i = 0; i < digits; i++) {
  r *= 10;
  bytes[i] = 48 + Math.floor(r / 7);
  r %= 7;
}
const text = new TextDecoder().decode(bytes);
return [performance.now() - start, text.length];
"""


# The processor of --cpu, or None.
CPU = None


def on_cpu(command):
    return command if CPU is None else ["taskset", "-c", str(CPU)] + command


def pin_renderers(driver):
    """Puts the main thread of each renderer of the driver's browser (its
    process's first thread, the page's own) on processor CPU."""
    if CPU is None:
        return
    parents = {}
    for entry in pathlib.Path("/proc").iterdir():
        if entry.name.isdigit():
            try:
                fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
                parents[int(entry.name)] = int(fields[1])
            except (OSError, IndexError):
                pass

    def descends(pid, ancestor):
        while pid in parents and pid != ancestor:
            pid = parents[pid]
        return pid == ancestor

    for pid in parents:
        if descends(pid, driver.service.process.pid):
            try:
                command = pathlib.Path("/proc/%d/cmdline" % pid).read_bytes()
            except OSError:
                continue
            if b"--type=renderer" in command:
                subprocess.run(["taskset", "-p", "-c", str(CPU), str(pid)], stdout=subprocess.DEVNULL, check=True)


def native_sviluppo(bin_dir, digits):
    """Milliseconds of the native program's whole process."""
    keys = (" 1\n7\n%d\nn\n" % digits).encode()
    with open(os.devnull, "wb") as out:
        started = time.perf_counter()
        subprocess.run(on_cpu([str(bin_dir / "sviluppo")]), input=keys, stdout=out, check=True)
        return (time.perf_counter() - started) * 1000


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


def open_sviluppo(site, page):
    page.open(site.url + "index.html#sviluppo")
    page.wait_text("Premi un tasto")
    page.script(MARK_KEYS)
    pin_renderers(page.driver)


def expansion(page, digits):
    """The milliseconds from Enter to the program's next wait for a key (the
    last digits are drawn right before it) for 1/7 to digits, and the frames
    a second meanwhile; the program then asks for the next fraction."""
    page.type("1\n7\n%d" % digits)
    page.wait_text("Quante cifre decimali\\? %d" % digits)
    frames = page.script("return numeriPagina.frames()")
    page.script("window.benchEnter = null")
    page.type("\n")
    elapsed = wait_key_wait_after(page, "window.benchEnter")
    rate = (page.script("return numeriPagina.frames()") - frames) / elapsed * 1000
    page.type("s")
    page.wait_text("Numeratore\\?$")
    return elapsed, rate


def sviluppo(site, page, bin_dir, runs, digits):
    """Medians of expansion's milliseconds, of the native whole process and of
    the naive loop, taking turns, and the frames a second in the page."""
    open_sviluppo(site, page)
    times, natives, naives, rates = [], [], [], []
    for _ in range(runs):
        elapsed, rate = expansion(page, digits)
        times.append(elapsed)
        rates.append(rate)
        natives.append(native_sviluppo(bin_dir, digits))
        naive, length = page.script(NAIVE_LOOP, digits)
        assert length == digits
        naives.append(naive)
    median = statistics.median
    return median(times), median(natives), median(naives), median(rates)


def side_by_side(sites, bin_dir, runs, digits):
    """Medians of expansion's milliseconds in each site, each in a browser of
    its own warmed by two expansions, taking turns with each other, the
    native whole process and the naive loop (in the first site's page)."""
    servers = [browser.Site(site) for site in sites]
    pages = [browser.Page(browser.start_browser()) for _ in sites]
    times = [[] for _ in sites]
    natives, naives = [], []
    try:
        for server, page in zip(servers, pages):
            open_sviluppo(server, page)
            expansion(page, digits)
            expansion(page, digits)
        for _ in range(runs):
            for page, kept in zip(pages, times):
                kept.append(expansion(page, digits)[0])
            natives.append(native_sviluppo(bin_dir, digits))
            naives.append(pages[0].script(NAIVE_LOOP, digits)[0])
    finally:
        for page in pages:
            page.driver.quit()
        for server in servers:
            server.stop()
    median = statistics.median
    return [median(kept) for kept in times], median(natives), median(naives)


def compare(args):
    """Two builds' sites side by side: --site, then --against."""
    print("| sviluppo 1/7 (median of %d runs) | %s | %s |" % (args.runs, args.site, args.against))
    print("| --- | ---: | ---: |")
    for digits in (10**6, 10**7):
        (this, other), native, naive = side_by_side([args.site, args.against], args.bin, args.runs, digits)
        cells = ["%.1f ms, %.2fx native, the plain loop %.2fx as long" % (t, t / native, naive / t) for t in (this, other)]
        print("| %d digits (native %.1f ms, the plain loop %.1f ms) | %s | %s |" % (digits, native, naive, *cells))


def break_response(site, page, runs, delay_ms=300):
    """Milliseconds from Ctrl-C, sent delay_ms into the output, to the menu
    waiting for a key. A billion digits, so that the key surely comes while
    they are written."""
    times = []
    for _ in range(runs):
        page.open(site.url + "index.html#sviluppo")
        page.wait_text("Premi un tasto")
        page.type("1\n7\n1000000000")
        page.wait_text("Quante cifre decimali\\? 1000000000")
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


def largest_picture(site, page, runs):
    """The longest part of a frame that divisori's 1600 cells take, in
    milliseconds, the frames, and the seconds until the picture is whole."""
    longest, frames, whole = [], [], []
    for _ in range(runs):
        page.open(site.url + "index.html#divisori")
        page.wait_text("Quale numero")
        started = time.perf_counter()
        page.type("2095133040\n")
        page.wait(lambda: page.script("return numeriPagina.pictureComplete()"), "the whole picture")
        whole.append(time.perf_counter() - started)
        longest.append(page.script("return numeriPagina.pictureLongestSlice()"))
        frames.append(page.script("return numeriPagina.pictureSlices()"))
    median = statistics.median
    return median(longest), median(frames), median(whole)


def period_lengths(site, page):
    """Seconds from Enter to every period length up to 63949 known."""
    page.open(site.url + "index.html#periodo")
    page.wait_text("Premi un tasto")
    page.type("1\n63949")
    started = time.perf_counter()
    page.type("\n")
    page.wait(lambda: page.script("return numeriPagina.periodLengthsKnown()") == 63949, "every length", 600)
    return time.perf_counter() - started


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
    parser.add_argument("--cpu", type=int, help="the processor of the native program and of the page's main thread")
    parser.add_argument("--against", type=pathlib.Path,
                        help="another build's site: sviluppo's figures only, in two browsers taking turns")
    args = parser.parse_args()
    global CPU
    CPU = args.cpu
    os.environ["SITE"] = str(args.site)
    browser.SITE = args.site.resolve()
    if args.against:
        compare(args)
        return

    site = browser.Site()
    driver = browser.start_browser()
    page = browser.Page(driver)
    try:
        load = page_load(site, page, args.runs)
        million = sviluppo(site, page, args.bin, args.runs, 10**6)
        ten_million = sviluppo(site, page, args.bin, args.runs, 10**7)
        response = break_response(site, page, args.runs)
        longest, frames, whole = largest_picture(site, page, args.runs)
        lengths = period_lengths(site, page)
    finally:
        driver.quit()
        site.stop()
    raw, packed = site_size(args.site)

    rows = [("page load to the menu", "%.0f ms" % load, "")]
    for digits, (page_time, native, naive, rate) in (("1 000 000", million), ("10 000 000", ten_million)):
        rows += [
            ("sviluppo 1/7, %s digits, Enter to the last digit drawn" % digits, "%.1f ms" % page_time,
             "%.2fx native (target <= 2x); the plain loop takes %.2fx as long" % (page_time / native, naive / page_time)),
            ("sviluppo 1/7, %s digits, native whole process" % digits, "%.1f ms" % native, ""),
            ("plain JavaScript loop into a Uint8Array, %s digits" % digits, "%.1f ms" % naive,
             "target >= 2x sviluppo's time at 10 000 000" if digits == "10 000 000" else ""),
        ]
    rows += [
        ("frames drawn during sviluppo 1/7 to 10 000 000 digits", "%.0f /s" % ten_million[3], "target >= 30"),
        ("Ctrl-C to the menu during sviluppo 1/7 to 1 000 000 000 digits", "%.0f ms" % response,
         "target < 200 ms"),
        ("divisori 2095133040: the longest frame's part of its 1600 cells", "%.1f ms" % longest,
         "over %d frames, whole in %.2f s (target < 16.7 ms a frame)" % (frames, whole)),
        ("periodo 1/63949: the period lengths of 1/d up to 63949", "%.1f s" % lengths,
         "a slice of 8 ms at a time; the page takes keys meanwhile (one run)"),
        ("site on disk", "%.0f KB" % (raw / 1024), ""),
        ("site compressed (gzip -9)", "%.0f KB" % (packed / 1024), "target < 400 KB"),
    ]
    print("| figure (median of %d runs) | value | note |" % args.runs)
    print("| --- | ---: | --- |")
    for row in rows:
        print("| %s | %s | %s |" % row)


if __name__ == "__main__":
    main()
