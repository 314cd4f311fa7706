// Where the embedded thesaurus looks on Windows: WORDLARK_THESAURUS, the folder "thesaurus"
// beside wordlark.exe, then an installed LibreOffice's dictionaries; the user's language from
// the user's locale.
#pragma once

#include "thesaurus/data_files.h"

namespace wl::win32 {

thesaurus::SearchPlaces ThesaurusPlaces();

}  // namespace wl::win32
