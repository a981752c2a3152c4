"""Keys in the page: letters of an Italian keyboard, editing, an extended key,
a paste, the cursor, and the break key during long output."""
import re
import time
import unittest

from browser import BrowserTest

MENU_TITLE = "║" + " " * 33 + "N U M E R I" + " " * 34 + "║"


class Keys(BrowserTest):
    def test_typed_letters_and_backspace_reach_the_line_being_read(self):
        page = self.open("#fattori")
        page.wait_text("Che numero\\?")
        prompt = "Che numero? (max=2147483647) "
        row = page.rows().index(prompt.rstrip()) + 1
        self.assertEqual(page.cursor(), [len(prompt) + 1, row])
        page.type("èàòùìé°")
        page.wait_row(row, prompt + "èàòùìé°")
        self.assertEqual(page.cursor(), [len(prompt) + 8, row])
        page.press(*[page.keys.BACKSPACE] * 7)
        page.type("3605")
        page.press(page.keys.BACKSPACE)
        page.type("\n")
        page.wait_text("360 = 2 \\*3 \\*5")

    def test_an_extended_key_is_taken_whole(self):
        # periodo leaves the key that ends its credits to the numerator's
        # line, which skips extended keys: no half of F3 is typed.
        page = self.open("#periodo")
        page.wait_text("Premi un tasto")
        page.press(page.keys.F3)
        page.wait_text("^Numeratore\\?$")
        self.assertIsNotNone(page.cursor())
        page.type("1\n")
        page.wait_text("Denominatore\\?")
        self.assertIn("Numeratore? 1", page.rows())

    def test_a_paste_types_its_text_in_order(self):
        page = self.open("#periodo")
        page.wait_text("Premi un tasto")
        page.paste("12\r\n7\n")
        page.wait_text("Lunghezza Periodo: 6")
        self.assertIn("12/7=1,(714285)", page.rows())

    def test_an_on_screen_keyboard_types_its_text_and_edits(self):
        # What a phone's keyboard sends: text as input, Backspace and Enter
        # as edits of the text.
        page = self.open("#fattori")
        page.wait_text("Che numero\\?")
        page.script("""
            const input = document.getElementById('tastiera');
            const edit = type => input.dispatchEvent(
                new InputEvent('beforeinput', {inputType: type, bubbles: true, cancelable: true}));
            input.value = '3605';
            input.dispatchEvent(new InputEvent('input', {inputType: 'insertText', bubbles: true}));
            edit('deleteContentBackward');
            edit('insertLineBreak');""")
        page.wait_text("360 = 2 \\*3 \\*5")

    def test_ctrl_c_during_long_output_ends_sviluppo_and_brings_the_menu(self):
        # Far more digits than the page writes in a few seconds (a hundred
        # million take about one), so that the break key surely comes while
        # they are written, whatever the speed of the machine.
        page = self.open("#sviluppo")
        page.wait_text("Premi un tasto")
        page.type("1\n7\n2000000000\n")
        page.wait_text("(142857){13}")
        # The page keeps drawing while the digits run.
        frames = page.script("return numeriPagina.frames()")
        page.wait(lambda: page.script("return numeriPagina.frames()") > frames + 5, "frames of output")
        started = time.monotonic()
        page.ctrl("c")
        page.wait_row(3, MENU_TITLE, seconds=2)
        self.assertLess(time.monotonic() - started, 1.5)
        # The break mark follows the digits, on their row or wrapped to the next.
        joined = page.script("return numeriPagina.transcriptText()").replace("\n", "")
        self.assertTrue(re.search("[0-9]\\^C", joined), "no break mark after the digits")

if __name__ == "__main__":
    unittest.main()
