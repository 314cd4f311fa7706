// The Windows program's entry point: it only hands the form to the toolkit, which loads it,
// runs its events until no form is loaded, and ends the process.
#include "app/frm_help.h"
#include "app/layout.h"
#include "platform/toolkit.h"

int main() {
  return wl::toolkit::Run(wl::HelpWindowLayout(), wl::frmHelp::Events());
}
