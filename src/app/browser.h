// Opening an address with the program that the shell associates with it.
#pragma once

#include <string>

namespace wl::modBrowser {

// The maker's contact page (set at build time).
const std::u16string& ContactUrl();

void OpenUrl(std::u16string url);

}  // namespace wl::modBrowser
