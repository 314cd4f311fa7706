// The window toolkit on the Win32 API: the form rendered from its layout table as a window
// with standard controls, its events, popup menus, message boxes and the event pump.
//
// Where the toolkit's events come from:
//   Load         Run, once, before the first display
//   Resize       SetWindowState, the first display, and state changes made by the system
//   Click        BN_CLICKED of a button, STN_CLICKED of a clickable label; Enter chooses the
//                focused button or else the default one, Escape the cancel button (both
//                through IsDialogMessage, which also handles the access keys)
//   MouseMove    WM_MOUSEMOVE over the form, the tray icon's callback included
//   CloseRequested
//                the close box, Close and Alt+F4 (WM_SYSCOMMAND SC_CLOSE): control menu;
//                the end of the session (WM_ENDSESSION): session end; a bare WM_CLOSE, which
//                only another program sends (Task Manager's "End task"): end task
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/failure.h"
#include "platform/text.h"
#include "platform/toolkit.h"
#include "platform/win32/win32.h"

namespace wl::toolkit {
namespace {

constexpr wchar_t kFormClass[] = L"WordlarkForm";
constexpr int kFirstControlId = 1000;
constexpr int kIconResource = 1;
// Messages handled by each call of DoEvents at most, so that a program flooding our queue
// cannot keep the pump from returning.
constexpr int kMaxMessagesPerPump = 1000;

struct Control {
  const ControlDef* def = nullptr;
  HWND hwnd = nullptr;
  int id = 0;
};

struct Form {
  const FormLayout* layout = nullptr;
  FormEvents* events = nullptr;
  HWND hwnd = nullptr;
  bool loaded = false;
  bool displayed = false;  // shown at least once
  int16_t windowState = kNormal;
  bool applyingState = false;  // our own state change: WM_SIZE raises nothing
  HWND lastFocus = nullptr;
  std::vector<Control> controls;
  std::vector<HFONT> fonts;
  HICON icon = nullptr;
  HICON smallIcon = nullptr;
};

Form form;

// The window that had the foreground before a popup menu whose item was chosen (see
// PopupMenu), until it gets the foreground back.
HWND foregroundToGiveBack = nullptr;

// Another program's window activates itself on its own thread, after our call has returned,
// and the keyboard focus follows as that thread goes on. A message sent there comes back only
// once that thread has caught up; two of them, a moment apart, see the activation and what it
// set off through, so that what we do next (a keystroke, showing our window) is not
// overtaken by it. (Under Wine the second matters: the window system's focus change arrives
// late there, and the program then resynchronises its modifier keys, our Ctrl included.)
constexpr UINT kCatchUpTimeoutMs = 250;
constexpr DWORD kFocusSettleMs = 10;

void CatchUp(HWND window) {
  SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG | SMTO_BLOCK, kCatchUpTimeoutMs,
                      nullptr);
}

void GiveForegroundBack(HWND window) {
  if (!window || !IsWindow(window)) return;
  SetForegroundWindow(window);
  if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId()) return;
  CatchUp(window);
  Sleep(kFocusSettleMs);
  CatchUp(window);
}

// --- Screen measures ------------------------------------------------------------------

struct Dpi {
  int x, y;
};

const Dpi& ScreenDpi() {
  static const Dpi dpi = [] {
    HDC screen = GetDC(nullptr);
    Dpi d{GetDeviceCaps(screen, LOGPIXELSX), GetDeviceCaps(screen, LOGPIXELSY)};
    ReleaseDC(nullptr, screen);
    if (d.x <= 0) d.x = 96;
    if (d.y <= 0) d.y = 96;
    return d;
  }();
  return dpi;
}

int PixelsX(int32_t twips) {
  return MulDiv(twips, ScreenDpi().x, 1440);
}
int PixelsY(int32_t twips) {
  return MulDiv(twips, ScreenDpi().y, 1440);
}
float TwipsPerPixelY() {
  return 1440.0f / static_cast<float>(ScreenDpi().y);
}

// --- Events, kept away from the system's frames ---------------------------------------

