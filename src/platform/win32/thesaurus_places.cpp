#include "platform/win32/thesaurus_places.h"

#include <array>
#include <vector>

#include "platform/text.h"
#include "platform/win32/win32.h"

namespace wl::win32 {
namespace {

// A variable of the process's environment, in UTF-8; "" when not set.
std::string EnvironmentValue(const char* name) {
  const std::u16string wideName = Utf16(name);
  std::vector<wchar_t> value(256);
  for (;;) {
    const DWORD length =
        GetEnvironmentVariableW(Wide(wideName), value.data(), static_cast<DWORD>(value.size()));
    if (length == 0) return {};
    if (length < value.size()) return Utf8(FromWide(value.data(), length));
    value.resize(length);
  }
}

std::u16string ProgramFolder() {
  std::vector<wchar_t> path(MAX_PATH);
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    if (length < path.size()) {
      std::u16string full = FromWide(path.data(), length);
      return full.substr(0, full.find_last_of(u"\\/"));
    }
    path.resize(path.size() * 2);
  }
}

// LibreOffice writes its program folder under UNO\InstallPath: for all users in either view of
// the registry (a 32-bit suite on 64-bit Windows), or for the user alone.
std::u16string OfficeProgramFolder() {
  const struct {
    HKEY root;
    REGSAM view;
  } places[] = {{HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY},
                {HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY},
                {HKEY_CURRENT_USER, 0}};
  for (const auto& place : places) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(place.root, L"SOFTWARE\\LibreOffice\\UNO\\InstallPath", 0,
                      KEY_QUERY_VALUE | place.view, &key) != ERROR_SUCCESS) {
      continue;
    }
    std::array<wchar_t, 1024> value{};
    DWORD size = sizeof(value) - sizeof(wchar_t);
    const LSTATUS status =
        RegGetValueW(key, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, value.data(), &size);
    RegCloseKey(key);
    if (status == ERROR_SUCCESS && value[0]) return FromWide(value.data());
  }
  return {};
}

std::string UserLanguage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) <= 0) return {};
  return thesaurus::LanguageOfLocaleName(Utf8(FromWide(name)));
}

}  // namespace

thesaurus::SearchPlaces ThesaurusPlaces() {
  std::string language = UserLanguage();
  if (language.empty()) language = thesaurus::kFallbackLanguage;
  return thesaurus::WindowsPlaces(EnvironmentValue, std::move(language), Utf8(ProgramFolder()),
                                  Utf8(OfficeProgramFolder()));
}

}  // namespace wl::win32
