"""The page in a classroom: which keys the page takes from the browser, copy
with a selection, a long paste, the keyboard back on the screen after the
bar's buttons, history and the address, and links that carry the input."""
import os
import pathlib
import subprocess
import tempfile
import unittest

from selenium.webdriver.common.action_chains import ActionChains

from browser import BrowserTest

MENU_TITLE = "║" + " " * 33 + "N U M E R I" + " " * 34 + "║"
NATIVE_BIN = pathlib.Path(os.environ.get("NATIVE_BIN", "build/default/bin"))

# A key event sent to the keys' box; whether the page kept the browser from
# acting on it.
PREVENTED_SCRIPT = """
const [key, shift, ctrl, alt, meta] = arguments;
const event = new KeyboardEvent('keydown', {key, shiftKey: shift, ctrlKey: ctrl, altKey: alt,
                                            metaKey: meta, bubbles: true, cancelable: true});
document.getElementById('tastiera').dispatchEvent(event);
return event.defaultPrevented;
"""
SHIFT, CTRL, ALT, META = 1, 2, 4, 8

# Keys the browser keeps, with their Mac forms; none of them reaches the program.
BROWSER_KEYS = [
    ("F5", 0), ("r", CTRL), ("r", META), ("F11", 0), ("F12", 0), ("I", CTRL | SHIFT),
    ("+", CTRL), ("-", CTRL), ("0", CTRL), ("=", CTRL), ("+", META), ("-", META), ("0", META),
    ("l", CTRL), ("l", META), ("f", CTRL), ("f", META), ("p", CTRL), ("p", META),
    ("t", CTRL), ("w", CTRL), ("n", CTRL), ("t", META), ("w", META), ("n", META),
    ("Tab", CTRL), ("Tab", CTRL | SHIFT), ("ArrowLeft", ALT), ("ArrowRight", ALT),
    ("[", META), ("]", META), ("v", CTRL), ("c", META),
    ("Control", CTRL), ("Shift", SHIFT), ("Alt", ALT), ("Meta", META), ("AltGraph", CTRL | ALT),
    ("CapsLock", 0), ("Dead", 0), ("Unidentified", 0), ("€", 0),
]
# Keys the program takes (Ctrl-C apart: it ends the program).
PROGRAM_KEYS = [
    ("a", 0), ("Z", SHIFT), ("7", 0), ("è", 0), ("°", SHIFT), ("@", CTRL | ALT), (" ", 0),
    ("Backspace", 0), ("Tab", 0), ("Tab", SHIFT), ("F1", 0), ("F10", 0), ("F2", CTRL),
    ("ArrowUp", 0), ("ArrowLeft", 0), ("Home", CTRL), ("Delete", 0), ("PageDown", 0), ("Insert", 0),
]


