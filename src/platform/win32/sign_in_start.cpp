#include "platform/win32/sign_in_start.h"

#include <vector>

#include "platform/failure.h"
#include "platform/win32/win32.h"

namespace wl::win32 {
namespace {

constexpr wchar_t kRunKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kValueName[] = L"Wordlark";

class RunKey {
 public:
  RunKey() {
    const LSTATUS status = RegCreateKeyExW(HKEY_CURRENT_USER, kRunKey, 0, nullptr, 0, KEY_SET_VALUE,
                                           nullptr, &key_, nullptr);
    if (status != ERROR_SUCCESS) Fail(u"Can't open the sign-in programs' key: ", status);
  }
  ~RunKey() { RegCloseKey(key_); }
  RunKey(const RunKey&) = delete;
  RunKey& operator=(const RunKey&) = delete;

  HKEY Handle() const { return key_; }

  [[noreturn]] static void Fail(const std::u16string& what, LSTATUS status) {
    throw Failure(what + SystemMessage(static_cast<DWORD>(status)));
  }

 private:
  HKEY key_ = nullptr;
};

}  // namespace

std::u16string SignInCommand(const std::u16string& programPath) {
  return u"\"" + programPath + u"\" --tray";
}

// Paths may be longer than MAX_PATH: the buffer grows until the whole path fits.
std::u16string ProgramPath() {
  std::vector<wchar_t> buffer(MAX_PATH);
  for (;;) {
    const DWORD length =
        GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
    if (length == 0) {
      throw Failure(u"Can't find the program's own path: " + SystemMessage(GetLastError()));
    }
    if (length < buffer.size()) return FromWide(buffer.data(), length);
    buffer.resize(buffer.size() * 2);
  }
}

void EnableSignInStart() {
  const std::u16string command = SignInCommand(ProgramPath());
  const RunKey key;
  const auto bytes = static_cast<DWORD>((command.size() + 1) * sizeof(char16_t));
  const LSTATUS status = RegSetValueExW(key.Handle(), kValueName, 0, REG_SZ,
                                        reinterpret_cast<const BYTE*>(Wide(command)), bytes);
  if (status != ERROR_SUCCESS) RunKey::Fail(u"Can't write the sign-in start: ", status);
}

void DisableSignInStart() {
  const RunKey key;
  const LSTATUS status = RegDeleteValueW(key.Handle(), kValueName);
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND) {
    RunKey::Fail(u"Can't remove the sign-in start: ", status);
  }
}

}  // namespace wl::win32
