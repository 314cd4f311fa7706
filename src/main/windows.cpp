// The Windows program's composition root: the desktop over the Win32 API, the word processor
// through COM automation, and the program over both. A failure before the program runs (the
// system refused the window) is reported as the program reports its own, and ends it with 1.
#include <exception>

#include "app/error_reporter.h"
#include "app/help_window.h"
#include "app/program.h"
#include "platform/win32/automation.h"
#include "platform/win32/desktop.h"
#include "platform/win32/message_boxes.h"
#include "platform/win32/win32.h"
#include "word/word_session.h"

namespace {

int Run() {
  const wl::win32::ComApartment com;
  wl::win32::Desktop windows(wl::HelpWindowLayout());
  wl::Desktop& desktop = windows.Facilities();
  const wl::word::ApplicationFactory factory = [] {
    return wl::win32::CreateApplication(wl::word::kApplicationClass);
  };
  wl::Program program(desktop, factory, wl::BuiltInTexts());
  return program.Run();
}

}  // namespace

int main() {
  try {
    return Run();
  } catch (const std::exception& failure) {
    wl::win32::MessageBoxes boxes;
    wl::ErrorReporter(boxes, wl::BuiltInTexts().supportAddress).Report(failure);
  } catch (...) {
    wl::win32::Trace(u"the program ended on an unknown exception");
  }
  return 1;
}