def grant_clipboard(test):
    test.driver.execute_cdp_cmd("Browser.grantPermissions", {
        "origin": test.site.url.rstrip("/"),
        "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})


def clipboard(test):
    return test.driver.execute_async_script(
        "navigator.clipboard.readText().then(arguments[0], e => arguments[0]('ERR ' + e))")


def notice(page):
    return page.script("return document.getElementById('avviso').textContent")


class Keys(BrowserTest):
    def prevented(self, page, key, mods):
        return page.script(PREVENTED_SCRIPT, key, bool(mods & SHIFT), bool(mods & CTRL),
                           bool(mods & ALT), bool(mods & META))

    def test_the_browser_keeps_its_keys_and_the_program_takes_its_own(self):
        page = self.open("#fattori")
        page.wait_text("Che numero\\?")
        for key, mods in BROWSER_KEYS:
            with self.subTest(key=key, mods=mods):
                self.assertFalse(self.prevented(page, key, mods))
        for key, mods in PROGRAM_KEYS:
            with self.subTest(key=key, mods=mods):
                self.assertTrue(self.prevented(page, key, mods))
        # The program took the characters among them and is still waiting.
        page.wait_text("Che numero\\? \\(max=2147483647\\) aZ7è°@")
        self.assertEqual(page.script("return document.getElementById('programma').textContent"), "fattori")

    def test_ctrl_c_copies_a_mouse_selection_and_without_one_ends_the_program(self):
        page = self.open("#fattori")
        page.wait_text("Che numero\\?")
        grant_clipboard(self)
        row = page.rows().index("Che numero? (max=2147483647)")
        rows = self.driver.find_elements("css selector", "#righe .riga")
        # A selection made with the mouse over the prompt's first words.
        cell = rows[row].size["width"] / 80
        ActionChains(self.driver).move_to_element_with_offset(rows[row], -rows[row].size["width"] / 2 + 1, 0) \
            .click_and_hold().move_by_offset(cell * 10, 0).release().perform()
        self.assertEqual(page.script("return String(window.getSelection())"), "Che numero")
        page.ctrl("c")
        page.wait(lambda: clipboard(self) == "Che numero", "the selection in the clipboard")
        # The program still waits on its prompt, and takes keys.
        page.type("360\n")
        page.wait_row(10, "360 = 2 *3 *5")
        page.wait_text("Ancora\\?")
        page.script("window.getSelection().removeAllRanges()")
        page.ctrl("c")
        page.wait_row(3, MENU_TITLE)

    def test_a_paste_of_5000_characters_is_typed_whole_as_in_a_pipe(self):
        fattori = NATIVE_BIN / "fattori"
        if not fattori.is_file():
            self.skipTest("no native fattori in %s" % NATIVE_BIN)
        numbers = []
        text = ""
        while len(text) < 5000:
            numbers.append(str(2147483647 - 7919 * len(numbers)))
            text = "".join(number + "\ns" for number in numbers)
        text = text[:-1] + "n"
        page = self.open("#fattori")
        page.wait_text("Che numero\\?")
        page.paste(text)
        page.wait_row(3, MENU_TITLE, seconds=60)
        transcript = page.script("return numeriPagina.transcriptText()")
        headless = subprocess.run([str(fattori)], input=text.encode(), stdout=subprocess.PIPE,
                                  cwd=fattori.parent, check=True).stdout.decode()
        self.assertIn(headless, transcript)
        self.assertEqual(transcript.count(" = "), len(numbers))


class Focus(BrowserTest):
    def test_the_keyboard_goes_back_to_the_screen_after_each_bar_button(self):
        page = self.open("#fattori")
        page.wait_text("Che numero\\?")
        grant_clipboard(self)
        with tempfile.TemporaryDirectory() as folder:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                                        {"behavior": "allow", "downloadPath": folder})
            typed = ""
            for button, access_key in [("copia", "c"), ("link", "l"), ("salva", "s")]:
                for use in ("mouse", "access key"):
                    with self.subTest(button=button, use=use):
                        if use == "mouse":
                            self.driver.find_element("id", button).click()
                        else:
                            page.alt(access_key)
                        page.wait(lambda: page.script("return document.activeElement.id") == "tastiera",
                                  "the keyboard on the screen")
                        typed += "1"
                        page.type("1")
                        page.wait_text("\\(max=2147483647\\) %s$" % typed)


class Address(BrowserTest):
    def hash(self, page):
        return page.script("return location.hash")

    def test_back_brings_the_menu_forward_starts_the_program_again_and_its_end_the_menus_address(self):
        page = self.open_menu()
        page.type("1")
        page.wait_text("Che numero\\?")
        self.assertEqual(self.hash(page), "#fattori")
        self.driver.back()
        page.wait_row(3, MENU_TITLE)
        self.assertEqual(self.hash(page), "")
        self.assertIn("^C", page.script("return numeriPagina.transcriptText()"),
                      "the session so far stays in the text")
        self.driver.forward()
        page.wait_text("Che numero\\?")
        self.assertEqual(page.script("return document.title"), "fattori — numeri")
        page.type("360\nn")
        page.wait_row(3, MENU_TITLE)
        self.assertEqual(self.hash(page), "")
        self.driver.refresh()
        page.wait_text("Premi il tasto del programma che vuoi usare")

    def test_a_reload_shows_what_the_address_says(self):
        page = self.open_menu()
        page.type("2")
        page.wait_text("Quale numero \\?")
        self.driver.refresh()
        page.wait_text("Quale numero \\?")
        self.assertEqual(page.script("return document.getElementById('programma').textContent"), "divisori")

    def test_a_link_types_its_values_and_copia_il_link_repeats_the_answers(self):
        cases = [
            ("#fattori=360", 10, "360 = 2 *3 *5"),
            ("#periodo=1,7", 7, "1/7=0,(142857)"),
        ]
        for fragment, row, expected in cases:
            with self.subTest(fragment):
                page = self.open(fragment)
                page.wait_row(row, expected)
        grant_clipboard(self)
        page.type("s3605")
        page.press(page.keys.BACKSPACE)
        page.type("\n7\n")
        page.wait_text("^360/7=")
        self.driver.find_element("id", "link").click()
        page.wait(lambda: notice(page) == "Link copiato.", "the link copied")
        self.assertEqual(clipboard(self), self.site.url + "index.html#periodo=1,7,s360,7")


if __name__ == "__main__":
    unittest.main()
