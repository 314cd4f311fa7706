// The Linux program: the toolkit loads the help form and runs it; nothing of ours runs before.
#include "app/frm_help.h"
#include "app/layout.h"
#include "platform/toolkit.h"

int main() {
  return wl::toolkit::Run(wl::HelpWindowLayout(), wl::frmHelp::Events());
}
