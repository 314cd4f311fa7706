#include "app/program.h"

namespace wl {

Program::Program(Desktop& desktop, word::ApplicationFactory createApplication, ProgramTexts texts)
    : desktop_(desktop),
      reporter_(desktop.boxes, std::move(texts.supportAddress)),
      help_(desktop.window, desktop.shell, std::move(texts.contactUrl)),
      word_(std::move(createApplication), *this),
      transfer_(desktop.keyboard, desktop.clipboard, desktop.focus, desktop.loop),
      synonyms_(desktop.menus, word_, *this, *this),
      tray_(desktop.tray, desktop.menus, *this, *this),
      gesture_(desktop.hook, desktop.keyboard, desktop.loop, transfer_, synonyms_, *this) {
  desktop.window.Listen(*this);
}

int Program::Run(StartMode mode) {
  Start(mode);
  if (!desktop_.window.IsOpen()) return 0;
  if (mode == StartMode::Normal && !desktop_.window.IsVisible()) help_.Show();
  return desktop_.loop.Run();
}

// The first failure skips the steps after it; the thesaurus dialog reports its own failures
// and does not stop the startup. The help window stays on the screen in any case. The program
// may be ended while the dialog is open: then nothing more is added. Started in the tray, it
// shows neither the help window nor the dialog.
void Program::Start(StartMode mode) {
  Guard([&] {
    word_.Open();
    if (mode == StartMode::Normal) {
      help_.Show();
      word_.ShowThesaurusDialog(u"");
    }
    if (!desktop_.window.IsOpen()) return;
    tray_.Add(help_.Caption());
    gesture_.Install();
  });
}

// Also while the startup's dialog is open (the window is on the screen then) and after a start
// in the tray; nothing once the program is ending.
void Program::ShowHelp() {
  if (desktop_.window.IsOpen()) Execute({Command::ShowHelp});
}

void Program::Exit() {
  CloseRequested(CloseReason::Program);
}

// The user's own close only hides the window to the tray; every other close ends the program.
void Program::CloseRequested(CloseReason reason) {
  if (!desktop_.window.IsOpen()) return;
  if (reason == CloseReason::User) {
    Guard([this] { help_.Minimize(); });
    return;
  }
  Guard([this] { tray_.Remove(); });
  ShutDown();
  desktop_.window.Close();
}

// The hook goes first, then the word processor; each step runs even when the one before it
// failed, so that the word processor is not left running because the hook library was missing.
void Program::ShutDown() {
  Guard([this] { gesture_.Remove(); });
  Guard([this] { word_.Close(); });
}

void Program::StateChanged() {
  Guard([this] { help_.OnStateChanged(); });
}

void Program::Clicked(Command command) {
  Execute({command});
}

void Program::Execute(const MenuChoice& choice) {
  Guard([&] {
    switch (choice.command) {
      case Command::None:
        break;
      case Command::Minimize:
        help_.Minimize();
        break;
      case Command::Exit:
        Exit();
        break;
      case Command::OpenContactPage:
        help_.OpenContactPage();
        break;
      case Command::ShowHelp:
        help_.Restore();
        break;
      case Command::OpenThesaurus:
        word_.ShowThesaurusDialog(u"");
        break;
      case Command::ThesaurusOnSelection:
        ThesaurusOnSelection();
        break;
      case Command::PasteSynonym:
        transfer_.PasteSynonym(synonyms_.Synonym(choice.index));
        break;
    }
  });
}

// The document's text is pasted whether or not the user chose a replacement, and also when the
// dialog failed: then it still holds the selection. A program ended while the dialog was open
// has closed the document: nothing is pasted then.
void Program::ThesaurusOnSelection() {
  word_.ShowThesaurusDialog(transfer_.Selection());
  if (!desktop_.window.IsOpen()) return;
  transfer_.PasteReplacement(word_.ReadDocumentText());
}

void Program::Handle(const std::exception& failure) {
  if (reporter_.Report(failure) == ErrorReporter::Decision::Exit) Exit();
}

}  // namespace wl
