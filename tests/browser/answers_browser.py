"""Each program's answer reaches the page as its facts, once the screen shows
the answer; a refused number brings none."""
import unittest

from browser import BrowserTest

# (program, keys typed, the row that shows the answer, facts expected)
ANSWERS = [
    ("fattori", "360\n", "360 = 2 \\*3 \\*5",
     {"program": "fattori", "n": 360, "factors": [[2, 3], [3, 2], [5, 1]]}),
    ("divisori", "12\n", "1  2  3  4  6  12",
     {"program": "divisori", "n": 12, "factors": [[2, 2], [3, 1]], "divisors": [1, 2, 3, 4, 6, 12]}),
    ("periodo", " 1\n6\n", "1/6=0,1\\(6\\)",
     {"program": "periodo", "n": 1, "d": 6, "quotient": 0, "prePeriod": "1", "period": "6",
      "remainders": [1, 4]}),
    ("sviluppo", " 22\n7\n5\n", "3,14285",
     {"program": "sviluppo", "n": 22, "d": 7, "digits": 5, "quotient": 3, "first": "14285",
      "counts": [0, 1, 1, 0, 1, 1, 0, 0, 1, 0]}),
    ("diffquad", "15\n", "15 = 8²-7²",
     {"program": "diffquad", "n": 15, "expressions": [[4, 1], [8, 7]]}),
    ("quadcifre", "89\n", "      89     145      42      20       4",
     {"program": "quadcifre", "values": [89, 145, 42, 20, 4],
      "cycle": [4, 16, 37, 58, 89, 145, 42, 20]}),
    ("cubicifre", "3\n", "       3      27     351     153",
     {"program": "cubicifre", "values": [3, 27, 351, 153], "cycle": [153]}),
    ("treenne", "3\n", "               3              10",
     {"program": "treenne", "values": [3, 10, 5, 16, 8, 4, 2, 1], "overflow": False,
      "highest": 16, "highestStep": 3}),
    ("indovina", " ssssss", "Avevi pensato il numero 100",
     {"program": "indovina", "low": 0, "high": 100, "number": 100}),
]


class Answers(BrowserTest):
    def test_each_programs_answer_reaches_the_page(self):
        for name, typed, shown, facts in ANSWERS:
            with self.subTest(name):
                page = self.open("#" + name)
                page.script("window.heard = []; numeriPagina.onAnswer(a => heard.push(a));")
                page.type(typed)
                page.wait_text(shown)
                page.wait(lambda: page.script("return heard.length") == 1, "the answer")
                heard = page.script("return heard[0]")
                for key, value in facts.items():
                    self.assertEqual(heard[key], value, key)

    def test_a_refused_number_brings_no_answer(self):
        page = self.open("#fattori")
        page.script("window.heard = []; numeriPagina.onAnswer(a => heard.push(a));")
        page.type("abc\n")
        page.wait_text("Deve essere un numero naturale")
        page.type("s7\n")
        page.wait_text("7 = 7")
        page.wait(lambda: page.script("return heard.length") == 1, "one answer")
        self.assertEqual(page.script("return heard[0].n"), 7)


if __name__ == "__main__":
    unittest.main()
