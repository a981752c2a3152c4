// The browser edition's one module: the launcher's menu with the suite's
// program objects, on the page's device. index.html#name starts that program first.
#include <emscripten.h>

#include <array>
#include <string>
#include <string_view>

#include "break_key.h"
#include "console.h"
#include "in_process_starter.h"
#include "numeri.h"
#include "suite_objects.h"
#include "suite_programs.h"
#include "web_device.h"

EM_JS(void, numeri_page_program, (const char* name), {
  Module.numeriPage.program(UTF8ToString(name));
});
EM_JS(void, numeri_page_closed, (), { Module.numeriPage.closed(); });
// The program named after the page's #, or "".
EM_JS(void, numeri_page_first_program, (char* name, int size), {
  stringToUTF8(Module.numeriPage.firstProgram(), name, size);
});

namespace numeri {

namespace {

constexpr auto WebPrograms = inProcessPrograms(SuiteObjects{});

// Tells the page which program runs, for its title and its bar.
class PageStarter : public ProgramStarter {
 public:
  explicit PageStarter(WebDevice& device) : programs_(device, WebPrograms) {}

  ProgramOutcome run(std::string_view name) override {
    const std::string named(name);
    numeri_page_program(named.c_str());
    ProgramOutcome outcome = programs_.run(name);
    numeri_page_program("");
    return outcome;
  }

 private:
  InProcessStarter programs_;
};

// The menu's key for the page's first program, so that the menu starts it as
// if chosen, and shows why it stopped if it failed.
void chooseFirstProgram(WebDevice& device) {
  std::array<char, 32> name{};
  numeri_page_first_program(name.data(), static_cast<int>(name.size()));
  for (const SuiteProgram& program : SuitePrograms)
    if (program.name == name.data()) device.press(Key::character(program.key));
}

// After "Esci" or the break key, the menu has closed as it does in the
// terminal; in a page there is nothing to go back to, so the last screen
// stays and any key opens the menu again.
void waitToReopen(WebDevice& device, const Screen& screen) {
  numeri_page_closed();
  device.dropKeys();
  clearBreak();
  while (device.nextKey(screen, WaitForever).status != KeyStatus::Ready) clearBreak();
  device.keepInTranscript(screen);
}

}  // namespace

}  // namespace numeri

int main() {
  using namespace numeri;
  static WebDevice device;
  static PageStarter starter(device);
  chooseFirstProgram(device);
  for (;;) {
    Console console(device);
    try {
      Numeri(starter).run(console);
    } catch (const BreakKey&) {
      console.writeBreakMark();
    }
    waitToReopen(device, console.screen());
  }
}
