#include "platform/win32/dpi.h"

namespace wl::win32 {
namespace {

// A function of user32 that older systems lack: null there.
template <class Function>
Function UserFunction(const char* name) {
  return reinterpret_cast<Function>(
      reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

using GetDpiForSystemFunction = UINT(WINAPI*)();
using GetDpiForWindowFunction = UINT(WINAPI*)(HWND);
using GetSystemMetricsForDpiFunction = int(WINAPI*)(int, UINT);
using AdjustWindowRectExForDpiFunction = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

}  // namespace

UINT SystemDpi() {
  if (auto forSystem = UserFunction<GetDpiForSystemFunction>("GetDpiForSystem")) {
    if (const UINT dpi = forSystem()) return dpi;
  }
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : kDefaultDpi;
}

UINT WindowDpi(HWND window) {
  if (auto forWindow = UserFunction<GetDpiForWindowFunction>("GetDpiForWindow")) {
    if (const UINT dpi = forWindow(window)) return dpi;
  }
  return SystemDpi();
}

// Without the per-DPI function the metrics are the session's, scaled from its DPI.
int MetricForDpi(int index, UINT dpi) {
  if (auto forDpi = UserFunction<GetSystemMetricsForDpiFunction>("GetSystemMetricsForDpi")) {
    return forDpi(index, dpi);
  }
  return MulDiv(GetSystemMetrics(index), static_cast<int>(dpi), static_cast<int>(SystemDpi()));
}

RECT WindowRectForDpi(const RECT& client, DWORD style, DWORD exStyle, UINT dpi) {
  RECT r = client;
  if (auto forDpi = UserFunction<AdjustWindowRectExForDpiFunction>("AdjustWindowRectExForDpi")) {
    if (forDpi(&r, style, FALSE, exStyle, dpi)) return r;
    r = client;
  }
  AdjustWindowRectEx(&r, style, FALSE, exStyle);
  return r;
}

// The stock font is the session's: its height scales to the DPI asked for.
LOGFONTW DialogFontForDpi(UINT dpi) {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  font.lfHeight = MulDiv(font.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
  return font;
}

}  // namespace wl::win32
