#include "platform/qt/instance_address.h"

#include <cctype>

namespace wl::qt {
namespace {

// "host:number.screen" without the screen; a host "unix" is the local one, as is none.
std::string DisplayKey(std::string display) {
  const size_t colon = display.rfind(':');
  if (colon != std::string::npos) {
    const size_t dot = display.find('.', colon);
    if (dot != std::string::npos) display.erase(dot);
    if (display.compare(0, colon, "unix") == 0) display.erase(0, colon);
    if (display.front() == ':') display.erase(0, 1);
  }
  std::string key;
  for (const char c : display) {
    key += std::isalnum(static_cast<unsigned char>(c)) ? c : '-';
  }
  return key;
}

}  // namespace

std::string InstanceAddress(const char* runtimeDir, const char* display, unsigned userId) {
  const std::string name = "wordlark-display-" + DisplayKey(display ? display : "");
  if (runtimeDir && *runtimeDir) return std::string(runtimeDir) + "/" + name;
  return "/tmp/" + name + "-user" + std::to_string(userId);
}

}  // namespace wl::qt
