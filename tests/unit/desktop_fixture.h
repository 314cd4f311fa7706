// A fresh program on a fresh fake desktop for every test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frm_help.h"
#include "app/layout.h"
#include "hook/mouse_hook.h"
#include "platform/failure.h"
#include "platform/fake/desktop.h"
#include "platform/fake/fake_clipboard.h"
#include "platform/fake/fake_hooklib.h"
#include "platform/fake/fake_shell32.h"
#include "platform/fake/fake_toolkit.h"
#include "platform/fake/fake_user32.h"
#include "platform/fake/fake_word.h"
#include "platform/text.h"
#include "popup/popup.h"
#include "tray/sys_tray.h"
#include "word/word_instance.h"

namespace wl::test {

class DesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fake::ResetAll();
    frmHelp::Reset();
    modWord::Reset();
    modSysTray::Reset();
    modMouseHook::Reset();
    modPopup::Reset();
  }

  // Starts the program as the toolkit does: load the form, then show it if still loaded.
  void StartProgram() { toolkit::Run(HelpWindowLayout(), frmHelp::Events()); }

  // Starts it and forgets what startup did, for tests of what comes after.
  void StartAndClearLog() {
    StartProgram();
    fake::Log().clear();
  }

  // The log without the event pumps and key-state readings, for tests of the order of steps.
  static std::vector<std::string> Steps() {
    std::vector<std::string> out;
    for (const auto& e : fake::Log()) {
      if (e != "DoEvents") out.push_back(e);
    }
    return out;
  }

  static std::vector<fake::MsgBoxShown>& Boxes() { return fake::Toolkit().msgBoxes; }
};

}  // namespace wl::test
