"""The page on a phone (390×844, touch): the screen fills the width, a tap on
a menu line starts its program, and the keypad types into it; on a desktop
the keypad shows only when asked for."""
import unittest

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

from browser import BrowserTest

KEYPAD_SCRIPT = """
return Array.from(document.querySelectorAll('#tastierino button'),
                  b => [b.textContent, b.getAttribute('aria-label') || b.textContent]);
"""
BOX_SCRIPT = "const r = document.getElementById(arguments[0]).getBoundingClientRect(); return [r.width, r.height];"


def tap(driver, element, x=0, y=0):
    """A finger's tap at (x, y) from the element's centre."""
    finger = ActionBuilder(driver, mouse=PointerInput(interaction.POINTER_TOUCH, "dito"))
    finger.pointer_action.move_to(element, x, y).pointer_down().pointer_up()
    finger.perform()


class Phone(BrowserTest):
    browser_options = {"width": 390, "height": 844, "phone": True}

    def key(self, name):
        return self.driver.find_element("css selector", "#tastierino button[aria-label='%s'], "
                                        "#tastierino button[data-key='%s']" % (name, name))

    def test_a_tap_on_a_menu_line_starts_its_program_and_the_keypad_types_into_it(self):
        page = self.open_menu()
        width, height = page.script(BOX_SCRIPT, "schermo")
        self.assertGreater(width, 380, "the screen fills the width")
        self.assertGreater(float(page.script(
            "return parseFloat(getComputedStyle(document.getElementById('schermo')).fontSize)")), 7.9)
        self.assertEqual(page.script("return document.getElementById('tastierino').hidden"), False)
        self.assertEqual(page.script("return document.getElementById('tastiera').inputMode"), "none",
                         "no system keyboard over the keypad")
        # Every key of the keypad has an Italian name.
        names = dict(page.script(KEYPAD_SCRIPT))
        self.assertEqual(names["−"], "Meno")
        self.assertEqual(names["⌫"], "Cancella")
        self.assertEqual(names["←"], "Freccia a sinistra")
        self.assertEqual(names["Invio"], "Invio")
        self.assertEqual(len(names), 21)

        rows = self.driver.find_elements("css selector", "#righe .riga")
        line = page.rows().index(next(r for r in page.rows() if "fattori " in r))
        tap(self.driver, rows[line], -width / 2 + width * 20 / 80, 0)
        page.wait_text("Che numero\\?")
        for name in ["3", "6", "0", "5", "Cancella", "Enter"]:
            self.key(name).click()
        page.wait_row(10, "360 = 2 *3 *5")
        self.assertNotEqual(page.script("return document.activeElement.tagName"), "BUTTON",
                            "the keypad's keys take no focus")
        self.key("n").click()
        page.wait_text("Premi il tasto del programma che vuoi usare")

    def test_a_tap_off_the_menu_lines_starts_nothing(self):
        page = self.open_menu()
        rows = self.driver.find_elements("css selector", "#righe .riga")
        tap(self.driver, rows[1])
        tap(self.driver, rows[20])
        self.assertEqual(page.script("return document.getElementById('programma').textContent"), "numeri")


class Desktop(BrowserTest):
    def test_the_keypad_shows_only_when_asked_for(self):
        page = self.open_menu()
        shown = "return [document.getElementById('tastierino').hidden, document.getElementById('tastiera').inputMode]"
        self.assertEqual(page.script(shown), [True, ""])
        self.driver.find_element("id", "tastierino-mostra").click()
        # The system's keyboard stays away while the keypad shows, and comes back with it hidden.
        self.assertEqual(page.script(shown), [False, "none"])
        self.assertEqual(self.driver.find_element("id", "tastierino-mostra").get_attribute("aria-pressed"), "true")
        self.assertEqual(page.script("return document.activeElement.id"), "tastiera")
        self.driver.find_element("id", "tastierino-mostra").click()
        self.assertEqual(page.script(shown), [True, ""])


if __name__ == "__main__":
    unittest.main()
