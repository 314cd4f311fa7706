// The X display and its input focus, which decides where synthesized keys go. Plain
// interface: Xlib stays in x11_focus.cpp.
#pragma once

namespace wl::qt::x11 {

// Whether the X display named by DISPLAY can be opened.
bool DisplayAvailable();

// The window that has the keyboard focus now, on the toolkit's display.
unsigned long FocusedWindow(void* display);

// Gives the focus back to a window that had it, if that window is still there.
void GiveFocusBack(void* display, unsigned long window);

}  // namespace wl::qt::x11
