"""The picture of each program's answer beside the screen: drawn from the
answer with the right marks and its text alternative, the same SVG the
command line writes with --svg, within a frame for the largest case, saved
as SVG and PNG, its data on request, hidden by the bar's control and kept
hidden, printed with the session's text; periodo's period lengths filling
in while the page answers keys; below the screen on a phone."""
import base64
import os
import pathlib
import subprocess
import tempfile
import time
import unittest
import xml.dom.minidom

from browser import BrowserTest

NATIVE_BIN = pathlib.Path(os.environ.get("NATIVE_BIN", "build/default/bin"))

# (program, keys typed, the arguments of the command line, marks, text alternative)
PICTURES = [
    ("fattori", "360\n", ["360"], 11,
     "L'albero dei fattori di 360: 360 = 2 · 180, 180 = 2 · 90, 90 = 2 · 45, 45 = 3 · 15 e 15 = 3 · 5; "
     "le foglie sono i fattori primi: 360 = 2³ · 3² · 5."),
    ("divisori", "360\n", ["360"], 24, "I 24 divisori di 360 = 2³ · 3² · 5, in 2 tabelle"),
    ("periodo", " 1\n7\n", ["1", "7"], 6,
     "La divisione di 1 per 7 dopo la virgola: i resti 1, 3, 2, 6, 4 e 5 danno le cifre 1, 4, 2, 8, 5 e 7, "
     "e torna il resto 1: le cifre del periodo si ripetono."),
    ("sviluppo", " 1\n7\n100\n", ["1", "7", "100"], 10, "Le 100 cifre di 1/7 dopo la virgola:"),
    ("diffquad", "15\n", ["15"], 2, "15 si scrive in 2 modi come differenza di due quadrati"),
    ("quadcifre", "15999\n", ["15999"], 20, "Da 15999 la successione passa per 269"),
    ("cubicifre", "55\n", ["55"], 3, "Da 55 la successione è già nel ciclo di 3 valori 55, 250 e 133"),
    ("treenne", "27\n", ["27"], 112,
     "La successione di 27 sale fino a 9232 al passo 77 e arriva a 1 dopo 111 passi."),
    ("indovina", " nsnssns", None, 8, "All'inizio il numero è da 0 a 100."),
]

# The pictures the page hears from now on (one listener a page).
LISTEN = """
if (!window.drawings) numeriPagina.onAnswer((facts, drawing) => drawings.push(drawing));
window.drawings = window.drawings || [];
drawings.length = 0;
"""
# The marks a picture shows: treenne's scale that is hidden has its own.
MARKS = """
const svg = document.querySelector('#figura svg');
if (!svg) return null;
return [...svg.querySelectorAll('.d-segno')].filter(m => m.closest('[display="none"]') === null).length;
"""
# The texts of the picture shown that stand out of it or cover one another,
# from the browser's own layout.
TEXTS_OUT_OF_PLACE = """
const svg = document.querySelector('#figura svg');
const view = svg.viewBox.baseVal;
const boxes = [...svg.querySelectorAll('text')].filter(t => t.closest('[display="none"]') === null).map(t => {
  const b = t.getBBox();
  return {text: t.textContent, left: b.x, top: b.y, right: b.x + b.width, bottom: b.y + b.height};
});
const faults = boxes.filter(b => b.left < -0.5 || b.top < -0.5 || b.right > view.width + 0.5
                                 || b.bottom > view.height + 0.5).map(b => 'cut: ' + b.text);
boxes.forEach((a, i) => boxes.slice(i + 1).forEach(b => {
  if (a.left < b.right - 1 && b.left < a.right - 1 && a.top < b.bottom - 1 && b.top < a.bottom - 1)
    faults.push('over each other: ' + a.text + ' / ' + b.text);
}));
return faults;
"""
# Answers at the edges of their pictures: a number alone, a sequence that
# stops at once or at the top of its scale, the first and the last number.
EDGES = [("fattori", "2147483647\n"), ("divisori", "13\n"), ("periodo", " 1\n12\n"), ("diffquad", "2\n"),
         ("cubicifre", "1\n"), ("treenne", "8\n"), ("treenne", "113383\n"), ("treenne", "715827883\n"),
         ("indovina", " nnnnnnn"), ("indovina", " ssssss")]
