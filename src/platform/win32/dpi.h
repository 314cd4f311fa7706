// Dots per inch, per window where the system has them per monitor (Windows 10, version 1607
// and later, with the per-monitor awareness the manifest asks for), else the session's one
// DPI. The newer functions are looked up at run time: the program runs on Windows 7 too.
#pragma once

#include <cstdint>

#include "platform/win32/win32.h"

namespace wl::win32 {

inline constexpr UINT kDefaultDpi = 96;  // 100 %
inline constexpr int kTwipsPerInch = 1440;

// Sent before WM_DPICHANGED to ask the window's size at the new DPI (Windows 10, 1703); the
// headers declare it only for that version.
inline constexpr UINT kGetDpiScaledSizeMessage = 0x02E4;

// The session's DPI: the one of the primary monitor at sign-in.
UINT SystemDpi();
// The DPI of the monitor that the window is on.
UINT WindowDpi(HWND window);

// Pixels at `dpi` for a length in twips.
inline int TwipsToPixels(int32_t twips, UINT dpi) {
  return MulDiv(twips, static_cast<int>(dpi), kTwipsPerInch);
}

// A system metric (SM_CXSMICON, ...) as it is at `dpi`.
int MetricForDpi(int index, UINT dpi);

// The window rectangle around a client rectangle, with the frame as it is at `dpi`.
RECT WindowRectForDpi(const RECT& client, DWORD style, DWORD exStyle, UINT dpi);

// The default font of dialogs and their controls, at `dpi`.
LOGFONTW DialogFontForDpi(UINT dpi);

}  // namespace wl::win32
