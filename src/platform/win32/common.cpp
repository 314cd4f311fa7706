#include <cstdio>

#include "platform/text.h"
#include "platform/win32/win32.h"

namespace wl::win32 {
namespace {

constexpr int kIconResource = 1;

}  // namespace

std::u16string Hex(uint32_t code) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", static_cast<unsigned>(code));
  return std::u16string(text, text + std::char_traits<char>::length(text));
}

std::u16string SystemMessage(DWORD code) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  std::u16string text = length ? FromWide(buffer, length) : std::u16string();
  LocalFree(buffer);
  while (!text.empty() && (text.back() == u'\n' || text.back() == u'\r' || text.back() == u' ')) {
    text.pop_back();
  }
  return text.empty() ? u"system error " + Hex(code) : text;
}

// Explicit lengths carry embedded zeros through.
std::string ToAnsi(std::u16string_view text) {
  if (text.empty()) return {};
  const auto* in = reinterpret_cast<const wchar_t*>(text.data());
  const int length = static_cast<int>(text.size());
  const int needed =
      WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, in, length, nullptr, 0, "?", nullptr);
  std::string out(needed > 0 ? needed : 0, '\0');
  if (needed > 0) {
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, in, length, out.data(), needed, "?", nullptr);
  }
  return out;
}

HICON LoadProgramIcon(int width, int height) {
  auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                             MAKEINTRESOURCEW(kIconResource), IMAGE_ICON, width,
                                             height, LR_SHARED));
  return icon ? icon : LoadIconW(nullptr, IDI_APPLICATION);
}

void Trace(std::u16string_view what) {
  const std::u16string line = u"wordlark: " + std::u16string(what) + u"\n";
  OutputDebugStringW(Wide(line));
  std::fputs(Utf8(line).c_str(), stderr);
  std::fflush(stderr);
}

}  // namespace wl::win32