// A failure must never unwind through the system's code that called our window procedure.
// The form's own dispatch reports failures of handlers; anything else ends here.
template <class Fn>
void Raise(Fn&& raise) {
  if (!form.events) return;
  try {
    raise(*form.events);
  } catch (...) {
  }
}

// --- Fonts ----------------------------------------------------------------------------

int CALLBACK FoundFace(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool FaceInstalled(const std::u16string& face) {
  if (face.empty() || face.size() >= LF_FACESIZE) return false;
  LOGFONTW query{};
  query.lfCharSet = DEFAULT_CHARSET;
  std::copy(face.begin(), face.end(), query.lfFaceName);
  bool found = false;
  HDC screen = GetDC(nullptr);
  EnumFontFamiliesExW(screen, &query, FoundFace, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

// Faces that stand in for a missing one at the same size, nearest first.
const std::vector<std::u16string>& StandIns(const std::u16string& face) {
  static const std::vector<std::u16string> sansSerif = {
      u"Microsoft Sans Serif", u"Tahoma", u"Arial", u"Liberation Sans", u"DejaVu Sans"};
  static const std::vector<std::u16string> arial = {
      u"Liberation Sans", u"Helvetica", u"Microsoft Sans Serif", u"Tahoma", u"DejaVu Sans"};
  return face == u"Arial" ? arial : sansSerif;
}

std::u16string DefaultGuiFace() {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  return win32::FromWide(font.lfFaceName);
}

std::u16string AvailableFace(const std::u16string& face) {
  if (FaceInstalled(face)) return face;
  for (const auto& standIn : StandIns(face)) {
    if (FaceInstalled(standIn)) return standIn;
  }
  return DefaultGuiFace();
}

HFONT MakeFont(const FontDef& def) {
  LOGFONTW font{};
  font.lfHeight = -static_cast<LONG>(std::lround(def.points * ScreenDpi().y / 72.0f));
  font.lfWeight = def.weight;
  font.lfItalic = def.italic;
  font.lfUnderline = def.underline;
  font.lfStrikeOut = def.strikeout;
  font.lfCharSet = def.charset;
  font.lfQuality = DEFAULT_QUALITY;
  const std::u16string face = AvailableFace(def.face);
  std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
  HFONT handle = CreateFontIndirectW(&font);
  form.fonts.push_back(handle);
  return handle;
}

// --- The form's controls --------------------------------------------------------------

std::u16string Utf16Name(const ControlDef& def) {
  std::string name = def.name;
  if (def.index >= 0) name.append("(").append(std::to_string(def.index)).append(")");
  return Utf16(name);
}

Control* ControlById(int id) {
  for (auto& c : form.controls) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

Control* ControlByWindow(HWND hwnd) {
  for (auto& c : form.controls) {
    if (c.hwnd == hwnd) return &c;
  }
  return nullptr;
}

Control* ControlWith(bool ControlDef::*flag) {
  for (auto& c : form.controls) {
    if (c.def->*flag) return &c;
  }
  return nullptr;
}

std::vector<Control*> FocusableInOrder() {
  std::vector<Control*> order;
  for (const ControlDef* def : FocusOrder(*form.layout)) {
    for (auto& c : form.controls) {
      if (c.def == def) order.push_back(&c);
    }
  }
  return order;
}

void RaiseClick(const Control* control) {
  if (!control || !IsWindowEnabled(control->hwnd)) return;
  const ControlId id{control->def->name, control->def->index};
  Raise([&](FormEvents& events) { events.Click(id); });
}

// The focused button is the one Enter chooses, and shows it with the default frame.
void MarkDefault(HWND focused) {
  Control* focusedButton = ControlByWindow(focused);
  if (focusedButton && focusedButton->def->kind != ControlKind::Button) focusedButton = nullptr;
  for (auto& c : form.controls) {
    if (c.def->kind != ControlKind::Button) continue;
    const bool isDefault = focusedButton ? &c == focusedButton : c.def->isDefault;
    SendMessageW(c.hwnd, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

int EnterChoice() {
  HWND focus = GetFocus();
  if (const Control* c = ControlByWindow(focus); c && c->def->kind == ControlKind::Button) {
    return c->id;
  }
  const Control* byDefault = ControlWith(&ControlDef::isDefault);
  return byDefault ? byDefault->id : 0;
}

// Tab follows the layout's tab order, which need not be the order in which controls are
// drawn (the system's own Tab handling follows the drawing order).
void MoveFocus(bool backwards) {
  const auto order = FocusableInOrder();
  if (order.empty()) return;
  const Control* current = ControlByWindow(GetFocus());
  auto at = std::find(order.begin(), order.end(), current);
  size_t index = at == order.end() ? 0 : static_cast<size_t>(at - order.begin());
  index = at == order.end() ? 0
          : backwards       ? (index + order.size() - 1) % order.size()
                            : (index + 1) % order.size();
  SetFocus(order[index]->hwnd);
}

SIZE TextSize(HWND hwnd, HFONT font, const std::u16string& text) {
  HDC dc = GetDC(hwnd);
  HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  RECT r{0, 0, 0, 0};
  DrawTextW(dc, win32::Wide(text), static_cast<int>(text.size()), &r,
            DT_CALCRECT | DT_SINGLELINE | DT_LEFT);
  SelectObject(dc, old);
  ReleaseDC(hwnd, dc);
  return SIZE{r.right - r.left, r.bottom - r.top};
}

DWORD ControlStyle(const ControlDef& def) {
  DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  switch (def.kind) {
    case ControlKind::Button:
      return style | WS_TABSTOP | BS_NOTIFY | (def.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    case ControlKind::Label:
      return style | (def.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) | (def.clickable ? SS_NOTIFY : 0);
    case ControlKind::Image:
      return style | SS_OWNERDRAW | (def.clickable ? SS_NOTIFY : 0);
  }
  return style;
}

void CreateControl(const ControlDef& def, int id) {
  const wchar_t* windowClass = def.kind == ControlKind::Button ? L"BUTTON" : L"STATIC";
  HWND hwnd = CreateWindowExW(
      0, windowClass, win32::Wide(def.caption), ControlStyle(def), PixelsX(def.rect.left),
      PixelsY(def.rect.top), PixelsX(def.rect.width), PixelsY(def.rect.height), form.hwnd,
      reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), GetModuleHandleW(nullptr), nullptr);
  if (!hwnd) {
    throw Failure(u"Can't create the control " + Utf16Name(def) + u": " +
                  win32::SystemMessage(GetLastError()));
  }
  HFONT font =
      def.font ? MakeFont(*def.font) : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  if (def.kind == ControlKind::Label && def.autoSize) {
    const SIZE size = TextSize(hwnd, font, def.caption);
    SetWindowPos(hwnd, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  // A control later in the table is drawn above the ones before it.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  form.controls.push_back({&def, hwnd, id});
}

// --- The form window ------------------------------------------------------------------

DWORD FormStyle(const FormLayout& layout) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (!layout.fixedSingleBorder) style |= WS_THICKFRAME;
  if (layout.controlBox) style |= WS_SYSMENU;
  if (layout.minButton) style |= WS_MINIMIZEBOX;
  if (layout.maxButton) style |= WS_MAXIMIZEBOX;
  return style;
}

void LoadIcons() {
  HINSTANCE self = GetModuleHandleW(nullptr);
  form.icon =
      static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON), 0));
  form.smallIcon = static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(kIconResource), IMAGE_ICON,
                                                 GetSystemMetrics(SM_CXSMICON),
                                                 GetSystemMetrics(SM_CYSMICON), 0));
  if (!form.icon) form.icon = LoadIconW(nullptr, IDI_APPLICATION);
  if (!form.smallIcon) form.smallIcon = form.icon;
}

LRESULT CALLBACK FormProc(HWND, UINT, WPARAM, LPARAM);

void RegisterFormClass() {
  static bool registered = false;
  if (registered) return;
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = FormProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hIcon = form.icon;
  wc.hIconSm = form.smallIcon;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kFormClass;
  if (!RegisterClassExW(&wc)) {
    throw Failure(u"Can't register the form's window class: " +
                  win32::SystemMessage(GetLastError()));
  }
  registered = true;
}

void CreateForm(const FormLayout& layout) {
  LoadIcons();
  RegisterFormClass();
  const DWORD style = FormStyle(layout);
  const DWORD exStyle = WS_EX_CONTROLPARENT;
  RECT r{PixelsX(layout.left), PixelsY(layout.top), PixelsX(layout.left + layout.clientWidth),
         PixelsY(layout.top + layout.clientHeight)};
  AdjustWindowRectEx(&r, style, FALSE, exStyle);  // the client area is what the table places
  form.hwnd = CreateWindowExW(exStyle, kFormClass, win32::Wide(layout.caption), style, r.left,
                              r.top, r.right - r.left, r.bottom - r.top, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
  if (!form.hwnd) {
    throw Failure(u"Can't create the form's window: " + win32::SystemMessage(GetLastError()));
  }
  SendMessageW(form.hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(form.icon));
  SendMessageW(form.hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(form.smallIcon));
  for (size_t i = 0; i < layout.controls.size(); ++i) {
    CreateControl(layout.controls[i], kFirstControlId + static_cast<int>(i));
  }
  const auto order = FocusableInOrder();
  form.lastFocus = order.empty() ? nullptr : order.front()->hwnd;
}

int16_t ModifierFlags() {
  int16_t shift = 0;
  if (GetKeyState(VK_SHIFT) < 0) shift |= 1;
  if (GetKeyState(VK_CONTROL) < 0) shift |= 2;
  if (GetKeyState(VK_MENU) < 0) shift |= 4;
  return shift;
}

int16_t ButtonFlags(WPARAM keys) {
  int16_t button = 0;
  if (keys & MK_LBUTTON) button |= 1;
  if (keys & MK_RBUTTON) button |= 2;
  if (keys & MK_MBUTTON) button |= 4;
  return button;
}

void RaiseResize() {
  Raise([](FormEvents& events) { events.Resize(); });
}

void OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (lParam == 0 || id == IDOK || id == IDCANCEL) {  // from the dialog keys
    if (id == IDCANCEL) RaiseClick(ControlWith(&ControlDef::isCancel));
    if (id == IDOK) RaiseClick(ControlById(EnterChoice()));
    return;
  }
  Control* control = ControlById(id);
  if (!control) return;
  if (code == BN_SETFOCUS && control->def->kind == ControlKind::Button) {
    form.lastFocus = control->hwnd;
    MarkDefault(control->hwnd);
  } else if ((code == BN_CLICKED && control->def->kind == ControlKind::Button) ||
             (code == STN_CLICKED && control->def->kind != ControlKind::Button &&
              control->def->clickable)) {
    RaiseClick(control);
  }
}

LRESULT OnColorStatic(HDC dc, HWND hwnd) {
  const Control* control = ControlByWindow(hwnd);
  if (control && control->def->foreColor) {
    const Rgb& c = *control->def->foreColor;
    SetTextColor(dc, RGB(c.red, c.green, c.blue));
  }
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void OnDrawItem(const DRAWITEMSTRUCT& item) {
  const Control* control = ControlByWindow(item.hwndItem);
  if (!control || control->def->kind != ControlKind::Image) return;
  const RECT& r = item.rcItem;
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
  if (control->def->stretch) {
    DrawIconEx(item.hDC, r.left, r.top, form.icon, r.right - r.left, r.bottom - r.top, 0, nullptr,
               DI_NORMAL);
  } else {
    DrawIconEx(item.hDC, r.left, r.top, form.icon, 0, 0, 0, nullptr, DI_NORMAL | DI_DEFAULTSIZE);
  }
}

// A state change that the system made (not SetWindowState) is the form's too.
void OnSize(WPARAM kind) {
  if (form.applyingState) return;
  int16_t state;
  switch (kind) {
    case SIZE_MINIMIZED:
      state = kMinimized;
      break;
    case SIZE_MAXIMIZED:
      state = kMaximized;
      break;
    case SIZE_RESTORED:
      state = kNormal;
      break;
    default:
      return;
  }
  if (state == form.windowState) return;
  form.windowState = state;
  RaiseResize();
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        Raise([](FormEvents& events) { events.CloseRequested(kFormControlMenu); });
        return 0;
      }
      break;
    case WM_CLOSE:  // only another program sends it bare: our own closes come as SC_CLOSE
      Raise([](FormEvents& events) { events.CloseRequested(kAppTaskManager); });
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) Raise([](FormEvents& events) { events.CloseRequested(kAppWindows); });
      return 0;
    case WM_MOUSEMOVE: {
      // The tray icon's callback arrives here too, its mouse message where x would be.
      const float x = static_cast<float>(static_cast<int16_t>(LOWORD(lParam)));
      const float y = static_cast<float>(static_cast<int16_t>(HIWORD(lParam)));
      const int16_t button = ButtonFlags(wParam);
      const int16_t shift = ModifierFlags();
      Raise([&](FormEvents& events) {
        events.MouseMove(button, shift, x * TwipsPerPixelX(), y * TwipsPerPixelY());
      });
      return 0;
    }
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case DM_GETDEFID:
      if (const int id = EnterChoice()) return MAKELRESULT(id, DC_HASDEFID);
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (ControlByWindow(focus)) form.lastFocus = focus;
      } else if (form.lastFocus) {
        SetFocus(form.lastFocus);
      }
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SIZE:
      OnSize(wParam);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// --- The message loop -----------------------------------------------------------------

bool IsFormOrChild(HWND hwnd) {
  return form.hwnd && hwnd && (hwnd == form.hwnd || IsChild(form.hwnd, hwnd));
}

// One message, with the form's keys: Tab in the layout's order, then Enter, Escape and the
// access keys as dialogs have them.
void Deliver(MSG& msg) {
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && IsFormOrChild(msg.hwnd) &&
      GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
    MoveFocus(GetKeyState(VK_SHIFT) < 0);
    return;
  }
  if (form.hwnd && IsDialogMessageW(form.hwnd, &msg)) return;
  TranslateMessage(&msg);
  DispatchMessageW(&msg);
}

void DestroyFormWindow() {
  HWND hwnd = form.hwnd;
  form.hwnd = nullptr;
  form.controls.clear();
  if (hwnd) DestroyWindow(hwnd);
  for (HFONT font : form.fonts) DeleteObject(font);
  form.fonts.clear();
}

}  // namespace

