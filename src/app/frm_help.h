// The form frmHelp: the program's only form. It holds the help window, both popup menus and
// every event handler. The handlers are defined beside the subsystem they belong to
// (app/, tray/, popup/); the dispatch from toolkit events to handlers is in app/.
#pragma once

#include <cstdint>

#include "platform/menu.h"
#include "platform/toolkit.h"

namespace wl::frmHelp {

// Lifecycle (app/frm_help.cpp).
void Form_Load();
void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode);
void Form_Unload(int16_t& Cancel);
void Form_Resize();
void cmdOK_Click();
void cmdExit_Click();

// Help window (app/help_window.cpp).
void lblContact_Click();

// Tray notifications and the tray menu (tray/).
void Form_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
void mnuTrayThesaurus_Click();
void mnuTrayHelp_Click();
void mnuTrayExit_Click();

// The synonym menu (popup/).
void mnuSyn_Click(int16_t Index);
void mnuLarkThesaurus_Click();
void mnuLarkExit_Click();

// The form's two popup menus, created with the form from their tables.
Menu& mnuTray();
Menu& mnuWordlark();
Menu MakeTrayMenu();     // tray/
Menu MakeSynonymMenu();  // popup/

// The toolkit's side of the form, shared by every backend.

// The events that the backend raises, routed to the handlers above. A failure that escapes
// a handler is reported here, never a crash.
FormEvents& Events();

// Unloads the form: QueryUnload with the reason; unless cancelled, Unload, then the window
// is destroyed. Does nothing when the form is already gone.
void Unload(int16_t unloadMode);

// Pops up one of the form's menus at the pointer; the chosen item's handler has run when
// this returns.
void PopupMenu(const Menu& menu);

// Runs one event's work; a failure that escapes it goes to the error reporter.
template <class Fn>
void Dispatch(Fn&& work);
void ReportEscapedFailure(const std::exception& failure);

template <class Fn>
void Dispatch(Fn&& work) {
  try {
    work();
  } catch (const std::exception& failure) {
    ReportEscapedFailure(failure);
  }
}

// Back to the state of a freshly loaded form (menus included), for tests.
void Reset();

}  // namespace wl::frmHelp
