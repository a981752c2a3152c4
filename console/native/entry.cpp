/*
 * Takes a program from its command line to its exit status. After the accessibility option is
 * stripped, arguments lead to the help or version text, to the line form or to a usage error, and
 * none of these opens a device. Without arguments the signal handlers are installed, a device is
 * chosen from what standard input and output are, and the program's body runs on a Console over
 * it. Output that could not be written is reported at the end of either way.
 */
#include "entry.h"

#include <clocale>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <span>
#include <string>
#include <unistd.h>

#include "break_key.h"
#include "charset.h"
#include "exit_signals.h"
#include "headless_device.h"
#include "line_output.h"
#include "line_terminal_device.h"
#include "quoted_text.h"
#include "recording_device.h"
#include "terminal_device.h"
#include "terminal_guard.h"
#include "unwritable_output.h"
#include "wake_up.h"
#include "write_all.h"

#ifndef NUMERI_VERSION
// Has to be a string literal: it is joined to the literals around it in the --version answer.
#define NUMERI_VERSION "0"
#endif

namespace numeri {

namespace {

void onInterrupt(int) { requestBreak(); }

void installSignalHandlers() {
  openWakeUpPipe();
  struct sigaction action{};
  // sa_flags stays 0, without SA_RESTART, so a read() blocked when Ctrl-C arrives returns with
  // EINTR instead of resuming its wait.
  action.sa_handler = onInterrupt;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  installExitSignals();
  // A closed transcript pipe is reported by write(), not by a signal.
  std::signal(SIGPIPE, SIG_IGN);
}

// "[--accessibile] [--help | --version]", or with the line form's arguments too.
std::string usageLine(const ProgramInfo& info) {
  std::string line = "Uso: " + std::string(info.name) + " [--accessibile] [--help | --version";
  if (info.lineForm != nullptr) line += " | [--svg FILE] " + std::string(info.lineForm->arguments);
  return line + "]\n";
}

// A message in the user's character set.
std::string shown(std::string_view utf8) { return utf8Shown(utf8, localeCharset()); }

// Lines on standard error, in the user's character set.
void tell(const std::string& utf8) {
  (void)writeAll(STDERR_FILENO, shown(utf8), {.untilBreak = true});
}

std::string helpText(const ProgramInfo& info) {
  std::string help = usageLine(info) + "\n" + std::string(info.summary) + "\n\n" +
                     "Senza argomenti il programma si avvia e dialoga sul terminale.\n"
                     "Se l'uscita standard non è un terminale (per esempio con\n"
                     "| tee lezione.txt), dialoga lo stesso sul terminale e alla fine\n"
                     "scrive sull'uscita il testo dello schermo. Se l'ingresso standard non\n"
                     "è un terminale, legge da lì i tasti e alla fine scrive sull'uscita il\n"
                     "testo dello schermo.\n"
                     "Ctrl-C interrompe il programma (stato di uscita 255).\n"
                     "\n"
                     "Con --accessibile (o NUMERI_ACCESSIBILE=1 nell'ambiente) il dialogo\n"
                     "esce riga per riga, come in una pipe, senza spostare il cursore, e i\n"
                     "tasti arrivano dal terminale: un lettore di schermo lo legge in ordine.\n";
  std::string text = shown(help);
  if (info.lineForm == nullptr) {
    return text + shown("\nNon accetta altri argomenti: a uno qualunque risponde sull'errore\n"
                        "standard, e lo stato di uscita è 2.\n");
  }
  // The examples in the marks this locale's answers use.
  const std::string lineHelp = withSymbols(info.lineForm->help, symbolsFor(localeCharset()));
  // withSymbols replaces only the marks and leaves the text in UTF-8, letters such as è included,
  // so its result still has to pass through shown().
  text += "\n" + shown(lineHelp) + "\n";
  text += shown("I numeri si scrivono come nel dialogo (con il segno, o in esadecimale dopo $).\n"
                "Un numero che il programma non accetta è segnalato sull'errore standard\n"
                "con un messaggio che dice quali numeri accetta, e lo stato di uscita è 1.\n"
                "Con --svg FILE prima dei numeri scrive anche il disegno della risposta,\n"
                "lo stesso della pagina nel browser, nel file FILE (SVG): una risposta sola.\n");
  return text;
}

// Writes the picture into the file named; false when it could not.
bool writePicture(const char* file, std::string_view picture) {
  const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const bool written = writeAll(fd, picture) == Written::All;
  // close() stands first so that the descriptor is released even after a failed write; an error
  // that appears only on closing also counts as not written.
  return ::close(fd) == 0 && written;
}

// The line form: no device, no dialogue, one answer per line; with
// "--svg FILE" first, the picture of the answer goes into FILE too.
int answerFromArguments(int argc, char** argv, const ProgramInfo& info) {
  const LineForm& form = *info.lineForm;
  const char* pictureFile = nullptr;
  // "--svg f.svg 360" has argc 4, which becomes 2, and argv[1] is then "360". With "--svg" alone
  // argc falls to 0 and count to -1, so the check below returns before argv is used again.
  if (std::string_view(argv[1]) == "--svg") {
    pictureFile = argc > 2 ? argv[2] : nullptr;
    argv += 2;
    argc -= 2;
  }
  const int count = argc - 1;
  const bool oneAnswer = count == form.fewest;
  // A most of 0 means no upper limit. A picture needs exactly the fewest arguments, those of a
  // single answer; with more, the message speaks of --svg, with fewer, of the wrong number.
  if (count < form.fewest || (form.most != 0 && count > form.most) || (pictureFile && !oneAnswer)) {
    tell(std::string(info.name) + ": " +
         (pictureFile && count > form.fewest ? "con --svg si disegna una risposta sola."
                                             : "numero di argomenti sbagliato.") +
         "\n" + usageLine(info));
    return ExitUsage;
  }
  // A reader that has gone is reported by the failed write, not by a signal.
  std::signal(SIGPIPE, SIG_IGN);
  std::setlocale(LC_CTYPE, "");
  LineOutput out(info.name, localeCharset());
  std::string picture;
  if (pictureFile) out.keepPicture(picture);
  try {
    form.answer(std::span<char* const>(argv + 1, static_cast<std::size_t>(count)), out);
  } catch (const OutputFailed&) {
    reportUnwritableOutput(info.name);
    return ExitUnwritable;
  } catch (const FatalError& error) {
    tell(std::string(info.name) + ": " + error.what() + "\n");
    return ExitFatal;
  }
  // The picture file is opened only after this point, so a refused number leaves a file already
  // there as it was.
  if (!pictureFile || out.status() != 0) return out.status();
  const std::string file = quotedText(pictureFile, localeCharset());
  if (picture.empty()) {
    tell(std::string(info.name) + ": questa risposta non ha un disegno: " + file + " non è scritto.\n");
    return ExitFatal;
  }
  if (!writePicture(pictureFile, picture)) {
    tell(std::string(info.name) + ": non si può scrivere il disegno in " + file + ".\n");
    return ExitUnwritable;
  }
  return ExitNormal;
}

// Typing on the terminal while standard output records: the screen goes to
// the controlling terminal. Nothing when there is none, or when it cannot be
// driven: the transcript alone then, as in a pipe.
std::unique_ptr<Device> openRecordingDevice(InputReading reading) {
  const int terminal = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return nullptr;
  const int aside = openAsideFile();
  if (aside < 0) {
    ::close(terminal);
    return nullptr;
  }
  std::unique_ptr<Device> screen;
  try {
    screen = accessibleModeAsked() ? openLineTerminalDevice(reading, terminal)
                                   : openTerminalDevice(reading, terminal);
  } catch (const FatalError&) {
    ::close(aside);
    return nullptr;
  }
  return std::make_unique<RecordingDevice>(std::move(screen), aside, STDOUT_FILENO,
                                           localeCharset());
}

std::unique_ptr<Device> openDevice(const ProgramInfo& info) {
  // On a terminal only a program that starts others reads key by key: what it read ahead would be
  // lost to the child that reads the same input next.
  const InputReading reading = info.startsPrograms ? InputReading::KeyByKey : InputReading::Ahead;
  if (::isatty(STDIN_FILENO)) {
    if (::isatty(STDOUT_FILENO))
      return accessibleModeAsked() ? openLineTerminalDevice(reading) : openTerminalDevice(reading);
    if (auto device = openRecordingDevice(reading)) return device;
  }
  // Off the terminal the variable in the environment also asks for key by key reading, even when
  // this program starts no others.
  const bool shared = info.startsPrograms || std::getenv(SharedInputVariable) != nullptr;
  return std::make_unique<HeadlessDevice>(STDIN_FILENO, STDOUT_FILENO,
                                          shared ? InputReading::KeyByKey : InputReading::Ahead,
                                          localeCharset());
}

}  // namespace

int runEntry(int argc, char** argv, const ProgramInfo& info, ProgramBody body) {
  // Comes before anything is opened here: open() gives the lowest free number, so a file opened
  // while 0, 1 or 2 is closed would pass for a standard stream.
  reserveStandardDescriptors();
  // Asked for by option or in the environment alike, and so passed on to
  // the programs the launcher starts.
  if (argc > 1 && std::string_view(argv[1]) == "--accessibile") {
    ::setenv(AccessibleVariable, "1", 1);
    // The program name moves up one place and the option disappears: "fattori --accessibile 360"
    // goes on as "fattori 360". The option is recognised only in first place.
    argv[1] = argv[0];
    --argc;
    ++argv;
  }
  // Characters are read and written in the user's character set.
  std::setlocale(LC_CTYPE, "");
  if (argc > 1) {
    const std::string_view arg = argv[1];
    const bool help = arg == "--help" || arg == "-h";
    // Help and version are answered only when they stand alone; "--help 5" goes on as ordinary
    // arguments, to the line form or to a usage error.
    if (argc == 2 && (help || arg == "--version")) {
      const std::string text =
          help ? helpText(info) : std::string(info.name) + " (numeri) " NUMERI_VERSION "\n";
      if (writeAll(STDOUT_FILENO, text) == Written::All) return ExitNormal;
      reportUnwritableOutput(info.name);
      return ExitUnwritable;
    }
    if (info.lineForm != nullptr) return answerFromArguments(argc, argv, info);
    if (!info.startsPrograms) {
      tell(std::string(info.name) + ": non accetta argomenti: avvialo senza argomenti.\n");
      return ExitUsage;
    }
    tell(std::string(info.name) + ": argomento non riconosciuto: " +
         quotedText(argv[1], localeCharset()) + "\n" + usageLine(info));
    return ExitUsage;
  }

  if (info.startsPrograms) guardTerminal();
  // Only the dialogue gets here, so --help and the line form keep the Ctrl-C action they were
  // started with. Installed before the device is opened, so that a request to end which arrives
  // meanwhile is already recorded.
  installSignalHandlers();
  std::unique_ptr<Device> device;
  try {
    device = openDevice(info);
  } catch (const FatalError& error) {
    tell(std::string(info.name) + ": " + error.what() + "\n");
    return ExitFatal;
  }

  // Works on the device by reference, and is declared after it so as to be destroyed first.
  Console console(*device);
  const ProgramEnding ending =
      runToItsEnd(console, info.name, body, localeCharset(), terminationSignal);
  if (!ending.message.empty()) {
    tell(ending.message + "\n");
    return ending.status;
  }
  int status = ending.status;
  // The output is checked even after a break, but a status that already tells of another ending,
  // such as 255 for Ctrl-C, is kept; only a normal one is replaced.
  if (device->outputFailed() || !flushStandardOutput()) {
    reportUnwritableOutput(info.name);
    if (status == ExitNormal) status = ExitUnwritable;
  }
  return status;
}

}  // namespace numeri
