// The synonym popup menu: its table, its header, its synonym items and its handlers.
#include "app/frm_help.h"
#include "platform/failure.h"
#include "popup/popup.h"

namespace wl::frmHelp {

Menu MakeSynonymMenu() {
  return Menu("mnuWordlark", u"mnuWordlark",
              {
                  {{"mnuLarkSelection"}, u"(No text selected)", true, false},
                  {{"mnuLarkSep1"}, u"-"},
                  {{"mnuSyn", 0}, u"mnuSyn", false, true},
                  {{"mnuLarkThesaurus"}, u"&Thesaurus..."},
                  {{"mnuLarkSep2"}, u"-"},
                  {{"mnuLarkCancel"}, u"&Cancel"},
                  {{"mnuLarkExit"}, u"E&xit Wordlark"},
              });
}

void mnuSyn_Click(int16_t) {
  throw Failure(u"The synonym menu is not built yet");
}
void mnuLarkThesaurus_Click() {
  throw Failure(u"The synonym menu is not built yet");
}

}  // namespace wl::frmHelp
