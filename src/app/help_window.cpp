// The help window's contact link.
#include "app/browser.h"
#include "app/frm_help.h"
#include "platform/failure.h"

namespace wl::frmHelp {

void lblContact_Click() {
  throw Failure(u"The contact link is not built yet");
}

}  // namespace wl::frmHelp
