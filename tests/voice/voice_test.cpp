/*
 * Runs the number programs on scripted keys and compares the Italian sentences a listener would
 * get with fixed texts. HearingDevice passes the screen, the rows that leave it and the answers to
 * one DialogueVoice, and collects the voice's text at key waits and at the end. heardOf drives one
 * program through such a device and returns the collected list. The first test compares whole
 * dialogues, prompts and echoed digits included. The second takes only the spoken answers, through
 * spokenAnswersOf, and covers limits such as zero, one, singular forms and long lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "author_lines.h"
#include "break_key.h"
#include "console.h"
#include "cp437.h"
#include "crivello.h"
#include "cubicifre.h"
#include "dialogue_voice.h"
#include "diffquad.h"
#include "divisori.h"
#include "fattori.h"
#include "indovina.h"
#include "periodo.h"
#include "prime_table_fixture.h"
#include "quadcifre.h"
#include "scripted_console.h"
#include "scripted_device.h"
#include "sviluppo.h"
#include "treenne.h"

namespace numeri {
namespace {

// A scripted device that hears the program as the page's live region does.
class HearingDevice final : public ScriptedDevice {
 public:
  KeyEvent nextKey(const Screen& screen, int timeoutMs) override {
    // The voice is asked before the base class looks for a key, so the text on screen at a wait is
    // recorded even if that wait ends in a BreakKey instead of a key.
    hear(voice_.atWait(screen));
    return ScriptedDevice::nextKey(screen, timeoutMs);
  }
  // The row is turned into text here and goes to the voice alone. Nothing is added to heard at
  // this point; whatever the voice makes of the row can come out only at the next wait or at the
  // finish.
  void rowLeftScreen(const Row& row, int length) override { voice_.rowLeftScreen(RowText(row, length)); }
  // Declares that this device wants answers as data, which answer() then hands to the voice.
  bool takesAnswers() const override { return true; }
  // Only stores the answer with the voice. Its sentence reaches heard through a later atWait or
  // screenDone, which is why an answer and the "Ancora?" prompt after it form one entry in the
  // expected lists.
  void answer(const Screen& screen, const Answer& answer) override { voice_.answer(screen, answer); }
  void finish(const Screen& screen) override {
    // A closing screen may have no key wait after it, so its text is collected here, before the
    // base class finishes.
    hear(voice_.screenDone(screen));
    ScriptedDevice::finish(screen);
  }

  std::vector<std::string> heard;

 private:
  void hear(const std::string& text) {
    // Silence leaves no entry, so the list can't be matched to waits by position alone. In the
    // indovina path nine keys give nine entries: the opening text and one for each of the first
    // eight keys, while the last n adds none.
    if (!text.empty()) heard.push_back(text);
  }
  // Keeps its state from one wait to the next, so the calls must reach it in program order. Typing
  // 360 is heard as "3", "6", "0" and not as "3", "36", "360".
  DialogueVoice voice_;
};

// What is announced, one announcement a wait, while a fresh Program takes
// the keys typed (UTF-8), up to the wait where they run out.
template <class Program, class... Arguments>
std::vector<std::string> heardOf(std::string_view typed, Arguments&&... arguments) {
  // A new device for each call also means a new voice, so nothing said in one path can change what
  // is heard in the next.
  HearingDevice device;
  device.type(testing::toCp437(typed));
  Console console(device);
  auto program = std::make_unique<Program>(std::forward<Arguments>(arguments)...);
  try {
    program->run(console);
    // Reached only when run() returns normally. If BreakKey leaves run(), the finish is skipped
    // and the list ends with what the waits had already given.
    console.finish();
  } catch (const BreakKey&) {
    // The break state lives outside the device and the console, so it is cleared here; otherwise
    // it would carry over into the next program run by the same test.
    clearBreak();
  }
  return device.heard;
}

using Heard = std::vector<std::string>;

// One path through each program: the keys typed, and what the live region
// says at each wait, in order.
TEST(Voice, OnePathOfEachProgramAsTheLiveRegionSaysIt) {
  const auto primes = testing::builtPrimeFileDirectories();
  const std::string loaded = "Per favore, attendi... Devo leggere 0 numeri primi!\n";
  // The author's lines as built; an empty one is not said.
  std::string credits = "vers. 1.1 (1998) by " + cp437ToUtf8(authorSignature) + "\nIndirizzo dell'autore:\n";
  for (const std::string_view line : authorContact)
    if (!line.empty()) credits += cp437ToUtf8(line) + "\n";
  credits += "Premi un tasto";
  // Starts with a line break because it is appended to an answer: the sentence comes first and the
  // question follows in the same announcement.
  const std::string ancora = "\nAncora? s o n";
  // The article carries its own trailing space, so that "l'" can join the number: 11 gives "l'11",
  // while the default gives "il 13". The count is the one before that prime's multiples are
  // erased: 479 goes with 2, and 240, what remains once those are gone, goes with 3.
  auto sieveStep = [](int prime, int left, const char* article = "il ") {
    return "Il crivello usa " + std::string(article) + std::to_string(prime) + ": sullo schermo restano " +
           std::to_string(left) + " numeri\nPremi un tasto per cancellare i multipli di " +
           std::to_string(prime);
  };
  // The programs run while this table is being initialised, and the loop below only compares. Two
  // paths reach a limit: with 113383, treenne stops at 827370449, since three times that plus 1 is
  // 2482111348, above 2147483647; in indovina the replies narrow 0 to 100 down to 26 to 50, 26 to
  // 38, 33 to 38, 36 to 38, 36 to 37 and then 37, seven questions in all.
  const struct {
    const char* program;
    Heard heard;
    Heard expected;
  } paths[] = {
      {"fattori", heardOf<Fattori>("360\nn", primes),
       {"SCOMPOSIZIONE IN FATTORI PRIMI DEI NUMERI NATURALI\n" + loaded + "Che numero? massimo 2147483647",
        "3", "6", "0", "360 = 2 alla terza per 3 al quadrato per 5" + ancora,
        "Grazie per aver usato questo programma."}},
      {"divisori", heardOf<Divisori>("12\ns2095133040\nn", primes),
       {"TUTTI I DIVISORI DI UN NUMERO NATURALE\n" + loaded + "Quale numero? massimo 2147483647",
        "1", "2", "12 ha 6 divisori: 1, 2, 3, 4, 6 e 12" + ancora,
        "Quale numero? massimo 2147483647", "2", "0", "9", "5", "1", "3", "3", "0", "4", "0",
        "2095133040 ha 1600 divisori: 1, 2, 3, 4, 5, 6, e così via fino a 1047566520 e 2095133040; "
        "sono tutti nel testo" + ancora}},
      {"periodo", heardOf<Periodo>(" 1\n12\nn"),
       {"PERIODO E ANTIPERIODO DI UNA FRAZIONE\n" + credits, "Numeratore?", "1", "Denominatore?", "1",
        "2", "1 fratto 12 = 0 virgola 0 8, periodo 3\nAntiperiodo di 2 cifre, periodo di 1 cifra." + ancora,
        "Grazie per aver usato questo programma!"}},
      {"sviluppo", heardOf<Sviluppo>(" 1\n7\n100000\nn"),
       {"SVILUPPO INGENUO DI UNA FRAZIONE\n" + credits, "Numeratore?", "1", "Denominatore?", "7",
        "Quante cifre decimali?", "1", "0", "0", "0", "0", "0",
        "sviluppo di 1 fratto 7 con 100000 cifre: 0 virgola 1 4 2 8 5 7 1 4 2 8 5 7 1 4 2 8 5 7 1 4 2 8 "
        "5 7 …, le cifre sono nel testo" + ancora,
        "Grazie per aver usato questo programma!"}},
      {"diffquad", heardOf<Diffquad>("15\nn"),
       {"LE ESPRESSIONI DI UN NUMERO COME DIFFERENZA DI DUE QUADRATI\nChe numero? massimo 92680", "1",
        "5",
        "15 si scrive in 2 modi come differenza di due quadrati: 4 al quadrato meno 1 al quadrato; "
        "8 al quadrato meno 7 al quadrato" + ancora}},
      {"crivello", heardOf<Crivello>("xxxxxxxxxx"),
       {"Il crivello di Eratostene\n(C)1988 numeri\nPremi un tasto per iniziare", sieveStep(2, 479),
        sieveStep(3, 240), sieveStep(5, 161), sieveStep(7, 130), sieveStep(11, 113, "l'"),
        sieveStep(13, 103), sieveStep(17, 97), sieveStep(19, 94),
        "Sullo schermo restano 92 numeri, tutti primi\n"
        "Tutti i numeri rimasti sullo schermo sono primi! Premi un tasto per finire"}},
      {"quadcifre", heardOf<Quadcifre>("89\nn"),
       {"STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I QUADRATI DELLE CIFRE\n"
        "Da che numero iniziamo? massimo 7 cifre",
        "8", "9",
        "89, 145, 42, 20 e 4: finisce nel ciclo 4, 16, 37, 58, 89, 145, 42 e 20, che torna a 4" + ancora}},
      {"cubicifre", heardOf<Cubicifre>("3\nn"),
       {"STUDIO DI UNA SUCCESSIONE COSTRUITA SOMMANDO I CUBI DELLE CIFRE\n"
        "Da che numero iniziamo? massimo 7 cifre",
        "3", "3, 27, 351 e 153: finisce in 153, che dà ancora 153" + ancora}},
      {"treenne", heardOf<Treenne>("27\ns113383\n"),
       {"VERIFICA DELLA CONGETTURA DEL 3n+1\nCon che numero proviamo? massimo 2147483646", "2", "7",
        "la successione di 27 sale fino a 9232 al passo 77 e arriva a 1 dopo 111 passi; i valori sono "
        "nel testo" + ancora,
        "VERIFICA DELLA CONGETTURA DEL 3n+1\nCon che numero proviamo? massimo 2147483646", "1", "1", "3",
        "3", "8", "3",
        "la successione di 113383 sale fino a 1654740898 al passo 118 e dopo 119 passi arriva a "
        "827370449, dispari: 3n+1 supererebbe il più grande intero. Si supera MaxLongInt; i valori "
        "sono nel testo"}},
      {"indovina", heardOf<Indovina>(" nsnssnsn"),
       {"Pensa un numero tra 0 e 100, poi premi un tasto:\n"
        "l'elaboratore scoprirà qual è facendoti al più 7 domande.",
        "Il numero che hai pensato è maggiore di 50? S o N",
        "No\nIl numero che hai pensato è maggiore di 25? S o N",
        "Sì\nIl numero che hai pensato è maggiore di 38? S o N",
        "No\nIl numero che hai pensato è maggiore di 32? S o N",
        "Sì\nIl numero che hai pensato è maggiore di 35? S o N",
        "Sì\nIl numero che hai pensato è maggiore di 37? S o N",
        "No\nIl numero che hai pensato è maggiore di 36? S o N",
        "Sì\nAvevi pensato il numero 37, trovato con 7 domande" + ancora}},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all the paths that differ,
  // labelled by program.
  for (const auto& path : paths) EXPECT_EQ(path.heard, path.expected) << path.program;
}

// The spoken form of each answer, at the edges of what the programs answer.
TEST(Voice, EachAnswerInWords) {
  const auto primes = testing::builtPrimeFileDirectories();
  using testing::spokenAnswersOf;
  // The long cases fix where speech is cut short: 24 digits of a period of 63948, then an
  // ellipsis, and six of the 42 differences of squares for 80640, then "altri 36".
  const struct {
    // Only a label for failure messages. The keys really sent are in the call beside it and may
    // differ: "22/7" stands for a space that passes the opening screen, then 22 and 7, each with
    // its Enter.
    const char* typed;
    std::vector<std::string> spoken;
    std::string expected;
  } cases[] = {
      {"1\n", spokenAnswersOf<Fattori>("1\n", primes), "1 non ha fattori primi"},
      {"0\n", spokenAnswersOf<Fattori>("0\n", primes), "0 = 0"},
      {"2147483647\n", spokenAnswersOf<Fattori>("2147483647\n", primes),
       "2147483647 = 2147483647: è un numero primo"},
      {"1073741824\n", spokenAnswersOf<Fattori>("1073741824\n", primes), "1073741824 = 2 alla trentesima"},
      {"256\n", spokenAnswersOf<Fattori>("256\n", primes), "256 = 2 all'ottava"},
      {"2147117569\n", spokenAnswersOf<Fattori>("2147117569\n", primes), "2147117569 = 46337 al quadrato"},
      {"2095133040\n", spokenAnswersOf<Fattori>("2095133040\n", primes),
       "2095133040 = 2 alla quarta per 3 alla quarta per 5 per 7 per 11 per 13 per 17 per 19"},
      {"1\n", spokenAnswersOf<Divisori>("1\n", primes), "1 ha 1 divisore: 1"},
      {"7\n", spokenAnswersOf<Divisori>("7\n", primes), "7 ha 2 divisori: 1 e 7"},
      {"22/7", spokenAnswersOf<Periodo>(" 22\n7\n"),
       "22 fratto 7 = 3 virgola, periodo 1 4 2 8 5 7\nPeriodo di 6 cifre."},
      {"1/3", spokenAnswersOf<Periodo>(" 1\n3\n"), "1 fratto 3 = 0 virgola, periodo 3\nPeriodo di 1 cifra."},
      {"1/4", spokenAnswersOf<Periodo>(" 1\n4\n"),
       "1 fratto 4 = 0 virgola 2 5\nAntiperiodo di 2 cifre, senza periodo."},
      {"4/2", spokenAnswersOf<Periodo>(" 4\n2\n"), "4 fratto 2 = 2"},
      {"1/63949", spokenAnswersOf<Periodo>(" 1\n63949\n"),
       "1 fratto 63949 = 0 virgola, periodo 0 0 0 0 1 5 6 3 7 4 6 1 1 0 1 8 1 5 5 0 9 2 3 3 …\n"
       "Periodo di 63948 cifre; le cifre sono nel testo."},
      {"22/7, 5", spokenAnswersOf<Sviluppo>(" 22\n7\n5\n"), "sviluppo di 22 fratto 7 con 5 cifre: 3 virgola 1 4 2 8 5"},
      {"1/7, 1", spokenAnswersOf<Sviluppo>(" 1\n7\n1\n"), "sviluppo di 1 fratto 7 con 1 cifra: 0 virgola 1"},
      {"5/2, 0", spokenAnswersOf<Sviluppo>(" 5\n2\n0\n"), "sviluppo di 5 fratto 2 con 0 cifre: 2 virgola"},
      {"6\n", spokenAnswersOf<Diffquad>("6\n"), "6 non si scrive come differenza di due quadrati"},
      {"97\n", spokenAnswersOf<Diffquad>("97\n"),
       "97 si scrive in 1 modo come differenza di due quadrati: 49 al quadrato meno 48 al quadrato"},
      {"80640\n", spokenAnswersOf<Diffquad>("80640\n"),
       "80640 si scrive in 42 modi come differenza di due quadrati: 284 al quadrato meno 4 al quadrato; "
       "286 al quadrato meno 34 al quadrato; 288 al quadrato meno 48 al quadrato; 292 al quadrato meno "
       "68 al quadrato; 297 al quadrato meno 87 al quadrato; 306 al quadrato meno 114 al quadrato; e "
       "altri 36, nel testo"},
      {"7\n", spokenAnswersOf<Quadcifre>("7\n"), "7, 49, 97, 130, 10 e 1: finisce in 1, che dà ancora 1"},
      {"4\n", spokenAnswersOf<Quadcifre>("4\n"),
       "4: finisce nel ciclo 4, 16, 37, 58, 89, 145, 42 e 20, che torna a 4"},
      {"55\n", spokenAnswersOf<Cubicifre>("55\n"),
       "55, 250, 133 e 55: finisce nel ciclo 55, 250 e 133, che torna a 55"},
      {"1\n", spokenAnswersOf<Treenne>("1\n"), "1: la successione di 1 si ferma subito"},
      {"-7\n", spokenAnswersOf<Treenne>("-7\n"), "-7: la successione di -7 si ferma subito"},
      {"2\n", spokenAnswersOf<Treenne>("2\n"), "2 e 1: la successione di 2 arriva a 1 dopo 1 passo"},
      {"3\n", spokenAnswersOf<Treenne>("3\n"),
       "3, 10, 5, 16, 8, 4, 2 e 1: la successione di 3 sale fino a 16 al passo 3 e arriva a 1 dopo 7 passi"},
      {"2147483647\n", spokenAnswersOf<Treenne>("2147483647\n"),
       "2147483647 è dispari e 3n+1 supererebbe il più grande intero: Si supera MaxLongInt"},
      {"100", spokenAnswersOf<Indovina>(" ssssss"), "Avevi pensato il numero 100, trovato con 6 domande"},
  };
  // Comparing with a list of one string also checks the number of answers: a program that speaks
  // none, or two, fails even if the expected sentence is among them.
  for (const auto& c : cases) EXPECT_EQ(c.spoken, std::vector<std::string>{c.expected}) << c.typed;
}

}  // namespace
}  // namespace numeri
