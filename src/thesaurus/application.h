// The embedded thesaurus in the word processor's place: it answers the automation members
// the program uses (a hidden document for the dialog's text, the thesaurus dialog, the
// synonym lookups) from thesaurus files on this machine.
#pragma once

#include <memory>

#include "thesaurus/data_files.h"
#include "thesaurus/dialog.h"
#include "thesaurus/thesaurus.h"
#include "word/object_model.h"

namespace wl::thesaurus {

// Finds the thesaurus of the user's language and opens it. Throws wl::Failure when there is
// none (the description says which package to install) or when its files are damaged.
std::shared_ptr<word::Application> CreateApplication(DialogFactory dialogs);

// The same over a thesaurus already open.
std::shared_ptr<word::Application> CreateApplication(std::shared_ptr<const Thesaurus> thesaurus,
                                                     DialogFactory dialogs);

// A thesaurus of another language than the user's, with the name the menu gives it.
struct OtherLanguage {
  std::u16string name;
  std::shared_ptr<const Thesaurus> thesaurus;
};

// The same, with thesauri of other languages: a word that the first one has no entry for is
// looked up in each of them in turn, and the first that has it answers, naming its language.
std::shared_ptr<word::Application> CreateApplication(std::shared_ptr<const Thesaurus> thesaurus,
                                                     std::vector<OtherLanguage> others,
                                                     DialogFactory dialogs);

// Opens the files FindDataFiles chose, with the dictionary when they include one.
std::shared_ptr<const Thesaurus> OpenThesaurus(const DataFiles& files);

// Opens the thesauri of the other languages in the places (OtherLanguages); one whose files
// cannot be opened is left out: the user's own language is what matters.
std::vector<OtherLanguage> OpenOtherLanguages(const SearchPlaces& places, const DataFiles& chosen);

}  // namespace wl::thesaurus
