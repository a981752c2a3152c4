"""The page for readers who cannot see it, or cannot bear it blinking: what
the live region says of each program, long output said short, the blink
stopped by the bar's control and under reduced motion, the cursor at rest,
the keyboard out of the screen by Ctrl-F6 and "Dove sono?" by Ctrl-F7, the
"Testo" view reflowing at 320 CSS pixels, and axe-core's WCAG 2.1 A and AA
rules on every kind of page state."""
import json
import re
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains

from browser import BrowserTest

# Each announcement of the live region, its lines joined by line ends.
HEARD_SCRIPT = """
return Array.from(document.getElementById('voce').children,
                  a => Array.from(a.children, p => p.textContent).join('\\n'));
"""
# What a cell's look is made of, as the browser draws it.
LOOK_SCRIPT = """
const style = getComputedStyle(arguments[0]);
return [style.color, style.visibility, style.textDecorationLine].join(' ');
"""


class Access(BrowserTest):
    def open(self, fragment=""):
        # Each test from no kept choice: the origin keeps them between tests.
        page = super().open(fragment)
        page.script("localStorage.clear()")
        return super().open(fragment)

    def heard(self, page):
        return page.script(HEARD_SCRIPT)

    def wait_heard(self, page, text):
        return page.wait(lambda: text in self.heard(page), "the live region to say %r (it said %r)"
                         % (text, self.heard(page)[-3:]))

    def ctrl_key(self, key):
        ActionChains(self.driver).key_down(self.page.keys.CONTROL).send_keys(key).key_up(
            self.page.keys.CONTROL).perform()

    def test_the_live_region_says_each_program_in_words(self):
        ancora = "\nAncora? s o n"
        paths = [
            ("fattori", ["360\n"], "360 = 2 alla terza per 3 al quadrato per 5" + ancora),
            ("divisori", ["12\n"], "12 ha 6 divisori: 1, 2, 3, 4, 6 e 12" + ancora),
            ("periodo", [" ", "1\n", "12\n"],
             "1 fratto 12 = 0 virgola 0 8, periodo 3\nAntiperiodo di 2 cifre, periodo di 1 cifra." + ancora),
            ("sviluppo", [" ", "22\n", "7\n", "5\n"],
             "sviluppo di 22 fratto 7 con 5 cifre: 3 virgola 1 4 2 8 5" + ancora),
            ("diffquad", ["15\n"], "15 si scrive in 2 modi come differenza di due quadrati: "
             "4 al quadrato meno 1 al quadrato; 8 al quadrato meno 7 al quadrato" + ancora),
            ("crivello", [" ", " "], "Il crivello usa il 3: sullo schermo restano 240 numeri\n"
             "Premi un tasto per cancellare i multipli di 3"),
            ("quadcifre", ["7\n"], "7, 49, 97, 130, 10 e 1: finisce in 1, che dà ancora 1" + ancora),
            ("cubicifre", ["3\n"], "3, 27, 351 e 153: finisce in 153, che dà ancora 153" + ancora),
            ("treenne", ["3\n"], "3, 10, 5, 16, 8, 4, 2 e 1: la successione di 3 sale fino a 16 al passo 3 "
             "e arriva a 1 dopo 7 passi" + ancora),
            ("indovina", [" ", "nsnssns"], "Sì\nAvevi pensato il numero 37, trovato con 7 domande" + ancora),
        ]
        for program, keys, said in paths:
            with self.subTest(program):
                page = self.open("#" + program)
                for typed in keys:
                    # Each key once the program waits for it, as a listener would.
                    for key in typed:
                        waits = page.script("return numeriPagina.lastKeyWait()")
                        page.type(key)
                        page.wait(lambda: page.script("return numeriPagina.lastKeyWait()") != waits,
                                  "the program to take %r" % key)
                self.wait_heard(page, said)
                # The prompt in words when the program starts waiting; never a padded row.
                self.assertTrue(all(not line.endswith(" ") for said in self.heard(page)
                                    for line in said.split("\n")))

    def test_long_output_is_said_short(self):
        page = self.open("#sviluppo")
        page.wait_text("Premi un tasto")
        page.type(" 1\n7\n100000\n")
        self.wait_heard(page, "sviluppo di 1 fratto 7 con 100000 cifre: 0 virgola 1 4 2 8 5 7 1 4 2 8 5 7 "
                              "1 4 2 8 5 7 1 4 2 8 5 7 …, le cifre sono nel testo\nAncora? s o n")
        # No run of digits is read out, the rows of digits least of all.
        self.assertEqual([said for said in self.heard(page) if re.search("[0-9]{17}", said)], [])

    def test_the_blink_stops_with_the_control_and_is_kept(self):
        page = self.open("#crivello")
        page.wait_text("Premi un tasto per iniziare")
        page.type(" ")
        page.wait_text("cancellare i multipli di 2")
        prime = page.script("return document.querySelector('#righe .k')")
        self.assertEqual(len(self.looks(page, prime)), 2, "the prime blinks before")
        page.script("document.getElementById('lampeggio').click()")
        looks = self.looks(page, prime)
        self.assertEqual(len(looks), 1, looks)
        self.assertIn("underline", looks.pop(), "a steady prime still stands out")
        self.assertEqual(page.script("return document.getElementById('lampeggio').getAttribute('aria-pressed')"),
                         "true")
        # The next visit keeps it.
        page = super().open("#crivello")
        page.wait_text("Premi un tasto per iniziare")
        page.type(" ")
        page.wait_text("cancellare i multipli di 2")
        self.assertEqual(len(self.looks(page, page.script("return document.querySelector('#righe .k')"))), 1)

    def test_reduced_motion_starts_with_the_blink_stopped(self):
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {
            "features": [{"name": "prefers-reduced-motion", "value": "reduce"}]})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.setEmulatedMedia", {"features": []})
        page = self.open("#crivello")
        page.wait_text("Premi un tasto per iniziare")
        page.type(" ")
        page.wait_text("cancellare i multipli di 2")
        prime = page.script("return document.querySelector('#righe .k')")
        self.assertEqual(len(self.looks(page, prime)), 1)
        cursor = page.script("return document.getElementById('cursore')")
        self.assertEqual(len(self.looks(page, cursor)), 1)

    def test_the_cursor_rests_shown_after_five_seconds_without_a_key(self):
        page = self.open("#fattori")
        page.wait_text("Che numero")
        page.type("3")
        page.press(page.keys.BACKSPACE)
        cursor = page.script("return document.getElementById('cursore')")
        self.assertEqual(len(self.looks(page, cursor, seconds=1)), 2, "it blinks after a key")
        time.sleep(4.5)
        self.assertEqual(self.looks(page, cursor), {"rgb(170, 170, 170) visible none"})

    def looks(self, page, element, seconds=2):
        """The looks an element takes over some seconds."""
        seen = set()
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            seen.add(page.script(LOOK_SCRIPT, element))
            time.sleep(0.05)
        return seen

    def test_ctrl_f6_takes_the_keyboard_to_the_bar_and_esc_brings_it_back(self):
        page = self.open("#crivello")
        page.wait_text("Premi un tasto per iniziare")
        self.ctrl_key(page.keys.F6)
        page.wait(lambda: page.script("return document.activeElement.closest('#barra') !== null"),
                  "the focus in the bar")
        self.assertRegex(page.script("return document.getElementById('avviso').textContent"), "^Sei nella barra")
        page.press(page.keys.ESCAPE)
        page.wait(lambda: page.script("return document.activeElement.id") == "tastiera", "the focus back")
        # The program was given neither key.
        self.assertIn("Premi un tasto per iniziare", page.text())

    def test_ctrl_f7_says_where_the_cursor_is(self):
        page = self.open("#fattori")
        page.wait_text("Che numero")
        page.type("36")
        page.wait_text(r"\) 36$")
        self.ctrl_key(page.keys.F7)
        self.wait_heard(page, "Riga 1, colonna 32: Che numero? (max=2147483647) 36")
        self.assertEqual(page.row(1), "Che numero? (max=2147483647) 36")

    def test_the_text_view_reflows_at_320_pixels_with_the_typing_at_its_end(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 320, "height": 640, "deviceScaleFactor": 1, "mobile": False})
        self.addCleanup(self.driver.execute_cdp_cmd, "Emulation.clearDeviceMetricsOverride", {})
        page = self.open("#fattori")
        page.wait_text("Che numero")
        # The screen itself fits too, in its smallest rows.
        self.assertLessEqual(page.script("return document.documentElement.scrollWidth"), 320, "the screen's side scroll")
        self.assertEqual(page.script("return Array.from(document.querySelectorAll('#tastierino button'))"
                                     ".filter(b => b.scrollWidth > b.clientWidth).map(b => b.textContent)"), [],
                         "keypad labels wider than their keys")
        page.script("document.getElementById('testo-vista').click()")
        page.type("360\n")
        page.wait_text("Ancora")
        view = "document.getElementById('testo')"
        page.wait(lambda: page.script("return %s.textContent.includes('Ancora? (s/n)')" % view), "the text view")
        self.assertEqual(page.script("return %s.textContent" % view), page.script(
            "return numeriPagina.transcriptText()"))
        self.assertEqual(page.script("return getComputedStyle(document.getElementById('righe')).display"), "none",
                         "in the screen's place")
        self.assertLessEqual(page.script("return document.documentElement.scrollWidth"), 320, "no side scroll")
        page.type("s12")
        page.wait(lambda: page.script("return %s.textContent.endsWith('Che numero? (max=2147483647) 12\\n')"
                                      % view), "the line being typed at the end")
        self.assertEqual(self.axe(page), [])

    def test_the_size_control_grows_the_screen_and_the_text(self):
        page = self.open("#fattori")
        page.wait_text("Che numero")
        row = "return parseFloat(getComputedStyle(document.getElementById('schermo')).getPropertyValue('--riga'))"
        text = "return parseFloat(getComputedStyle(document.getElementById('testo')).fontSize)"
        before = page.script(row), page.script(text)
        page.script("document.getElementById('piu-grande').click()")
        after = page.script(row), page.script(text)
        self.assertAlmostEqual(after[0] / before[0], 1.25, delta=0.05)
        self.assertAlmostEqual(after[1] / before[1], 1.25, delta=0.01)

    def axe(self, page):
        return page.axe()

    def test_axe_finds_no_wcag_a_or_aa_fault(self):
        states = [
            ("the menu", "", []),
            ("the text view", "#fattori", ["js:document.getElementById('testo-vista').click()", "360\n"]),
            ("fattori", "#fattori", ["36"]),
            ("divisori", "#divisori", ["12\n"]),
            ("periodo", "#periodo", [" ", "1\n"]),
            ("sviluppo", "#sviluppo", [" ", "1\n7\n"]),
            ("diffquad", "#diffquad", ["15\n"]),
            ("crivello", "#crivello", [" ", " "]),
            ("quadcifre", "#quadcifre", ["7\n"]),
            ("cubicifre", "#cubicifre", ["3"]),
            ("treenne", "#treenne", ["27\n"]),
            ("indovina", "#indovina", [" ", "ns"]),
        ]
        for what, fragment, steps in states:
            with self.subTest(what):
                page = self.open(fragment)
                page.wait(lambda: page.script("return numeriPagina.lastKeyWait() !== null"), "a key wait")
                for step in steps:
                    if step.startswith("js:"):
                        page.script(step[3:])
                    else:
                        page.type(step)
                    time.sleep(0.3)
                self.assertEqual(self.axe(page), [], json.dumps(self.heard(page)[-2:], ensure_ascii=False))


if __name__ == "__main__":
    unittest.main()
