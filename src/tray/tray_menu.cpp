// The tray menu and the decoding of tray notifications, which reach the form as pointer moves.
#include <cmath>
#include <limits>

#include "app/frm_help.h"
#include "platform/toolkit.h"
#include "word/word_instance.h"

namespace wl::frmHelp {
namespace {

constexpr int32_t WM_LBUTTONDBLCLK = 515;
constexpr int32_t WM_RBUTTONUP = 517;

// Window-state rule 3: state normal first, then show.
void RestoreHelpWindow() {
  toolkit::SetWindowState(kNormal);
  toolkit::ShowForm();
}

// The toolkit turned the icon's mouse message into an x in twips; this undoes it, rounding
// half to even. A value beyond 32 bits is no notification.
std::optional<int32_t> MouseMessage(float x) {
  const double pixels = std::nearbyint(static_cast<double>(x) / toolkit::TwipsPerPixelX());
  if (!(pixels >= std::numeric_limits<int32_t>::min() &&
        pixels <= std::numeric_limits<int32_t>::max())) {
    return std::nullopt;
  }
  return static_cast<int32_t>(pixels);
}

}  // namespace

Menu MakeTrayMenu() {
  return Menu("mnuTray", u"mnuTray",
              {
                  {{"mnuTrayThesaurus"}, u"&Thesaurus"},
                  {{"mnuTrayHelp"}, u"&Help"},
                  {{"mnuTraySep"}, u"-"},
                  {{"mnuTrayCancel"}, u"&Cancel"},
                  {{"mnuTrayExit"}, u"E&xit Wordlark"},
              });
}

void Form_MouseMove(int16_t /*Button*/, int16_t /*Shift*/, float X, float /*Y*/) {
  const auto message = MouseMessage(X);
  if (message == WM_LBUTTONDBLCLK) {
    RestoreHelpWindow();
  } else if (message == WM_RBUTTONUP) {
    PopupMenu(mnuTray());
  }
}

void mnuTrayThesaurus_Click() {
  modWord::ShowThesaurusDialog(u"");
}
void mnuTrayHelp_Click() {
  RestoreHelpWindow();
}

}  // namespace wl::frmHelp
