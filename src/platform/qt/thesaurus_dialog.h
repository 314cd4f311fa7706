// The thesaurus dialog as a Qt window: it shows the dialog's model and hands the user's
// actions to it.
#pragma once

#include <memory>

#include "thesaurus/dialog.h"

namespace wl::qt {

std::unique_ptr<thesaurus::DialogView> MakeThesaurusDialog();

}  // namespace wl::qt
