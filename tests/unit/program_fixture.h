// A fresh fake desktop, word processor and program for every test.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/help_window.h"
#include "app/program.h"
#include "case_name.h"
#include "platform/failure.h"
#include "platform/fake/desktop.h"
#include "platform/fake/fake_word.h"
#include "platform/text.h"

namespace wl::test {

inline const ProgramTexts kTexts{.supportAddress = u"help@wordlark.test",
                                 .contactUrl = u"http://www.wordlark.test/files/contact.html"};

inline constexpr char16_t kWordMissingBox[] =
    u"Sorry, but you must have Microsoft Word installed to use Wordlark.";

// The general box for a failure whose description upper-cases to `upper`.
inline std::u16string GeneralBox(const std::u16string& upper) {
  return u"Oops! The following error occurred: \r\n" + upper +
         u"\r\n\r\nPlease e-mail the capitalized error description above to " +
         kTexts.supportAddress + u" so I can fix it!";
}

class ProgramTest : public ::testing::Test {
 public:
  // Builds the program over the desktop as the test arranged it, and starts it.
  void Start(StartMode mode = StartMode::Normal) {
    program_.emplace(desktop.Facilities(), word.Factory(), kTexts);
    exitCode_ = program_->Run(mode);
  }

  // The user selected `text` in the foreground program.
  void Select(const std::u16string& before, const std::u16string& text,
              const std::u16string& after) {
    desktop.foreground.Open(before + text + after, before.size(), text.size());
  }

  // Alt held, a right-click with the menu's answer, Alt let go.
  void Gesture(fake::MenuAnswer answer = fake::MenuAnswer::Cancel()) {
    desktop.menus.answers.push_back(std::move(answer));
    desktop.keyboard.UserPresses(Key::Alt);
    desktop.hook.Deliver(MouseEvent::RightButtonDown);
    desktop.hook.Deliver(MouseEvent::RightButtonUp);
    desktop.keyboard.UserReleases(Key::Alt);
    desktop.clock.Pass(1.0);  // whatever the foreground program still does lands
  }

  Program& program() { return *program_; }
  const std::vector<fake::BoxShown>& Boxes() const { return desktop.boxes.shown; }
  const Menu& LastMenu() const { return desktop.menus.shown.back(); }

  // The word processor's calls whose names start with `prefix`.
  std::vector<std::string> WordCalls(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& call : word.calls) {
      if (call.rfind(prefix, 0) == 0) out.push_back(call);
    }
    return out;
  }

  bool WordQuit() const { return !WordCalls("Quit").empty(); }

  fake::Desktop desktop{HelpWindowLayout()};
  fake::WordProcessor word;
  int exitCode_ = -1;

 private:
  std::optional<Program> program_;  // last: it goes before the fakes it stands on
};

}  // namespace wl::test
