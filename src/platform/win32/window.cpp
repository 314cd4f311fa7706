#include "platform/win32/window.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>
#include <utility>

#include "platform/failure.h"
#include "platform/text.h"
#include "platform/win32/dpi.h"

namespace wl::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"WordlarkForm";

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
const std::vector<std::u16string>& StandIns(const FontDef& def) {
  static const std::vector<std::u16string> sansSerif = {
      u"Microsoft Sans Serif", u"Tahoma", u"Arial", u"Liberation Sans", u"DejaVu Sans"};
  static const std::vector<std::u16string> arial = {
      u"Liberation Sans", u"Helvetica", u"Microsoft Sans Serif", u"Tahoma", u"DejaVu Sans"};
  static const std::vector<std::u16string> serif = {u"Times New Roman", u"Liberation Serif",
                                                    u"DejaVu Serif"};
  if (def.face == u"Arial") return arial;
  return def.sansSerif ? sansSerif : serif;
}

std::u16string DefaultGuiFace() {
  LOGFONTW font{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof font, &font);
  return FromWide(font.lfFaceName);
}

std::u16string AvailableFace(const FontDef& def) {
  if (FaceInstalled(def.face)) return def.face;
  for (const auto& standIn : StandIns(def)) {
    if (FaceInstalled(standIn)) return standIn;
  }
  return DefaultGuiFace();
}

// A device context of the window with a font selected, for measuring text.
class Measuring {
 public:
  Measuring(HWND hwnd, HFONT font) : hwnd_(hwnd), dc_(GetDC(hwnd)), old_(SelectObject(dc_, font)) {}
  ~Measuring() {
    SelectObject(dc_, old_);
    ReleaseDC(hwnd_, dc_);
  }
  Measuring(const Measuring&) = delete;
  Measuring& operator=(const Measuring&) = delete;

  // The size of a text as a label draws it: on one line, or wrapped at `width`.
  SIZE Text(std::u16string_view text, int width = 0) const {
    RECT r{0, 0, width, 0};
    const UINT wrap = width > 0 ? DT_WORDBREAK : DT_SINGLELINE;
    DrawTextW(dc_, reinterpret_cast<const wchar_t*>(text.data()), static_cast<int>(text.size()), &r,
              DT_CALCRECT | DT_LEFT | wrap);
    return SIZE{r.right - r.left, r.bottom - r.top};
  }

  int LineHeight() const {
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
  }

 private:
  HWND hwnd_;
  HDC dc_;
  HGDIOBJ old_;
};

// Where the text ends that a label wraps at `width`: the place where text that continues it
// starts. The system's own wrapping finds the last line: the first word whose text, from the
// start and with the spaces after it (some systems count them when they break), takes as many
// lines as the whole.
POINT EndOfWrappedText(const Measuring& measure, std::u16string_view text, int width) {
  const int lineHeight = std::max(measure.LineHeight(), 1);
  const int lines = measure.Text(text, width).cy / lineHeight;
  size_t lastLine = 0;
  for (size_t wordStart = 0; wordStart < text.size();) {
    const size_t next =
        std::min(text.find_first_not_of(u' ', text.find(u' ', wordStart)), text.size());
    if (measure.Text(text.substr(0, next), width).cy / lineHeight >= lines) {
      lastLine = wordStart;
      break;
    }
    wordStart = next;
  }
  return POINT{measure.Text(text.substr(lastLine)).cx, (lines - 1) * lineHeight};
}

// The side of the program's icon to draw into a square picture `side` pixels wide: the
// largest of the icon's own sizes that fills it a whole number of times, so that every pixel
// stays sharp; else the largest that fits.
int PictureIconSize(int side) {
  constexpr int kIconSizes[] = {256, 48, 32, 24, 20, 16};
  for (int size : kIconSizes) {
    if (side % size == 0) return size;
  }
  for (int size : kIconSizes) {
    if (size <= side) return size;
  }
  return kIconSizes[std::size(kIconSizes) - 1];
}

