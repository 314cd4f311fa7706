// The tray menu and the decoding of tray notifications, which reach the form as pointer moves.
#include <cmath>
#include <cstdint>
#include <optional>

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

// Nearest integer, a half going to the even neighbour, whatever the rounding mode in force.
double RoundHalfToEven(double value) {
  const double down = std::floor(value);
  const double fraction = value - down;
  if (fraction < 0.5) return down;
  if (fraction > 0.5) return down + 1.0;
  return std::fmod(down, 2.0) == 0.0 ? down : down + 1.0;
}

// The toolkit turned the icon's mouse message into an x in twips; this undoes it. A value
// that is no 32-bit integer (an absurd x, no twips per pixel) is no notification.
std::optional<int32_t> MouseMessage(float x) {
  const double pixels = RoundHalfToEven(static_cast<double>(x) / toolkit::TwipsPerPixelX());
  if (!(pixels >= INT32_MIN && pixels <= INT32_MAX)) return std::nullopt;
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

// Real pointer moves over the window are decoded the same way; there is no telling them apart.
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
