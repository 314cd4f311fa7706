// The embedded thesaurus's dialog as a Win32 dialog box of standard controls: it shows the
// dialog's model and hands the user's actions to it. The dialog manager gives it Tab, Enter
// (Replace, the default button), Escape (Cancel) and the access keys of its captions.
#pragma once

#include <memory>

#include "thesaurus/dialog.h"

namespace wl::win32 {

std::unique_ptr<thesaurus::DialogView> MakeThesaurusDialog();

}  // namespace wl::win32