int Run(const FormLayout& layout, FormEvents& events) {
  win32::StartKeyWatch();
  form.layout = &layout;
  form.events = &events;
  CreateForm(layout);
  form.loaded = true;
  Raise([](FormEvents& e) { e.Load(); });
  if (form.loaded && !FormVisible()) ShowForm();
  MSG msg;
  while (form.loaded) {
    win32::GiveForegroundBack();  // a menu item's handler has run to its end
    const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) break;  // WM_QUIT, or a broken queue
    Deliver(msg);
  }
  DestroyFormWindow();
  return 0;
}

void ShowForm() {
  if (!form.hwnd) return;
  if (form.windowState == kNormal && IsIconic(form.hwnd)) {
    form.applyingState = true;
    ShowWindow(form.hwnd, SW_RESTORE);
    form.applyingState = false;
  } else {
    ShowWindow(form.hwnd, form.windowState == kMinimized ? SW_SHOWMINIMIZED : SW_SHOW);
  }
  foregroundToGiveBack = nullptr;  // the user asked for our window: it keeps the foreground
  SetForegroundWindow(form.hwnd);
  if (!form.displayed) {
    form.displayed = true;
    RaiseResize();
  }
}

void HideForm() {
  if (form.hwnd) ShowWindow(form.hwnd, SW_HIDE);
}

