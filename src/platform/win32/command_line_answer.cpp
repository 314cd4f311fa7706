#include "platform/win32/command_line_answer.h"

#include "platform/text.h"
#include "platform/win32/win32.h"

namespace wl::win32 {
namespace {

bool IsConsole(HANDLE handle) {
  DWORD mode = 0;
  return GetConsoleMode(handle, &mode) != FALSE;
}

// A console takes the text as it is; a file or a pipe takes UTF-8 with Windows' line breaks.
bool WriteTo(HANDLE handle, const std::u16string& text) {
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return false;
  std::u16string lines;
  for (char16_t c : text) {
    if (c == u'\n') lines += u'\r';
    lines += c;
  }
  if (IsConsole(handle)) {
    DWORD written = 0;
    return WriteConsoleW(handle, Wide(lines), static_cast<DWORD>(lines.size()), &written,
                         nullptr) &&
           written == lines.size();
  }
  if (GetFileType(handle) == FILE_TYPE_UNKNOWN) return false;  // no output at all
  const std::string bytes = Utf8(lines);
  DWORD written = 0;
  return WriteFile(handle, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

// The console of the program that started this one, when it has one.
bool WriteToParentConsole(const std::u16string& text) {
  if (!AttachConsole(ATTACH_PARENT_PROCESS)) return false;
  HANDLE console = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_WRITE, nullptr,
                               OPEN_EXISTING, 0, nullptr);
  const bool written = WriteTo(console, text);
  if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
  FreeConsole();
  return written;
}

}  // namespace

void Answer(const std::u16string& text, AnswerKind kind) {
  const bool problem = kind == AnswerKind::Problem;
  if (WriteTo(GetStdHandle(problem ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE), text)) return;
  if (WriteToParentConsole(text)) return;
  std::u16string shown = text;
  while (!shown.empty() && shown.back() == u'\n') shown.pop_back();
  MessageBoxW(nullptr, Wide(shown), L"Wordlark",
              MB_OK | (problem ? MB_ICONEXCLAMATION : MB_ICONINFORMATION));
}

}  // namespace wl::win32
