"""Drives the built site in headless Chromium: serves the site folder on
127.0.0.1 on a free port, opens its pages, types keys, and reads the screen
back as the page's text.

The site folder is in the SITE environment variable (ctest sets it).
"""
import functools
import http.server
import os
import pathlib
import re
import threading
import time
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

SITE = pathlib.Path(os.environ.get("SITE", "build/web/site")).resolve()
WAIT_SECONDS = 20
# axe-core as npm installed it in the web build.
AXE = pathlib.Path(os.environ.get("AXE", "build/web/web/npm/node_modules/axe-core/axe.min.js"))
AXE_SCRIPT = """
const done = arguments[arguments.length - 1];
axe.run(document, {runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa']}})
  .then(r => done(r.violations.map(v => v.id + ': ' + v.nodes.map(n => n.target.join(' ')).join(', '))));
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class Site:
    """The site (or a copy of it) on a plain static server, on a port the
    system picks."""

    def __init__(self, directory=SITE):
        handler = functools.partial(QuietHandler, directory=str(directory))
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    @property
    def url(self):
        return "http://127.0.0.1:%d/" % self.server.server_address[1]

    def stop(self):
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


def start_browser(width=1024, height=768, phone=False):
    """A headless Chromium window; phone: a touch screen of that size, three
    pixels to a CSS pixel."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    options.add_argument("--headless=new")
    if phone:
        options.add_experimental_option("mobileEmulation", {"deviceMetrics": {
            "width": width, "height": height, "pixelRatio": 3, "touch": True}})
    else:
        options.add_argument("--window-size=%d,%d" % (width, height))
    options.add_argument("--disable-gpu")
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


# Reads the 25 rows; the class of the run that holds a cell; whether the cursor shows.
ROWS_SCRIPT = """
return Array.from(document.querySelectorAll('#righe .riga'), r => r.textContent.replace(/ +$/, ''));
"""
CELL_SCRIPT = """
const row = document.querySelectorAll('#righe .riga')[arguments[1] - 1];
let column = arguments[0];
for (const span of row.children) {
  if (column <= span.textContent.length) return span.className;
  column -= span.textContent.length;
}
return null;
"""
CURSOR_SCRIPT = """
const c = document.getElementById('cursore');
const box = c.getBoundingClientRect(), rows = document.getElementById('righe').getBoundingClientRect();
const cell = [rows.width / 80, rows.height / 25];
return c.hidden ? null : [Math.round((box.left - rows.left) / cell[0]) + 1,
                          Math.floor((box.top - rows.top) / cell[1]) + 1];
"""


class Page:
    keys = Keys

    def __init__(self, driver):
        self.driver = driver

    def open(self, url):
        # From a blank page, so that a URL that differs only after the # loads afresh.
        self.driver.get("about:blank")
        self.driver.get(url)
        self.wait(lambda: self.driver.execute_script(
            "return window.numeriPagina && numeriPagina.ready()"), "the module to start")

    def rows(self):
        return self.driver.execute_script(ROWS_SCRIPT)

    def row(self, number):
        return self.rows()[number - 1]

    def text(self):
        return "\n".join(self.rows())

    def cell_class(self, column, row):
        return self.driver.execute_script(CELL_SCRIPT, column, row)

    def cursor(self):
        return self.driver.execute_script(CURSOR_SCRIPT)

    def axe(self):
        """axe-core's violations of the WCAG 2.1 A and AA rules on the page as it is."""
        self.script(AXE.read_text(encoding="utf-8"))
        return self.driver.execute_async_script(AXE_SCRIPT)

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def wait(self, condition, what, seconds=WAIT_SECONDS):
        deadline = time.monotonic() + seconds
        while True:
            value = condition()
            if value:
                return value
            if time.monotonic() > deadline:
                raise AssertionError("waited %gs for %s; the screen:\n%s"
                                     % (seconds, what, self.text()))
            time.sleep(0.05)

    def wait_text(self, pattern, seconds=WAIT_SECONDS):
        regex = re.compile(pattern, re.MULTILINE)
        return self.wait(lambda: regex.search(self.text()), repr(pattern), seconds)

    def wait_row(self, number, expected, seconds=WAIT_SECONDS):
        return self.wait(lambda: self.row(number) == expected,
                         "row %d to read %r" % (number, expected), seconds)

    def type(self, text):
        """Types text key by key ('\\n' is Enter)."""
        ActionChains(self.driver).send_keys(text).perform()

    def press(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def ctrl(self, letter):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(letter).key_up(
            Keys.CONTROL).perform()

    def alt(self, letter):
        ActionChains(self.driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()

    def paste(self, text):
        self.driver.execute_script("""
            const data = new DataTransfer();
            data.setData('text/plain', arguments[0]);
            document.getElementById('tastiera').dispatchEvent(
                new ClipboardEvent('paste', {clipboardData: data, bubbles: true, cancelable: true}));
        """, text)


class BrowserTest(unittest.TestCase):
    """One server and one browser for the tests of a class; each test opens
    the page afresh."""

    browser_options = {}

    @classmethod
    def setUpClass(cls):
        if not (SITE / "index.html").is_file():
            raise unittest.SkipTest("no site in %s (cmake --build --preset web)" % SITE)
        cls.site = Site()
        cls.addClassCleanup(cls.site.stop)
        cls.driver = start_browser(**cls.browser_options)
        cls.addClassCleanup(cls.driver.quit)
        cls.page = Page(cls.driver)

    def open(self, fragment=""):
        self.page.open(self.site.url + "index.html" + fragment)
        return self.page

    def open_menu(self):
        page = self.open()
        page.wait_text("Premi il tasto del programma che vuoi usare")
        return page


