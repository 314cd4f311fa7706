#include "tray/sys_tray.h"

#include <algorithm>

#include "platform/locale.h"
#include "platform/shell32.h"
#include "platform/toolkit.h"

namespace wl::modSysTray {

NotifyIconData TrayIconData;

namespace {

constexpr uint32_t kRecordSize = 88;
constexpr uint32_t kIconId = 1;
constexpr uint32_t NIF_MESSAGE = 1, NIF_ICON = 2, NIF_TIP = 4;
constexpr uint32_t WM_MOUSEMOVE = 0x200;
constexpr size_t kTipOffset = 24;
constexpr size_t kTipBytes = 64;

// Window and icon handles are 32-bit values, also on 64-bit Windows, where only their low
// 32 bits are significant.
uint32_t Handle32(uintptr_t handle) {
  return static_cast<uint32_t>(handle);
}

// The text, one U+0000, then spaces up to the field's 64 code units; longer texts are cut.
void StoreTip(const std::u16string& text) {
  const std::u16string terminated = text + u'\0';
  for (size_t i = 0; i < TrayIconData.szTip.size(); ++i) {
    TrayIconData.szTip[i] = i < terminated.size() ? terminated[i] : u' ';
  }
}

void Put32(shell32::NotifyIconRecord& record, size_t offset, uint32_t value) {
  for (int i = 0; i < 4; ++i) record[offset + i] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t Get32(const shell32::NotifyIconRecord& record, size_t offset) {
  uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(record[offset + i]) << (8 * i);
  return value;
}

// The ANSI form of the whole record, as the shell reads it: little-endian, no gaps.
shell32::NotifyIconRecord ToAnsiRecord(const NotifyIconData& data) {
  shell32::NotifyIconRecord record{};
  const uint32_t fields[] = {data.cbSize,           data.hWnd, data.uID, data.uFlags,
                             data.uCallbackMessage, data.hIcon};
  for (size_t i = 0; i < 6; ++i) Put32(record, 4 * i, fields[i]);
  // A code page may need more or fewer bytes than code units: the field keeps its 64 bytes,
  // cut or padded with zeros.
  const std::string tip = locale::ToAnsi({data.szTip.data(), data.szTip.size()});
  std::copy_n(tip.begin(), std::min(tip.size(), kTipBytes), record.begin() + kTipOffset);
  return record;
}

NotifyIconData FromAnsiRecord(const shell32::NotifyIconRecord& record) {
  NotifyIconData data;
  uint32_t* fields[] = {&data.cbSize,           &data.hWnd, &data.uID, &data.uFlags,
                        &data.uCallbackMessage, &data.hIcon};
  for (size_t i = 0; i < 6; ++i) *fields[i] = Get32(record, 4 * i);
  const std::u16string tip =
      locale::FromAnsi({reinterpret_cast<const char*>(record.data()) + kTipOffset, kTipBytes});
  for (size_t i = 0; i < data.szTip.size(); ++i) data.szTip[i] = i < tip.size() ? tip[i] : 0;
  return data;
}

// Every call goes out on a fresh ANSI copy of the whole record and comes back into it.
void NotifyShell(uint32_t message) {
  shell32::NotifyIconRecord record = ToAnsiRecord(TrayIconData);
  shell32::Shell_NotifyIconA(message, record);  // a refusal goes unreported
  TrayIconData = FromAnsiRecord(record);
}

}  // namespace

void AddTrayIcon(const std::u16string& tip) {
  TrayIconData.cbSize = kRecordSize;
  TrayIconData.hWnd = Handle32(toolkit::FormHandle());
  TrayIconData.uID = kIconId;
  TrayIconData.uFlags = NIF_MESSAGE | NIF_ICON | NIF_TIP;
  TrayIconData.uCallbackMessage = WM_MOUSEMOVE;
  TrayIconData.hIcon = Handle32(toolkit::IconHandle());
  StoreTip(tip.empty() ? toolkit::FormCaption() : tip);
  NotifyShell(shell32::NIM_ADD);
}

void RemoveTrayIcon() {
  TrayIconData.cbSize = kRecordSize;
  TrayIconData.hWnd = Handle32(toolkit::FormHandle());
  TrayIconData.uID = kIconId;
  NotifyShell(shell32::NIM_DELETE);
}

void Reset() {
  TrayIconData = {};
}

}  // namespace wl::modSysTray