DWORD ControlStyle(const ControlDef& def) {
  const DWORD style = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
  const DWORD notify = def.command != Command::None ? SS_NOTIFY : 0;
  switch (def.kind) {
    case ControlKind::Button:
      return style | WS_TABSTOP | BS_NOTIFY | (def.isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
    case ControlKind::Label:
      return style | (def.wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP) | notify;
    case ControlKind::Image:
      return style | SS_OWNERDRAW | notify;
  }
  return style;
}

DWORD WindowStyle(const FormLayout& layout) {
  DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_CLIPCHILDREN;
  if (!layout.fixedSingleBorder) style |= WS_THICKFRAME;
  if (layout.controlBox) style |= WS_SYSMENU;
  if (layout.minButton) style |= WS_MINIMIZEBOX;
  if (layout.maxButton) style |= WS_MAXIMIZEBOX;
  return style;
}

int ShowCommand(WindowState state) {
  switch (state) {
    case WindowState::Minimized:
      return SW_MINIMIZE;
    case WindowState::Maximized:
      return SW_MAXIMIZE;
    case WindowState::Normal:
      break;
  }
  return SW_RESTORE;
}

}  // namespace

Window::Window(const FormLayout& layout, Foreground& foreground)
    : layout_(layout),
      foreground_(foreground),
      instance_(GetModuleHandleW(nullptr)),
      dpi_(SystemDpi()),
      icon_(LoadProgramIcon(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON))),
      smallIcon_(LoadProgramIcon(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON))) {
  RegisterWindowClass();
  try {
    Create();
  } catch (...) {
    Close();
    UnregisterClassW(kWindowClass, instance_);
    throw;
  }
}

Window::~Window() {
  Close();
  UnregisterClassW(kWindowClass, instance_);
}

Window::Fonts& Window::Fonts::operator=(Fonts&& other) noexcept {
  std::swap(handles_, other.handles_);
  return *this;
}

Window::Fonts::~Fonts() {
  for (HFONT font : handles_) DeleteObject(font);
}

HFONT Window::Fonts::Add(HFONT font) {
  handles_.push_back(font);
  return font;
}

// --- Creation ---------------------------------------------------------------------------

void Window::RegisterWindowClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = Procedure;
  wc.hInstance = instance_;
  wc.hIcon = icon_;
  wc.hIconSm = smallIcon_;
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kWindowClass;
  if (!RegisterClassExW(&wc)) {
    throw Failure(u"Can't register the form's window class: " + SystemMessage(GetLastError()));
  }
}

// The client area is what the table places.
RECT Window::FrameAt(UINT dpi) const {
  const RECT client{TwipsToPixels(layout_.left, dpi), TwipsToPixels(layout_.top, dpi),
                    TwipsToPixels(layout_.left + layout_.clientWidth, dpi),
                    TwipsToPixels(layout_.top + layout_.clientHeight, dpi)};
  return WindowRectForDpi(client, WindowStyle(layout_), WS_EX_CONTROLPARENT, dpi);
}

// Created at the session's DPI; a window that then finds itself on a monitor of another DPI
// takes that one's size at once.
void Window::Create() {
  RECT r = FrameAt(dpi_);
  // The window finds this object through the creation data (see Procedure).
  hwnd_ = CreateWindowExW(WS_EX_CONTROLPARENT, kWindowClass, Wide(layout_.caption),
                          WindowStyle(layout_), r.left, r.top, r.right - r.left, r.bottom - r.top,
                          nullptr, nullptr, instance_, this);
  if (!hwnd_) {
    throw Failure(u"Can't create the form's window: " + SystemMessage(GetLastError()));
  }
  for (size_t i = 0; i < layout_.controls.size(); ++i) {
    CreateControl(layout_.controls[i], ControlId(i));
  }
  const UINT dpi = WindowDpi(hwnd_);
  if (dpi != dpi_) {
    r = FrameAt(dpi);
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
  }
  FitClientArea(dpi);
  LayOut(dpi);
  const auto order = FocusableInOrder();
  lastFocus_ = order.empty() ? nullptr : order.front()->hwnd;
}

