// The help window's contact link.
#include "app/browser.h"
#include "app/frm_help.h"
#include "report/report.h"

namespace wl::frmHelp {

// A shell that cannot be reached is reported; the window stays as it was.
void lblContact_Click() {
  try {
    modBrowser::OpenUrl(modBrowser::ContactUrl());
  } catch (const std::exception& failure) {
    ReportError(DescriptionOf(failure));
  }
}

}  // namespace wl::frmHelp
