// The help window on the Win32 API: the layout table rendered as a window with standard
// controls. Where its events come from:
//   StateChanged   SetState, the first display, and state changes made by the system
//   Clicked        BN_CLICKED of a button, STN_CLICKED of a label that carries a command;
//                  Enter chooses the focused button or else the default one, Escape the
//                  cancel button (through IsDialogMessage, which also handles access keys)
//   CloseRequested the close box, Close and Alt+F4 (WM_SYSCOMMAND SC_CLOSE): User; the end of
//                  the session (WM_ENDSESSION): SessionEnd; a bare WM_CLOSE, which only another
//                  program sends (Task Manager's "End task"): TaskManager
// The layout's twips become pixels at the DPI of the window's monitor (1440 twips an inch), and
// again when the window moves to a monitor of another DPI (WM_DPICHANGED): sizes, places,
// fonts and icons.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/layout.h"
#include "platform/win32/foreground.h"
#include "platform/win32/win32.h"
#include "platform/window.h"

namespace wl::win32 {

class Window final : public wl::Window {
 public:
  // Creates the window, hidden. Throws Failure when the system refuses it.
  Window(const FormLayout& layout, Foreground& foreground);
  ~Window() override;
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  void Listen(WindowEvents& events) override { events_ = &events; }
  void Show() override;
  void Hide() override;
  bool IsVisible() const override;
  void SetState(WindowState state) override;
  WindowState State() const override { return state_; }
  std::u16string Caption() const override { return layout_.caption; }
  void Close() override;
  bool IsOpen() const override { return hwnd_ != nullptr; }

  HWND Handle() const { return hwnd_; }
  // The control identifier of the layout's control number `index`, for tools that read the
  // window from outside.
  static int ControlId(size_t index) { return kFirstControlId + static_cast<int>(index); }
  // Whether the window stands on the screen, neither hidden nor minimized: then it owns the
  // message boxes.
  bool IsOnScreen() const;
  // The window's own keys: Tab in the layout's order, then Enter, Escape and the access keys
  // as dialogs have them. Returns whether the message was one of them, and handled.
  bool HandleDialogKey(MSG& msg);

 private:
  static constexpr int kFirstControlId = 1000;

  struct Control {
    const ControlDef* def = nullptr;
    HWND hwnd = nullptr;
    int id = 0;
  };

  // The font handles of one DPI; the controls use them until the next DPI's are in place.
  class Fonts {
   public:
    Fonts() = default;
    Fonts(Fonts&& other) noexcept : handles_(std::exchange(other.handles_, {})) {}
    Fonts& operator=(Fonts&& other) noexcept;
    ~Fonts();
    HFONT Add(HFONT font);

   private:
    std::vector<HFONT> handles_;
  };

  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT OnMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  void RegisterWindowClass();
  void Create();
  void CreateControl(const ControlDef& def, int id);
  HFONT MakeFont(const FontDef& def, UINT dpi, Fonts& fonts) const;
  // The window's outer rectangle when its client area is the layout's at `dpi`.
  RECT FrameAt(UINT dpi) const;
  // Controls, fonts and icons at `dpi`; the frame is the caller's.
  void LayOut(UINT dpi);
  void PlaceControl(const Control& control, HFONT font);
  void FollowTextOf(const std::string& id, const Control& follower);
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  void FitClientArea(UINT dpi);

  template <class Raise>
  void RaiseEvent(Raise&& raise);
  void RaiseClick(const Control* control);

  const Control* ById(int id) const;
  const Control* ByWindow(HWND hwnd) const;
  const Control* Cancel() const;
  std::vector<const Control*> FocusableInOrder() const;
  void MarkDefault(HWND focused);
  int EnterChoice() const;
  void MoveFocus(bool backwards);

  void OnCommand(WPARAM wParam, LPARAM lParam);
  LRESULT OnColorStatic(HDC dc, HWND hwnd) const;
  void OnDrawItem(const DRAWITEMSTRUCT& item) const;
  void OnSize(WPARAM kind);
  void OnActivate(WPARAM wParam);

  const FormLayout& layout_;
  Foreground& foreground_;
  WindowEvents* events_ = nullptr;
  HINSTANCE instance_;
  UINT dpi_;
  HICON icon_ = nullptr;  // the window class's, at the session's DPI
  HICON smallIcon_ = nullptr;
  HICON picture_ = nullptr;  // drawn by the image control, at the window's DPI
  HWND hwnd_ = nullptr;
  std::vector<Control> controls_;
  Fonts fonts_;
  bool displayed_ = false;  // shown at least once
  WindowState state_ = WindowState::Normal;
  bool applyingState_ = false;  // our own state change: WM_SIZE raises nothing
  HWND lastFocus_ = nullptr;
};

}  // namespace wl::win32
