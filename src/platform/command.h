// What the help window's controls and the popup menus' items stand for. Backends hand the
// command of the control or item the user chose back to the program untouched.
#pragma once

#include <cstdint>

namespace wl {

enum class Command : uint8_t {
  None,                  // a header or Cancel: closes the menu, does nothing
  Minimize,              // the help window's OK
  Exit,                  // the help window's Exit and both menus' "E&xit Wordlark"
  OpenContactPage,       // the help window's contact link
  ShowHelp,              // the tray menu's Help (and a double-click on the icon)
  OpenThesaurus,         // the tray menu's Thesaurus: the dialog on an empty text
  ThesaurusOnSelection,  // the synonym menu's Thesaurus...: the dialog on the selection, pasted
  PasteSynonym,          // a synonym item: its index says which synonym
};

}  // namespace wl
