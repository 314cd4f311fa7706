// The lifecycle of frmHelp: startup, the window-state rules, the exit command, shutdown;
// and the form's event dispatch, which every backend shares.
#include "app/frm_help.h"

#include <functional>
#include <map>

#include "hook/mouse_hook.h"
#include "platform/toolkit.h"
#include "report/report.h"
#include "tray/sys_tray.h"
#include "word/word_instance.h"

namespace wl::frmHelp {

void Form_Load() {
  try {
    modWord::OpenWordInstance();
    toolkit::ShowForm();
    modWord::ShowThesaurusDialog(u"");
    modSysTray::AddTrayIcon(u"");
    modMouseHook::InstallMouseHook();
  } catch (const std::exception& failure) {
    ReportError(DescriptionOf(failure));
  }
}

void cmdOK_Click() {
  toolkit::SetWindowState(kMinimized);
}

void Form_Resize() {
  if (toolkit::GetWindowState() == kMinimized) toolkit::HideForm();
}

void cmdExit_Click() {
  Unload(kFormCode);
}

void Form_QueryUnload(int16_t& Cancel, int16_t UnloadMode) {
  if (UnloadMode == kFormControlMenu) {
    Cancel = kTrue;
    cmdOK_Click();
    return;
  }
  modSysTray::RemoveTrayIcon();
}

// Each step runs even when the one before it failed: the process ends in any case, and
// Word must not be left running because the hook library was missing.
void Form_Unload(int16_t& /*Cancel*/) {
  Dispatch(modMouseHook::RemoveMouseHook);
  Dispatch(modWord::CloseWordInstance);
}

void mnuLarkExit_Click() {
  cmdExit_Click();
}
void mnuTrayExit_Click() {
  cmdExit_Click();
}

// --- The toolkit's side of the form ---------------------------------------------------

void ReportEscapedFailure(const std::exception& failure) {
  ReportError(DescriptionOf(failure));
}

void Unload(int16_t unloadMode) {
  if (!toolkit::FormLoaded()) return;
  int16_t cancel = kFalse;
  Dispatch([&] { Form_QueryUnload(cancel, unloadMode); });
  if (cancel != kFalse) return;
  Dispatch([&] { Form_Unload(cancel); });
  if (cancel != kFalse) return;
  toolkit::DestroyForm();
}

namespace {

using Handler = std::function<void(int16_t index)>;

// Which handler answers a click on which control or menu item.
const std::map<std::string, Handler>& Handlers() {
  static const std::map<std::string, Handler> handlers = {
      {"cmdOK", [](int16_t) { cmdOK_Click(); }},
      {"cmdExit", [](int16_t) { cmdExit_Click(); }},
      {"lblContact", [](int16_t) { lblContact_Click(); }},
      {"mnuTrayThesaurus", [](int16_t) { mnuTrayThesaurus_Click(); }},
      {"mnuTrayHelp", [](int16_t) { mnuTrayHelp_Click(); }},
      {"mnuTrayExit", [](int16_t) { mnuTrayExit_Click(); }},
      {"mnuSyn", [](int16_t index) { mnuSyn_Click(index); }},
      {"mnuLarkThesaurus", [](int16_t) { mnuLarkThesaurus_Click(); }},
      {"mnuLarkExit", [](int16_t) { mnuLarkExit_Click(); }},
  };
  return handlers;
}

void RaiseClick(const std::string& name, int16_t index) {
  auto it = Handlers().find(name);
  if (it != Handlers().end()) Dispatch([&] { it->second(index); });
}

class HelpFormEvents : public FormEvents {
 public:
  void Load() override { Dispatch(Form_Load); }
  void CloseRequested(int16_t unloadMode) override { Unload(unloadMode); }
  void Resize() override { Dispatch(Form_Resize); }
  void MouseMove(int16_t button, int16_t shift, float x, float y) override {
    Dispatch([&] { Form_MouseMove(button, shift, x, y); });
  }
  void Click(const ControlId& control) override { RaiseClick(control.name, control.index); }
};

}  // namespace

Menu& mnuTray() {
  static Menu menu = MakeTrayMenu();
  return menu;
}

Menu& mnuWordlark() {
  static Menu menu = MakeSynonymMenu();
  return menu;
}

void Reset() {
  mnuTray() = MakeTrayMenu();
  mnuWordlark() = MakeSynonymMenu();
}

FormEvents& Events() {
  static HelpFormEvents events;
  return events;
}

void PopupMenu(const Menu& menu) {
  if (auto chosen = toolkit::PopupMenu(menu)) RaiseClick(chosen->name, chosen->index);
}

}  // namespace wl::frmHelp