SHOWN = "return !document.getElementById('disegni').hidden && numeriPagina.pictureComplete()"


def answer(page, keys):
    page.script(LISTEN)
    page.type(keys)
    page.wait(lambda: page.script("return drawings.length") >= 1, "the answer's picture")
    page.wait(lambda: page.script(SHOWN), "the picture beside the screen")
    return page.script("return drawings[drawings.length - 1]")


def assert_tall_picture_takes_the_width(test):
    # 24 expressions, some 1400 units high: the panel or the page scrolls rather than shrink its labels.
    page = test.open("#diffquad")
    answer(page, "45045\n")
    test.assertAlmostEqual(page.script("return document.querySelector('#figura svg').getBoundingClientRect().width"),
                           page.script("return document.getElementById('figura').clientWidth"), delta=1)


class Pictures(BrowserTest):
    browser_options = {"width": 1366, "height": 768}

    def test_each_program_draws_its_answer_with_its_marks_and_text(self):
        for name, keys, arguments, marks, description in PICTURES:
            with self.subTest(name):
                page = self.open("#" + name)
                drawing = answer(page, keys)
                self.assertEqual(page.script(MARKS), marks)
                caption = page.script("return document.getElementById('didascalia').textContent")
                self.assertTrue(caption.startswith(description), caption)
                self.assertEqual(page.script("return document.querySelector('#figura svg desc').textContent"),
                                 caption)
                self.assertEqual(page.script(TEXTS_OUT_OF_PLACE), [])
                # A mark under the pointer says its value.
                page.script("""
                    const mark = document.querySelector('#figura .d-segno');
                    mark.firstElementChild.dispatchEvent(new PointerEvent('pointermove', {bubbles: true}));""")
                self.assertEqual(page.script("return document.getElementById('valore').textContent"),
                                 page.script("return document.querySelector('#figura .d-segno title').textContent"))
                if arguments is None:
                    continue
                # The command line draws the same picture.
                with tempfile.TemporaryDirectory() as folder:
                    file = pathlib.Path(folder) / "picture.svg"
                    subprocess.run([str(NATIVE_BIN / name), "--svg", str(file)] + arguments, check=True,
                                   stdout=subprocess.DEVNULL, cwd=str(NATIVE_BIN))
                    written = file.read_text(encoding="utf-8")
                root = xml.dom.minidom.parseString(written.encode("utf-8")).documentElement
                self.assertEqual((root.namespaceURI, root.tagName), ("http://www.w3.org/2000/svg", "svg"))
                self.assertEqual(written, drawing["picture"])

    def test_no_text_is_cut_by_the_edge_or_covers_another_on_either_scale(self):
        for name, keys in EDGES:
            with self.subTest(name + " " + keys.strip()):
                page = self.open("#" + name)
                answer(page, keys)
                self.assertEqual(page.script(TEXTS_OUT_OF_PLACE), [])
                if name == "treenne":
                    page.script("document.getElementById('scala-log').click()")
                    self.assertEqual(page.script(TEXTS_OUT_OF_PLACE), [])

    def test_a_tall_picture_takes_the_width_of_the_panel(self):
        assert_tall_picture_takes_the_width(self)

    def test_the_menu_has_no_picture_and_each_program_starts_without_one(self):
        page = self.open("#fattori")
        answer(page, "360\n")
        page.type("n")
        page.wait_text("Premi il tasto del programma che vuoi usare")
        self.assertFalse(page.script(SHOWN))
        page.type("2")
        page.wait_text("Quale numero")
        self.assertFalse(page.script(SHOWN))

    def test_the_largest_grid_goes_in_a_few_parts_a_frame(self):
        # Its time a frame is bench/browser's figure; here, that it is sliced.
        page = self.open("#divisori")
        answer(page, "2095133040\n")
        self.assertEqual(page.script(MARKS), 1600)
        self.assertGreater(page.script("return numeriPagina.pictureSlices()"), 2)
        page.type("s12\n")
        page.wait(lambda: page.script("return numeriPagina.pictureComplete() && numeriPagina.pictureSlices() === 1"),
                  "a small grid at once")

    def test_the_picture_is_saved_as_svg_and_as_png(self):
        page = self.open("#treenne")
        drawing = answer(page, "27\n")
        page.script("""
            window.saved = [];
            HTMLAnchorElement.prototype.click = function () {
              const name = this.download;
              fetch(this.href).then(r => r.arrayBuffer()).then(buffer => {
                let text = '';
                for (const byte of new Uint8Array(buffer)) text += String.fromCharCode(byte);
                saved.push({name, data: btoa(text)});
              });
            };""")
        page.script("document.getElementById('salva-svg').focus(); document.getElementById('salva-svg').click()")
        # The keys go back to the program, as after the bar's buttons.
        self.assertEqual(page.script("return document.activeElement.id"), "tastiera")
        page.script("document.getElementById('salva-png').click()")
        page.wait(lambda: page.script("return saved.length") == 2, "both files")
        saved = sorted(page.script("return saved"), key=lambda f: f["name"])
        self.assertEqual([f["name"] for f in saved],
                         ["successione-del-3n-1-di-27.png", "successione-del-3n-1-di-27.svg"])
        self.assertTrue(base64.b64decode(saved[0]["data"]).startswith(b"\x89PNG\r\n"))
        self.assertEqual(base64.b64decode(saved[1]["data"]).decode("utf-8"), drawing["picture"])

    def test_axe_finds_no_fault_in_a_picture_its_table_or_the_period_lengths(self):
        page = self.open("#periodo")
        answer(page, " 1\n7\n")
        page.wait(lambda: page.script("return numeriPagina.periodLengthsKnown()") >= 7, "the lengths up to 7")
        page.script("document.getElementById('mostra-dati').click()")
        self.assertEqual(page.axe(), [])

    def test_the_data_come_as_a_table_on_request_and_treenne_changes_scale(self):
        page = self.open("#treenne")
        answer(page, "27\n")
        self.assertTrue(page.script("return document.getElementById('dati').hidden"))
        page.script("document.getElementById('mostra-dati').click()")
        self.assertEqual(page.script("return document.querySelectorAll('#dati tbody tr').length"), 112)
        self.assertEqual(page.script("return [...document.querySelectorAll('#dati th')].map(t => t.textContent)"),
                         ["passo", "valore"])
        self.assertEqual(page.script("return document.querySelector('#dati tbody tr:nth-child(78)').textContent"),
                         "779232")
        self.assertEqual(page.script("return document.getElementById('mostra-dati').getAttribute('aria-expanded')"),
                         "true")
        page.script("document.getElementById('scala-log').click()")
        self.assertEqual(page.script("return document.querySelector('#figura .d-scala-log').getAttribute('display')"),
                         "inline")
        self.assertEqual(page.script(MARKS), 112)

    def test_the_bars_control_hides_the_pictures_and_the_page_remembers_it(self):
        page = self.open("#fattori")
        answer(page, "12\n")
        width = page.script("return document.getElementById('schermo').offsetWidth")
        page.script("document.getElementById('disegni-nascosti').click()")
        self.assertFalse(page.script(SHOWN))
        self.assertEqual(page.script("return document.getElementById('disegni-nascosti').textContent"),
                         "Mostra i disegni")
        # The screen takes the room back.
        self.assertGreater(page.script("return document.getElementById('schermo').offsetWidth"), width)
        page = self.open("#fattori")
        page.script(LISTEN)
        page.type("12\n")
        page.wait(lambda: page.script("return drawings.length") == 1, "the answer")
        self.assertFalse(page.script(SHOWN))
        page.script("document.getElementById('disegni-nascosti').click()")
        self.assertTrue(page.script(SHOWN))
        page.script("localStorage.clear()")

    def test_the_printed_page_holds_the_session_and_its_pictures_without_the_bar(self):
        page = self.open("#fattori")
        page.script(LISTEN)
        # Pasted, the two answers come quicker than a frame: the panel draws
        # the last one only, the paper holds both.
        page.paste("360\ns12\n")
        page.wait(lambda: page.script("return drawings.length") == 2, "both answers")
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": "print"})
        try:
            page.script("window.dispatchEvent(new Event('beforeprint'))")
            self.assertEqual(page.script("return getComputedStyle(document.getElementById('barra')).display"), "none")
            self.assertEqual(page.script("return getComputedStyle(document.getElementById('stampa')).display"), "block")
            self.assertIn("360 = 2 *3 *5", page.script("return document.querySelector('#stampa pre').textContent"))
            self.assertEqual(page.script("return document.querySelectorAll('#stampa svg').length"), 2)
            self.assertEqual(page.script("return [...document.querySelectorAll('#stampa figcaption')]"
                                         ".map(c => c.textContent.split(':')[0])"),
                             ["L'albero dei fattori di 360", "L'albero dei fattori di 12"])
            # On paper the picture keeps its own colours: white, not the screen's black.
            self.assertEqual(page.script("return getComputedStyle(document.querySelector('#stampa .d-fondo')).fill"),
                             "rgb(255, 255, 255)")
        finally:
            self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia", {"media": ""})
            page.script("window.dispatchEvent(new Event('afterprint'))")

    def test_periodo_draws_the_period_lengths_and_answers_keys_while_it_works(self):
        page = self.open("#periodo")
        answer(page, " 1\n7\n")
        page.wait(lambda: page.script("return numeriPagina.periodLengthsKnown()") >= 7, "the lengths up to 7")
        self.assertIn("Per d = 7 il periodo è lungo 6.",
                      page.script("return document.getElementById('didascalia-lunghezze').textContent"))
        # The longest: the lengths fill in a slice at a time while the program waits.
        page.type("s")
        page.script(LISTEN)
        started = time.monotonic()
        page.type("1\n63949\n")
        page.wait(lambda: page.script("return drawings.length") == 1, "the second answer", seconds=60)
        page.wait(lambda: 100 < page.script("return numeriPagina.periodLengthsKnown()") < 63949,
                  "some lengths, not all")
        page.type("s")
        page.wait_text("^Numeratore\\?$", seconds=10)
        known_at_key = page.script("return numeriPagina.periodLengthsKnown()")
        page.wait(lambda: page.script("return numeriPagina.periodLengthsKnown()") == 63949, "every length",
                  seconds=240)
        print("period lengths to 63949: %.1f s, the key answered with %d known"
              % (time.monotonic() - started, known_at_key))
        self.assertLess(known_at_key, 63949)
        # The chart keeps to the panel, which has its scroll bar by now.
        self.assertEqual(page.script("const p = document.getElementById('disegni'); return p.scrollWidth - p.clientWidth"),
                         0)
        self.assertIn("Per d = 63949 il periodo è lungo 63948.",
                      page.script("return document.getElementById('didascalia-lunghezze').textContent"))


class PicturesOnAPhone(BrowserTest):
    browser_options = {"width": 390, "height": 844, "phone": True}

    def test_the_picture_stands_below_the_screen(self):
        page = self.open("#fattori")
        answer(page, "360\n")
        screen = page.script("return document.getElementById('schermo').getBoundingClientRect().bottom")
        panel = page.script("return document.getElementById('disegni').getBoundingClientRect()")
        self.assertGreaterEqual(panel["top"], screen)
        self.assertLessEqual(panel["right"], 390)

    def test_a_tall_picture_takes_the_width_of_the_phone(self):
        assert_tall_picture_takes_the_width(self)


if __name__ == "__main__":
    unittest.main()
