// The program: it owns the help window, the tray, the gesture, the text transfer, the synonym
// menu and the word-processor session, starts them in order and shuts them down.
#pragma once

#include <string>

#include "app/command_handler.h"
#include "app/error_reporter.h"
#include "app/failure_sink.h"
#include "app/help_window.h"
#include "hook/gesture.h"
#include "platform/desktop.h"
#include "popup/synonym_menu.h"
#include "popup/text_transfer.h"
#include "tray/tray.h"
#include "word/word_session.h"

namespace wl {

// Build-time texts, set by the composition root.
struct ProgramTexts {
  std::u16string supportAddress;
  std::u16string contactUrl;
};
ProgramTexts BuiltInTexts();

// How the program starts: with the help window and the thesaurus dialog, or (at login) only in
// the tray.
enum class StartMode { Normal, Tray };

class Program final : private WindowEvents, private CommandHandler, private FailureSink {
 public:
  Program(Desktop& desktop, word::ApplicationFactory createApplication, ProgramTexts texts);

  // Starts up, then handles events until the window is closed; returns the exit code.
  int Run(StartMode mode = StartMode::Normal);

  // Another start of the program asked for the help window: only one program runs for a user's
  // desktop, and the later start shows this one's window instead.
  void ShowHelp();

 private:
  void Start(StartMode mode);
  void Exit();
  void ShutDown();

  // WindowEvents
  void CloseRequested(CloseReason reason) override;
  void StateChanged() override;
  void Clicked(Command command) override;
  // CommandHandler
  void Execute(const MenuChoice& choice) override;
  // FailureSink
  void Handle(const std::exception& failure) override;

  void ThesaurusOnSelection();

  Desktop& desktop_;
  ErrorReporter reporter_;
  HelpWindow help_;
  word::Session word_;
  TextTransfer transfer_;
  SynonymMenu synonyms_;
  Tray tray_;
  Gesture gesture_;
};

}  // namespace wl
