// The Linux program: the Qt desktop on X11, the embedded thesaurus in the word processor's
// place with its Qt dialog, and the program over them. A failure to start is told on the
// standard error and, where the display works, in a box; the exit status is then 1.
#include <cstdio>
#include <exception>
#include <string>

#include "app/error_reporter.h"
#include "app/help_window.h"
#include "app/program.h"
#include "platform/failure.h"
#include "platform/qt/desktop.h"
#include "platform/qt/thesaurus_dialog.h"
#include "platform/text.h"
#include "thesaurus/application.h"

namespace {

constexpr int kFailedToStart = 1;

void TellOnStandardError(const std::string& description) {
  std::fprintf(stderr, "wordlark: %s\n", description.c_str());
}

int Run() {
  wl::qt::Desktop desktop(wl::HelpWindowLayout());
  wl::ProgramTexts texts = wl::BuiltInTexts();
  try {
    desktop.WatchKeyboard();
  } catch (const wl::Failure& failure) {
    TellOnStandardError(wl::Utf8(failure.Description()));
    wl::ErrorReporter(desktop.Facilities().boxes, texts.supportAddress).Report(failure);
    return kFailedToStart;
  }
  wl::Program program(
      desktop.Facilities(),
      [] { return wl::thesaurus::CreateApplication(wl::qt::MakeThesaurusDialog); },
      std::move(texts));
  return program.Run();
}

}  // namespace

int main() {
  try {
    return Run();
  } catch (const wl::Failure& failure) {
    TellOnStandardError(wl::Utf8(failure.Description()));
  } catch (const std::exception& failure) {
    TellOnStandardError(failure.what());
  } catch (...) {
    TellOnStandardError("an unknown failure");
  }
  return kFailedToStart;
}
