"""The site served over http installs and works offline: its manifest and
icons, its service worker, and the site loading with the server stopped;
from file:// none of this is there."""
import unittest

from browser import SITE, BrowserTest, Site

MANIFEST_SCRIPT = """
const done = arguments[0];
const link = document.querySelector('link[rel=manifest]');
fetch(link.href).then(r => r.json()).then(async manifest => {
  const sizes = [];
  for (const icon of manifest.icons.filter(i => i.type === 'image/png')) {
    const image = new Image();
    image.src = new URL(icon.src, link.href);
    await image.decode();
    sizes.push([icon.sizes, image.naturalWidth, image.naturalHeight]);
  }
  done([manifest.name, manifest.lang, manifest.start_url, manifest.display, sizes]);
}, e => done('ERR ' + e));
"""
WORKER_SCRIPT = """
const done = arguments[0];
navigator.serviceWorker.ready.then(() => {
  const wait = () => navigator.serviceWorker.controller ? done(true) : setTimeout(wait, 50);
  wait();
});
"""


class Offline(BrowserTest):
    def test_served_over_http_the_site_installs_and_loads_with_the_server_stopped(self):
        site = Site()
        try:
            page = self.page
            page.open(site.url + "index.html")
            page.wait_text("Premi il tasto del programma che vuoi usare")
            self.assertEqual(self.driver.execute_async_script(MANIFEST_SCRIPT), [
                "numeri", "it", "./index.html", "standalone",
                [["192x192", 192, 192], ["512x512", 512, 512]]])
            self.assertTrue(page.script(
                "return document.querySelector('link[rel=icon]').href.endsWith('icona.svg')"))
            self.assertTrue(self.driver.execute_async_script(WORKER_SCRIPT))
        finally:
            site.stop()
        for fragment in ["", "#fattori"]:
            with self.subTest(fragment):
                page.open(site.url + "index.html" + fragment)
                page.wait_text("Premi il tasto del programma|Che numero\\?")
        page.type("360\n")
        page.wait_row(10, "360 = 2 *3 *5")

    def test_from_the_file_system_there_is_no_manifest_and_no_worker(self):
        page = self.page
        page.open((SITE / "index.html").as_uri())
        page.wait_text("Premi il tasto del programma che vuoi usare")
        self.assertIsNone(page.script("return document.querySelector('link[rel=manifest]')"))
        self.assertFalse(page.script("return !!(navigator.serviceWorker && navigator.serviceWorker.controller)"))


if __name__ == "__main__":
    unittest.main()