// Points are 1/72 inch.
HFONT Window::MakeFont(const FontDef& def, UINT dpi, Fonts& fonts) const {
  LOGFONTW font{};
  font.lfHeight = -static_cast<LONG>(std::lround(def.points * static_cast<float>(dpi) / 72.0f));
  font.lfWeight = def.weight;
  font.lfItalic = def.italic;
  font.lfUnderline = def.underline;
  font.lfStrikeOut = def.strikeout;
  font.lfCharSet = def.charset;
  font.lfQuality = DEFAULT_QUALITY;
  const std::u16string face = AvailableFace(def);
  std::copy_n(face.begin(), std::min<size_t>(face.size(), LF_FACESIZE - 1), font.lfFaceName);
  return fonts.Add(CreateFontIndirectW(&font));
}

// Placed and sized by LayOut.
void Window::CreateControl(const ControlDef& def, int id) {
  const wchar_t* windowClass = def.kind == ControlKind::Button ? L"BUTTON" : L"STATIC";
  HWND hwnd =
      CreateWindowExW(0, windowClass, Wide(def.caption), ControlStyle(def), 0, 0, 0, 0, hwnd_,
                      reinterpret_cast<HMENU>(static_cast<intptr_t>(id)), instance_, nullptr);
  if (!hwnd) {
    throw Failure(u"Can't create the control " + Utf16(def.id) + u": " +
                  SystemMessage(GetLastError()));
  }
  // A control later in the table is drawn above the ones before it.
  SetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  controls_.push_back({&def, hwnd, id});
}

void Window::LayOut(UINT dpi) {
  dpi_ = dpi;
  Fonts fonts;
  const LOGFONTW dialogFont = DialogFontForDpi(dpi);
  HFONT defaultFont = fonts.Add(CreateFontIndirectW(&dialogFont));
  for (const auto& c : controls_) {
    PlaceControl(c, c.def->font ? MakeFont(*c.def->font, dpi, fonts) : defaultFont);
  }
  for (const auto& c : controls_) {
    if (c.def->continues) FollowTextOf(*c.def->continues, c);
  }
  fonts_ = std::move(fonts);  // the previous DPI's fonts go, no longer used

  const auto iconOfMetric = [dpi](int width, int height) {
    return LoadProgramIcon(MetricForDpi(width, dpi), MetricForDpi(height, dpi));
  };
  SendMessageW(hwnd_, WM_SETICON, ICON_BIG,
               reinterpret_cast<LPARAM>(iconOfMetric(SM_CXICON, SM_CYICON)));
  SendMessageW(hwnd_, WM_SETICON, ICON_SMALL,
               reinterpret_cast<LPARAM>(iconOfMetric(SM_CXSMICON, SM_CYSMICON)));
  for (const auto& c : controls_) {
    if (c.def->kind != ControlKind::Image) continue;
    const int side =
        PictureIconSize(TwipsToPixels(std::min(c.def->rect.width, c.def->rect.height), dpi));
    picture_ = LoadProgramIcon(side, side);
  }
  InvalidateRect(hwnd_, nullptr, TRUE);
}

