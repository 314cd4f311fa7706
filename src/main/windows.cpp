// The Windows program's composition root: the desktop over the Win32 API, the word processor
// through COM automation (or, where there is none, the embedded thesaurus with its Win32
// dialog), and the program over both. A failure before the program runs (the system refused
// the window) is reported as the program reports its own, and ends it with 1.
// The command line is read first: its answers need no window (see command_line_answer.h).
#include <windows.h>

#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/error_reporter.h"
#include "app/help_window.h"
#include "app/program.h"
#include "main/command_line.h"
#include "platform/failure.h"
#include "platform/text.h"
#include "platform/win32/automation.h"
#include "platform/win32/command_line_answer.h"
#include "platform/win32/desktop.h"
#include "platform/win32/message_boxes.h"
#include "platform/win32/sign_in_start.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/thesaurus_dialog.h"
#include "platform/win32/thesaurus_places.h"
#include "platform/win32/win32.h"
#include "thesaurus/application.h"
#include "word/word_session.h"

#include <shellapi.h>  // after windows.h

namespace {

using wl::win32::Answer;
using wl::win32::AnswerKind;

constexpr int kFailed = 1;

// The word processor where it is installed; else the embedded thesaurus, with no message. With
// neither, the word processor's absence is what the user is told: the program is of no use
// then. A thesaurus that WORDLARK_THESAURUS names but that is not there is told as such.
std::shared_ptr<wl::word::Application> CreateWordProcessorOrThesaurus() {
  try {
    return wl::win32::CreateApplication(wl::word::kApplicationClass);
  } catch (const wl::Failure& noWordProcessor) {
    if (noWordProcessor.Kind() != wl::FailureKind::WordProcessorMissing) throw;
    const wl::thesaurus::SearchPlaces places = wl::win32::ThesaurusPlaces();
    wl::thesaurus::DataFiles files;
    try {
      files = wl::thesaurus::FindDataFiles(places);
    } catch (const wl::Failure& noData) {
      if (noData.Kind() != wl::FailureKind::ThesaurusDataMissing ||
          !places.environment(wl::thesaurus::kThesaurusVariable).empty()) {
        throw;
      }
      throw noWordProcessor;
    }
    return wl::thesaurus::CreateApplication(wl::thesaurus::OpenThesaurus(files),
                                            wl::thesaurus::OpenOtherLanguages(places, files),
                                            wl::win32::MakeThesaurusDialog);
  }
}

// A later start shows the running program's help window instead and ends.
int Run(wl::StartMode mode) {
  wl::win32::SingleInstance instance;
  if (instance.Claim(mode == wl::StartMode::Normal) == wl::win32::SingleInstance::Role::Later) {
    return 0;
  }
  const wl::win32::ComApartment com;
  wl::win32::Desktop windows(wl::HelpWindowLayout());
  wl::Desktop& desktop = windows.Facilities();
  wl::Program program(desktop, CreateWordProcessorOrThesaurus, wl::BuiltInTexts());
  instance.OnShowHelp([&program] { program.ShowHelp(); });
  const int code = program.Run(mode);
  instance.OnShowHelp(nullptr);  // the program goes before the instance's window
  return code;
}

int Start(wl::StartMode mode) {
  try {
    return Run(mode);
  } catch (const std::exception& failure) {
    wl::win32::MessageBoxes boxes;
    wl::ErrorReporter(boxes, wl::BuiltInTexts().supportAddress).Report(failure);
  } catch (...) {
    wl::win32::Trace(u"the program ended on an unknown exception");
  }
  return kFailed;
}

int SetSignInStart(bool on) {
  try {
    if (on) {
      wl::win32::EnableSignInStart();
      Answer(u"Wordlark will start in the tray when you sign in.\n", AnswerKind::Information);
    } else {
      wl::win32::DisableSignInStart();
      Answer(u"Wordlark will not start when you sign in.\n", AnswerKind::Information);
    }
  } catch (const wl::Failure& failure) {
    Answer(u"wordlark: " + failure.Description() + u"\n", AnswerKind::Problem);
    return kFailed;
  }
  return 0;
}

// The arguments after the program's name, as UTF-8, split as the C runtime splits them.
std::vector<std::string> Arguments() {
  int count = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &count);
  std::vector<std::string> args;
  for (int i = 1; argv && i < count; ++i) args.push_back(wl::Utf8(wl::win32::FromWide(argv[i])));
  LocalFree(argv);
  return args;
}

int Refuse(const std::u16string& problem) {
  Answer(u"wordlark: " + problem + u"\nTry 'wordlark --help' for more information.\n",
         AnswerKind::Problem);
  return wl::kUsageError;
}

}  // namespace

int main() {
  const std::vector<std::string> args = Arguments();
  const std::vector<std::string_view> views(args.begin(), args.end());
  const wl::Invocation invocation = wl::ParseCommandLine(views);
  switch (invocation.action) {
    case wl::Action::Start:
      return Start(wl::StartMode::Normal);
    case wl::Action::StartInTray:
      return Start(wl::StartMode::Tray);
    case wl::Action::ShowHelp:
      Answer(wl::Utf16(wl::HelpText()), AnswerKind::Information);
      return 0;
    case wl::Action::ShowVersion:
      Answer(u"Wordlark " + wl::Utf16(WORDLARK_VERSION) + u"\n", AnswerKind::Information);
      return 0;
    case wl::Action::AutostartOn:
      return SetSignInStart(true);
    case wl::Action::AutostartOff:
      return SetSignInStart(false);
    case wl::Action::Gesture:
    case wl::Action::PrintSwayConfig:
      return Refuse(u"this option is for Wayland compositors on Linux only");
    case wl::Action::Refuse:
      break;
  }
  return Refuse(wl::Utf16(invocation.problem));
}