bool FormVisible() {
  return form.hwnd && IsWindowVisible(form.hwnd);
}

void SetWindowState(int16_t state) {
  if (form.hwnd && FormVisible()) {
    form.applyingState = true;
    ShowWindow(form.hwnd, state == kMinimized   ? SW_MINIMIZE
                          : state == kMaximized ? SW_MAXIMIZE
                                                : SW_RESTORE);
    form.applyingState = false;
  }
  // A hidden window takes its new state when it is shown next.
  form.windowState = state;
  RaiseResize();
}

int16_t GetWindowState() {
  return form.windowState;
}

// The window goes at once; Run returns once the running handlers have returned to it.
void DestroyForm() {
  form.loaded = false;
  DestroyFormWindow();
  PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);  // wakes Run's wait
}

bool FormLoaded() {
  return form.loaded;
}

std::u16string FormCaption() {
  return form.layout ? form.layout->caption : std::u16string();
}

uintptr_t FormHandle() {
  return reinterpret_cast<uintptr_t>(form.hwnd);
}
uintptr_t IconHandle() {
  return reinterpret_cast<uintptr_t>(form.icon);
}

std::optional<MenuItemId> PopupMenu(const Menu& menu) {
  HMENU popup = CreatePopupMenu();
  std::vector<MenuItemId> commands;  // command n is commands[n - 1]
  for (const MenuItem& item : menu.Items()) {
    if (!item.visible) continue;
    if (item.IsSeparator()) {
      AppendMenuW(popup, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    commands.push_back(item.id);
    AppendMenuW(popup, MF_STRING | (item.enabled ? 0 : MF_GRAYED), commands.size(),
                win32::Wide(item.caption));
  }
  POINT at;
  GetCursorPos(&at);
  // A popup menu closes on a click elsewhere only while its owner is the foreground window;
  // the window that had the foreground gets it back, so that keys reach it afterwards.
  win32::GiveForegroundBack();  // still pending from a menu before: settle it first
  HWND previous = GetForegroundWindow();
  HWND owner = form.hwnd;
  SetForegroundWindow(owner);
  const UINT chosen =
      TrackPopupMenuEx(popup, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON | TPM_RETURNCMD, at.x,
                       at.y, owner, nullptr);
  PostMessageW(owner, WM_NULL, 0, 0);
  DestroyMenu(popup);
  if (previous == owner || !IsWindow(previous)) previous = nullptr;
  if (chosen == 0 || chosen > commands.size()) {
    GiveForegroundBack(previous);
    return std::nullopt;
  }
  // The chosen item's handler runs first, with the foreground still ours: a dialog it opens
  // can come to the front. The window gets it back before our next keystroke or pump.
  foregroundToGiveBack = previous;
  return commands[chosen - 1];
}

// Modal to the program: the form is the owner while it is on the screen. A hidden or
// minimized owner would hide the box with it, so then the box has none.
int32_t MsgBox(const std::u16string& text, int32_t style, const std::u16string& title) {
  HWND owner = FormVisible() && !IsIconic(form.hwnd) ? form.hwnd : nullptr;
  return MessageBoxW(owner, win32::Wide(text), win32::Wide(title), static_cast<UINT>(style));
}

// When nothing is waiting, the pump waits a moment (at most a millisecond) for something to
// arrive, so that a caller's polling loop leaves the processor to the other programs.
void DoEvents() {
  win32::GiveForegroundBack();
  MSG msg;
  if (!PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
    MsgWaitForMultipleObjectsEx(0, nullptr, 1, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
  }
  for (int handled = 0; handled < kMaxMessagesPerPump; ++handled) {
    if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) break;
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));  // for the loop that owns it
      break;
    }
    Deliver(msg);
  }
}

float TwipsPerPixelX() {
  return 1440.0f / static_cast<float>(ScreenDpi().x);
}

}  // namespace wl::toolkit

namespace wl::win32 {

void GiveForegroundBack() {
  HWND window = toolkit::foregroundToGiveBack;
  toolkit::foregroundToGiveBack = nullptr;
  toolkit::GiveForegroundBack(window);
}

}  // namespace wl::win32
