"""The page around the menu: the launcher's screen, #name starts, the page
opened from file://, "Esci", and the teacher's bar."""
import pathlib
import tempfile
import time
import unittest

from browser import SITE, BrowserTest

MENU_TITLE = "║" + " " * 33 + "N U M E R I" + " " * 34 + "║"


class Menu(BrowserTest):
    def test_the_menu_is_the_launchers_framed_screen_in_the_pc_colours(self):
        page = self.open_menu()
        rows = page.rows()
        self.assertEqual(rows[0], "╔" + "═" * 78 + "╗")
        self.assertEqual(rows[2], MENU_TITLE)
        self.assertIn("1   fattori     La scomposizione di un numero in fattori primi", rows[6])
        self.assertIn("0   indovina    L'elaboratore indovina il numero che hai pensato", rows[15])
        self.assertEqual(rows[24], "")
        for column, row, expected in [(1, 1, "f11 b0"), (12, 7, "f14 b0"), (16, 7, "f15 b0"),
                                      (28, 7, "f7 b0"), (35, 3, "f14 b0")]:
            self.assertEqual(page.cell_class(column, row), expected, (column, row))
        self.assertIsNone(page.cursor())
        self.assertEqual(page.script("return document.documentElement.lang"), "it")
        self.assertEqual(page.script("return document.title"), "numeri")
        self.assertEqual(page.script("return document.fonts.check('16px \"Numeri Schermo\"')"), True)

    def test_a_name_after_the_hash_starts_that_program_and_its_end_brings_the_menu(self):
        cases = [
            ("#fattori", "Che numero\\?", "fattori"),
            ("#crivello", "Premi un tasto per iniziare", "crivello"),
        ]
        for fragment, first_screen, label in cases:
            with self.subTest(fragment):
                page = self.open(fragment)
                page.wait_text(first_screen)
                self.assertEqual(page.script("return document.getElementById('programma').textContent"), label)
                self.assertEqual(page.script("return document.title"), label + " — numeri")
                page.ctrl("c")
                page.wait_row(3, MENU_TITLE)
                self.assertEqual(page.script("return document.getElementById('programma').textContent"), "numeri")

    def test_an_unknown_name_opens_the_menu(self):
        page = self.open("#%3Cnessuno%3E")
        page.wait_row(3, MENU_TITLE)
        page.type("5")
        page.wait_text("Che numero \\? \\(max=92680\\)")

    def test_the_page_works_opened_from_the_file_system(self):
        page = self.page
        page.open((SITE / "index.html").as_uri() + "#diffquad")
        page.wait_text("Che numero \\? \\(max=92680\\)")
        page.type("15\n")
        page.wait_row(6, "15 = 4²-1²")
        self.assertEqual(page.script("return document.fonts.check('16px \"Numeri Schermo\"')"), True)

    def test_esci_closes_the_menu_and_a_key_opens_it_again(self):
        page = self.open_menu()
        page.type("e")
        page.wait(lambda: "chiuso" in page.script("return document.getElementById('avviso').textContent"),
                  "the closed notice")
        self.assertEqual(page.row(3), MENU_TITLE)
        page.type("x")
        page.type("2")
        page.wait_text("Quale numero \\?")


class TeacherBar(BrowserTest):
    def session(self):
        page = self.open_menu()
        page.type("1")
        page.wait_text("Che numero\\?")
        page.type("360\n")
        page.wait_row(10, "360 = 2 *3 *5")
        return page

    def copied(self, page):
        """The text "Copia il testo" puts on the clipboard."""
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        page.script("document.getElementById('copia').click()")
        page.wait(lambda: page.script("return document.getElementById('avviso').textContent") == "Testo copiato.",
                  "the copy")
        return self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('ERR ' + e))")

    def saved(self, page, name):
        """The text of the file "Salva" downloads."""
        with tempfile.TemporaryDirectory() as folder:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": folder})
            page.script("document.getElementById('salva').click()")
            saved = pathlib.Path(folder) / name
            page.wait(saved.is_file, name)
            time.sleep(0.2)
            return saved.read_text(encoding="utf-8")

    def test_copia_il_testo_copies_the_rows_gone_by_then_the_screen(self):
        page = self.session()
        lines = self.copied(page).split("\n")
        self.assertEqual(lines[2], MENU_TITLE)  # the menu left the screen when fattori started
        self.assertIn("Che numero? (max=2147483647) 360", lines)
        self.assertEqual(lines[-4:], ["360 = 2 *3 *5", "", "Ancora? (s/n)", ""])

    def test_salva_downloads_the_same_text(self):
        page = self.session()
        self.assertEqual(self.saved(page, "fattori.txt"), page.script("return numeriPagina.transcriptText()"))

    def test_a_very_long_session_keeps_its_beginning_and_end_and_still_copies_and_saves(self):
        page = self.open("#sviluppo")
        page.wait_text("Premi un tasto")
        # The key that ends the opening screen is the numerator's first.
        page.type("1\n7\n2000000000\n")
        # Far more rows than the page keeps (about 50,000 of 80 digits).
        page.wait(lambda: page.script("return numeriPagina.transcriptLeftOut()") > 200000,
                  "rows left out", seconds=60)
        page.ctrl("c")
        page.wait_row(3, MENU_TITLE)

        text = page.script("return numeriPagina.transcriptText()")
        self.assertLess(len(text), 2 * 2 * 1024 * 1024 + 10000)
        lines = text.split("\n")
        # The beginning: the opening screen, the questions, the first digits.
        self.assertEqual(lines[0], "╔" + "═" * 78 + "╗")
        self.assertIn("Denominatore? 7", lines)
        first = lines.index("Sviluppo decimale della frazione 1/7") + 2
        self.assertEqual(lines[first], "0," + ("142857" * 14)[:78])
        missing = [line for line in lines if "righe: di una sessione così lunga" in line]
        self.assertEqual(len(missing), 1)
        # The end: whole rows of digits up to the break mark, then the menu.
        end = next(i for i, line in enumerate(lines) if line.endswith("^C"))
        self.assertGreater(end, lines.index(missing[0]))
        for line in lines[lines.index(missing[0]) + 1:end]:
            self.assertRegex(line, "^[0-9]{80}$")
        self.assertEqual(lines[-23], MENU_TITLE)

        self.assertEqual(self.copied(page), text)
        self.assertEqual(self.saved(page, "numeri.txt"), text)

    def test_the_bar_works_from_the_keyboard_and_its_link_starts_the_page_afresh(self):
        page = self.session()
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.site.url.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        page.alt("c")
        page.wait(lambda: page.script("return document.getElementById('avviso').textContent") == "Testo copiato.",
                  "the copy from Alt-C")
        page.alt("m")
        page.wait_row(3, MENU_TITLE)
        self.assertEqual(page.script("return document.title"), "numeri")


if __name__ == "__main__":
    unittest.main()
