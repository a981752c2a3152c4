"""The author's lines of the framed screens from the settings file beside
index.html, served and from file://; without the file, or with a broken one,
the built lines."""
import pathlib
import shutil
import tempfile
import unittest

from browser import SITE, BrowserTest, Site

SETTINGS = """window.numeriImpostazioni = {
  firma: "Prof. Rossi",
  contatti: ["Classe 2ª B", "Scuola media G. Verdi, Torino", "rossi@scuola.example"],
};
"""


def centred(text):
    """A row of the credits screen holding text alone, centred as the kit does."""
    column = (82 - len(text)) // 2
    return "║" + " " * (column - 2) + text + " " * (80 - column - len(text)) + "║"


class AuthorLines(BrowserTest):
    @classmethod
    def setUpClass(cls):
        super().setUpClass()
        folder = tempfile.TemporaryDirectory()
        cls.addClassCleanup(folder.cleanup)
        cls.copy = pathlib.Path(folder.name) / "site"
        shutil.copytree(SITE, cls.copy)

    def credits(self, url):
        page = self.page
        page.open(url)
        page.wait_text("PERIODO E ANTIPERIODO DI UNA FRAZIONE")
        return page.rows()

    def test_the_settings_file_sets_the_lines_served_and_from_file(self):
        (self.copy / "impostazioni.js").write_text(SETTINGS, encoding="utf-8")
        site = Site(self.copy)
        self.addCleanup(site.stop)
        for url in (site.url + "index.html#periodo", (self.copy / "index.html").as_uri() + "#periodo"):
            rows = self.credits(url)
            self.assertEqual(rows[10], centred("vers. 1.1 (1998) by Prof. Rossi"), url)
            self.assertEqual(rows[14:17], [centred("Classe 2ª B"), centred("Scuola media G. Verdi, Torino"),
                                           centred("rossi@scuola.example")], url)

    def test_without_the_file_or_with_a_broken_one_the_built_lines(self):
        cases = {
            "the site as built": None,
            "no file": "",
            "a syntax error": 'window.numeriImpostazioni = { firma: "Prof. Rossi", ',
            "a signature that is no text": "window.numeriImpostazioni = { firma: 42 };",
            "four contact lines": 'window.numeriImpostazioni = { contatti: ["a", "b", "c", "d"] };',
        }
        for case, text in cases.items():
            with self.subTest(case):
                settings = self.copy / "impostazioni.js"
                if text is None:
                    shutil.copy(SITE / "impostazioni.js", settings)
                elif text == "":
                    settings.unlink(missing_ok=True)
                else:
                    settings.write_text(text, encoding="utf-8")
                rows = self.credits((self.copy / "index.html").as_uri() + "#periodo")
                self.assertEqual(rows[10], centred("vers. 1.1 (1998) by numeri"))
                self.assertEqual(rows[14], centred("numeri"))


if __name__ == "__main__":
    unittest.main()
