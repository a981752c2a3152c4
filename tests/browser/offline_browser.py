"""The site served over http installs and works offline: its manifest and
icons, its service worker, the site loading with the server stopped, and the
teacher's settings file from the server first and offline from its last
copy; from file:// none of this is there."""
import os
import pathlib
import shutil
import tempfile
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

    def test_the_settings_file_comes_from_the_server_first_and_offline_from_its_last_copy(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        copy = pathlib.Path(folder.name) / "site"
        shutil.copytree(SITE, copy)
        settings = copy / "impostazioni.js"
        signed = 'window.numeriImpostazioni = { firma: "%s" };\n'
        site = Site(copy)
        try:
            page = self.page
            settings.write_text(signed % "Prof. Rossi", encoding="utf-8")
            page.open(site.url + "index.html#periodo")
            page.wait_text("by Prof\\. Rossi")
            self.assertTrue(self.driver.execute_async_script(WORKER_SCRIPT))
            # A teacher's change, through the worker, shows at the next load.
            settings.write_text(signed % "Prof. Bianchi", encoding="utf-8")
            # Dated later than the copy before, which the server dates in whole seconds.
            later = settings.stat().st_mtime + 10
            os.utime(settings, (later, later))
            self.driver.refresh()
            page.wait_text("by Prof\\. Bianchi")
        finally:
            site.stop()
        # A new visit, offline.
        self.driver.get("about:blank")
        page.open(site.url + "index.html#periodo")
        page.wait_text("by Prof\\. Bianchi")

    def test_from_the_file_system_there_is_no_manifest_and_no_worker(self):
        page = self.page
        page.open((SITE / "index.html").as_uri())
        page.wait_text("Premi il tasto del programma che vuoi usare")
        self.assertIsNone(page.script("return document.querySelector('link[rel=manifest]')"))
        self.assertFalse(page.script("return !!(navigator.serviceWorker && navigator.serviceWorker.controller)"))


if __name__ == "__main__":
    unittest.main()
