// The shell's tray icon and document opening.
//
// The tray record is the 88-byte ANSI layout of 32-bit Windows. The 32-bit build hands it to
// the shell as it is. The 64-bit shell reads a wider layout (8-byte handles, padding), so
// there the same values are carried over field by field, never by reinterpreting bytes.

#include <cstring>

#include "platform/shell32.h"
#include "platform/win32/win32.h"

#include <shellapi.h>  // after windows.h

namespace wl::shell32 {
namespace {

constexpr size_t kTipOffset = 24;
constexpr size_t kTipBytes = 64;

#ifdef _WIN64

uint32_t Get32(const NotifyIconRecord& record, size_t offset) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
  return value;
}

void Put32(NotifyIconRecord& record, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

// Window and icon handles are 32-bit values that 64-bit Windows sign-extends.
template <class Handle>
Handle HandleFrom32(uint32_t value) {
  return reinterpret_cast<Handle>(static_cast<intptr_t>(static_cast<int32_t>(value)));
}

uint32_t HandleTo32(const void* handle) {
  return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(handle));
}

NOTIFYICONDATAA ToNative(const NotifyIconRecord& record) {
  NOTIFYICONDATAA data{};
  // The record's size names the first version of the layout, which the native size of that
  // same version stands for here.
  data.cbSize = Get32(record, 0) == sizeof(NotifyIconRecord) ? NOTIFYICONDATAA_V1_SIZE : 0;
  data.hWnd = HandleFrom32<HWND>(Get32(record, 4));
  data.uID = Get32(record, 8);
  data.uFlags = Get32(record, 12);
  data.uCallbackMessage = Get32(record, 16);
  data.hIcon = HandleFrom32<HICON>(Get32(record, 20));
  std::memcpy(data.szTip, record.data() + kTipOffset, kTipBytes);
  return data;
}

void FromNative(const NOTIFYICONDATAA& data, NotifyIconRecord& record) {
  Put32(record, 4, HandleTo32(data.hWnd));
  Put32(record, 8, data.uID);
  Put32(record, 12, data.uFlags);
  Put32(record, 16, data.uCallbackMessage);
  Put32(record, 20, HandleTo32(data.hIcon));
  std::memcpy(record.data() + kTipOffset, data.szTip, kTipBytes);
}

#else

static_assert(NOTIFYICONDATAA_V1_SIZE == sizeof(NotifyIconRecord),
              "the 32-bit shell reads the 88-byte record as it is");

#endif

}  // namespace

bool Shell_NotifyIconA(uint32_t message, NotifyIconRecord& record) {
#ifdef _WIN64
  NOTIFYICONDATAA data = ToNative(record);
  const BOOL ok = ::Shell_NotifyIconA(message, &data);
  FromNative(data, record);
  return ok != FALSE;
#else
  // An aligned copy: the record's own storage promises no alignment.
  alignas(NOTIFYICONDATAA) unsigned char buffer[sizeof(NotifyIconRecord)];
  std::memcpy(buffer, record.data(), sizeof buffer);
  const BOOL ok = ::Shell_NotifyIconA(message, reinterpret_cast<NOTIFYICONDATAA*>(buffer));
  std::memcpy(record.data(), buffer, sizeof buffer);
  return ok != FALSE;
#endif
}

intptr_t ShellExecuteA(uintptr_t hwnd, const char* operation, const char* file,
                       const char* parameters, const char* directory, int32_t showCmd) {
  HINSTANCE result = ::ShellExecuteA(reinterpret_cast<HWND>(hwnd), operation, file, parameters,
                                     directory, showCmd);
  return reinterpret_cast<intptr_t>(result);
}

}  // namespace wl::shell32