void Window::PlaceControl(const Control& control, HFONT font) {
  const ControlDef& def = *control.def;
  SendMessageW(control.hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  SIZE size{TwipsToPixels(def.rect.width, dpi_), TwipsToPixels(def.rect.height, dpi_)};
  if (def.kind == ControlKind::Label && def.autoSize) {
    size = Measuring(control.hwnd, font).Text(def.caption);
  }
  SetWindowPos(control.hwnd, nullptr, TwipsToPixels(def.rect.left, dpi_),
               TwipsToPixels(def.rect.top, dpi_), size.cx, size.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A label that continues another's last line follows that text's end as the font at this DPI
// wraps it, on the next line when it no longer fits beside it.
void Window::FollowTextOf(const std::string& id, const Control& follower) {
  const auto continued = std::find_if(controls_.begin(), controls_.end(),
                                      [&](const Control& c) { return c.def->id == id; });
  if (continued == controls_.end() || continued->def->kind != ControlKind::Label) return;
  RECT label, own;
  GetWindowRect(continued->hwnd, &label);
  GetWindowRect(follower.hwnd, &own);
  MapWindowPoints(nullptr, hwnd_, reinterpret_cast<POINT*>(&label), 2);
  const int width = label.right - label.left;
  const auto font = reinterpret_cast<HFONT>(SendMessageW(continued->hwnd, WM_GETFONT, 0, 0));
  const Measuring measure(continued->hwnd, font);
  POINT end = EndOfWrappedText(measure, continued->def->caption, width);
  if (end.x + (own.right - own.left) > width) end = POINT{0, end.y + measure.LineHeight()};
  SetWindowPos(follower.hwnd, nullptr, label.left + end.x, label.top + end.y, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The window takes the rectangle that the system suggests (the size of FrameAt, which it
// asked for with WM_GETDPISCALEDSIZE), then lays its content out anew.
void Window::OnDpiChanged(UINT dpi, const RECT& suggested) {
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  FitClientArea(dpi);
  LayOut(dpi);
}

// Where the frame the system draws is not the one it predicted (a system that keeps the
// session's frame at every DPI), the window grows or shrinks by the difference.
void Window::FitClientArea(UINT dpi) {
  RECT client, frame;
  GetClientRect(hwnd_, &client);
  GetWindowRect(hwnd_, &frame);
  const int dx = TwipsToPixels(layout_.clientWidth, dpi) - client.right;
  const int dy = TwipsToPixels(layout_.clientHeight, dpi) - client.bottom;
  if (dx == 0 && dy == 0) return;
  SetWindowPos(hwnd_, nullptr, 0, 0, frame.right - frame.left + dx, frame.bottom - frame.top + dy,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- What the program asks of the window ------------------------------------------------

void Window::Show() {
  if (!hwnd_) return;
  if (state_ == WindowState::Normal && IsIconic(hwnd_)) {
    applyingState_ = true;
    ShowWindow(hwnd_, SW_RESTORE);
    applyingState_ = false;
  } else {
    ShowWindow(hwnd_, state_ == WindowState::Minimized ? SW_SHOWMINIMIZED : SW_SHOW);
  }
  foreground_.Keep();
  SetForegroundWindow(hwnd_);
  if (!displayed_) {
    displayed_ = true;
    RaiseEvent([](WindowEvents& events) { events.StateChanged(); });
  }
}

void Window::Hide() {
  if (hwnd_) ShowWindow(hwnd_, SW_HIDE);
}

bool Window::IsVisible() const {
  return hwnd_ && IsWindowVisible(hwnd_);
}

bool Window::IsOnScreen() const {
  return IsVisible() && !IsIconic(hwnd_);
}

// A hidden window takes its new state when it is shown next.
void Window::SetState(WindowState state) {
  if (IsVisible()) {
    applyingState_ = true;
    ShowWindow(hwnd_, ShowCommand(state));
    applyingState_ = false;
  }
  state_ = state;
  RaiseEvent([](WindowEvents& events) { events.StateChanged(); });
}

// The window goes at once; the event loop ends once the running handlers have returned to it.
void Window::Close() {
  HWND hwnd = std::exchange(hwnd_, nullptr);
  controls_.clear();
  if (hwnd) {
    DestroyWindow(hwnd);
    PostThreadMessageW(GetCurrentThreadId(), WM_NULL, 0, 0);  // wakes the loop's wait
  }
  fonts_ = Fonts();
}

// --- Events, kept away from the system's frames -----------------------------------------

template <class Raise>
void Window::RaiseEvent(Raise&& raise) {
  if (events_) ContainFailures(u"a window event", [&] { raise(*events_); });
}

void Window::RaiseClick(const Control* control) {
  if (!control || !IsWindowEnabled(control->hwnd)) return;
  const Command command = control->def->command;
  if (command == Command::None) return;
  RaiseEvent([command](WindowEvents& events) { events.Clicked(command); });
}

// --- The controls -------------------------------------------------------------------------

const Window::Control* Window::ById(int id) const {
  for (const auto& c : controls_) {
    if (c.id == id) return &c;
  }
  return nullptr;
}

const Window::Control* Window::ByWindow(HWND hwnd) const {
  for (const auto& c : controls_) {
    if (c.hwnd == hwnd) return &c;
  }
  return nullptr;
}

const Window::Control* Window::Cancel() const {
  for (const auto& c : controls_) {
    if (c.def->isCancel) return &c;
  }
  return nullptr;
}

std::vector<const Window::Control*> Window::FocusableInOrder() const {
  std::vector<const Control*> order;
  for (const ControlDef* def : FocusOrder(layout_)) {
    for (const auto& c : controls_) {
      if (c.def == def) order.push_back(&c);
    }
  }
  return order;
}

// The focused button is the one Enter chooses, and shows it with the default frame.
void Window::MarkDefault(HWND focused) {
  const Control* focusedButton = ByWindow(focused);
  if (focusedButton && focusedButton->def->kind != ControlKind::Button) focusedButton = nullptr;
  for (const auto& c : controls_) {
    if (c.def->kind != ControlKind::Button) continue;
    const bool isDefault = focusedButton ? &c == focusedButton : c.def->isDefault;
    SendMessageW(c.hwnd, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

int Window::EnterChoice() const {
  if (const Control* c = ByWindow(GetFocus()); c && c->def->kind == ControlKind::Button) {
    return c->id;
  }
  for (const auto& c : controls_) {
    if (c.def->isDefault) return c.id;
  }
  return 0;
}

// Tab follows the layout's tab order, which need not be the order in which controls are
// drawn (the system's own Tab handling follows the drawing order).
void Window::MoveFocus(bool backwards) {
  const auto order = FocusableInOrder();
  if (order.empty()) return;
  const auto at = std::find(order.begin(), order.end(), ByWindow(GetFocus()));
  size_t index = 0;
  if (at != order.end()) {
    const size_t current = static_cast<size_t>(at - order.begin());
    index = backwards ? (current + order.size() - 1) % order.size() : (current + 1) % order.size();
  }
  SetFocus(order[index]->hwnd);
}

bool Window::HandleDialogKey(MSG& msg) {
  if (!hwnd_ || (msg.hwnd != hwnd_ && !IsChild(hwnd_, msg.hwnd))) return false;
  if (msg.message == WM_KEYDOWN && msg.wParam == VK_TAB && GetKeyState(VK_CONTROL) >= 0 &&
      GetKeyState(VK_MENU) >= 0) {
    MoveFocus(GetKeyState(VK_SHIFT) < 0);
    return true;
  }
  return IsDialogMessageW(hwnd_, &msg) != FALSE;
}

// --- Messages -----------------------------------------------------------------------------

void Window::OnCommand(WPARAM wParam, LPARAM lParam) {
  const int id = LOWORD(wParam);
  const int code = HIWORD(wParam);
  if (lParam == 0 || id == IDOK || id == IDCANCEL) {  // from the dialog keys
    if (id == IDCANCEL) RaiseClick(Cancel());
    if (id == IDOK) RaiseClick(ById(EnterChoice()));
    return;
  }
  const Control* control = ById(id);
  if (!control) return;
  const bool button = control->def->kind == ControlKind::Button;
  if (code == BN_SETFOCUS && button) {
    lastFocus_ = control->hwnd;
    MarkDefault(control->hwnd);
  } else if ((code == BN_CLICKED && button) || (code == STN_CLICKED && !button)) {
    RaiseClick(control);
  }
}

LRESULT Window::OnColorStatic(HDC dc, HWND hwnd) const {
  const Control* control = ByWindow(hwnd);
  if (control && control->def->foreColor) {
    const Rgb& c = *control->def->foreColor;
    SetTextColor(dc, RGB(c.red, c.green, c.blue));
  }
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
}

void Window::OnDrawItem(const DRAWITEMSTRUCT& item) const {
  const Control* control = ByWindow(item.hwndItem);
  if (!control || control->def->kind != ControlKind::Image) return;
  const RECT& r = item.rcItem;
  FillRect(item.hDC, &r, GetSysColorBrush(COLOR_BTNFACE));
  if (control->def->stretch) {
    DrawIconEx(item.hDC, r.left, r.top, picture_, r.right - r.left, r.bottom - r.top, 0, nullptr,
               DI_NORMAL);
  } else {
    DrawIconEx(item.hDC, r.left, r.top, picture_, 0, 0, 0, nullptr, DI_NORMAL);
  }
}

// A state change that the system made (not SetState) is the window's too.
void Window::OnSize(WPARAM kind) {
  if (applyingState_) return;
  WindowState state;
  switch (kind) {
    case SIZE_MINIMIZED:
      state = WindowState::Minimized;
      break;
    case SIZE_MAXIMIZED:
      state = WindowState::Maximized;
      break;
    case SIZE_RESTORED:
      state = WindowState::Normal;
      break;
    default:
      return;
  }
  if (state == state_) return;
  state_ = state;
  RaiseEvent([](WindowEvents& events) { events.StateChanged(); });
}

// The focus comes back to the control that had it when the window was last active.
void Window::OnActivate(WPARAM wParam) {
  if (LOWORD(wParam) == WA_INACTIVE) {
    HWND focus = GetFocus();
    if (ByWindow(focus)) lastFocus_ = focus;
  } else if (lastFocus_) {
    SetFocus(lastFocus_);
  }
}

LRESULT CALLBACK Window::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self || self->hwnd_ != hwnd) return DefWindowProcW(hwnd, message, wParam, lParam);
  return self->OnMessage(hwnd, message, wParam, lParam);
}

// `hwnd` stays valid for the system's default handling when a handler closed the window.
LRESULT Window::OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) {
        RaiseEvent([](WindowEvents& events) { events.CloseRequested(CloseReason::User); });
        return 0;
      }
      break;
    case WM_CLOSE:  // only another program sends it bare: our own closes come as SC_CLOSE
      RaiseEvent([](WindowEvents& events) { events.CloseRequested(CloseReason::TaskManager); });
      return 0;
    case WM_QUERYENDSESSION:
      return TRUE;
    case WM_ENDSESSION:
      if (wParam) {
        RaiseEvent([](WindowEvents& events) { events.CloseRequested(CloseReason::SessionEnd); });
      }
      return 0;
    case WM_COMMAND:
      OnCommand(wParam, lParam);
      return 0;
    case DM_GETDEFID:
      if (const int id = EnterChoice()) return MAKELRESULT(id, DC_HASDEFID);
      return 0;
    case WM_ACTIVATE:
      OnActivate(wParam);
      return 0;
    case WM_CTLCOLORSTATIC:
      return OnColorStatic(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_DRAWITEM:
      OnDrawItem(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_SIZE:
      OnSize(wParam);
      return 0;
    case kGetDpiScaledSizeMessage: {
      const RECT frame = FrameAt(static_cast<UINT>(wParam));
      *reinterpret_cast<SIZE*>(lParam) = SIZE{frame.right - frame.left, frame.bottom - frame.top};
      return TRUE;
    }
    case WM_DPICHANGED:
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

}  // namespace wl::win32
