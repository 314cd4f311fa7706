// The mouse-hook library "dsmouse": the functions it exports and the routine it calls. The
// Linux (x11/, libdsmouse.so) and Windows (win32/, dsmouse.dll) libraries implement the
// contract written below. The program loads the library from its own folder only (beside
// wordlark, beside wordlark.exe), never through the system's search path.
//
// Exports. The five functions below, under these plain names (on 32-bit Windows __stdcall
// and undecorated). The program calls SetMouseHook and SetDiscard, reads neither result,
// and needs SetMouseHook to be there; SetMoveCallback, AddMouseWindow and RemoveMouseWindow
// are resolved but never called (they may do nothing).
//
// Notifications. proc(message, x, y, keys, 0): message is the window-message identifier of the
// mouse event: 0x0200 move, 0x0201/0x0202 left press/release, 0x0204/0x0205 right
// press/release (WM_RBUTTONDOWN/WM_RBUTTONUP), 0x0207/0x0208 middle press/release; x and y are
// the pointer's screen position in pixels; keys tells the keys held when the event happened
// (DSMOUSE_KEYS_KNOWN, with DSMOUSE_ALT_DOWN when an Alt key was down), the same reading that
// decides the withholding below. A notification is handled a while after its event, by when
// the user may have let go of Alt; a library that passes 0 there tells nothing, and the
// program reads the keyboard as it handles the notification. The program reads message and
// keys, and proc returns 0 always; nothing the library decides may depend on that result.
//
// What the program relies on:
// 1. From SetMouseHook(-1, proc) until SetMouseHook(0, NULL), the library calls proc for the
//    mouse events in the windows of any program, at least for every right-button press and
//    release, in the order the events happened.
// 2. It calls proc on the thread that called SetMouseHook(-1, proc), the program's
//    user-interface thread, from that thread's event processing: never from another thread,
//    and never from inside a system callback that has a time limit.
// 3. One call of proc may last as long as the program needs (its popup menu stays open, then
//    a 0.2 s wait), while the program pumps events inside it. Meanwhile the mouse keeps
//    working for every program, the hook stays installed, and the library may deliver
//    further notifications from inside those pumps: each one is a whole nested call of proc
//    that returns before the outer call goes on.
// 4. After SetMouseHook(0, NULL) has returned, no further call of proc arrives, not even for
//    events that happened before it.
// 5. SetDiscard(0) and SetMouseHook(0, NULL) do no harm when no hook is installed: the
//    program calls both at every shutdown, also when it never installed a hook.
//
// Withholding. The gesture is Alt with the right button. At each right-button press, before
// anything else, the library decides by itself whether the press opens a gesture: it does
// when an Alt key is held down at that press (the key state as the system has it at the
// event: on Windows bit 15 of GetAsyncKeyState(VK_MENU) inside the hook; on X11 Mod1 in the
// event's state, whatever CapsLock and NumLock are). Then:
//  - The press of a gesture and the next release of the right button after it (its matching
//    release, whatever Alt's state by then) are withheld from every program: no window gets
//    either, so no program opens its own context menu, on the press or on the release.
//  - Every other event reaches the programs unchanged: a right-button press without Alt and
//    its release, the other buttons, the wheel and moves.
//  - Withheld or not, every event is reported to proc.
//
// The discard setting. SetDiscard(12): the program has captured a selection and a gesture is
// under way; SetDiscard(0): the program is at rest. Both values select exactly the
// withholding above: the setting is the program's statement, never a switch. The program
// learns of a press only through proc, so it can say 12 only after the library has decided
// about that press (and, with a library that decides on a hook thread, perhaps after the
// matching release too); and when the user lets go of Alt before the button, the setting
// stays 12 until the next gesture. A rule that read the setting would therefore either let
// a gesture's press reach the target (the setting is still 0 then) or keep right-clicks from
// every program after a stale 12. Deciding per press from Alt keeps all three promises: the
// gesture never opens the target's own menu, plain right-clicks always reach programs, and a
// setting left at 12 changes nothing. Other values are reserved.
#pragma once

#include <stdint.h>

#if defined(_WIN32) && !defined(_WIN64)
#define DSMOUSE_CALL __stdcall
#else
#define DSMOUSE_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The keys argument of a notification.
#define DSMOUSE_KEYS_KNOWN 0x100  // the library read the keys at the event
#define DSMOUSE_ALT_DOWN 0x1      // an Alt key was down then

// The program's routine for each mouse notification.
typedef int32_t(DSMOUSE_CALL* DsMouseProc)(int32_t message, int32_t a, int32_t b, int32_t c,
                                           int32_t d);

// flag -1 installs proc, 0 removes the hook (proc NULL).
typedef int32_t(DSMOUSE_CALL* SetMouseHookFn)(int32_t flag, DsMouseProc proc);
// setting 12 during a gesture, 0 at rest (see "The discard setting").
typedef int32_t(DSMOUSE_CALL* SetDiscardFn)(int32_t setting);
typedef int32_t(DSMOUSE_CALL* SetMoveCallbackFn)(int32_t flag, DsMouseProc proc);
typedef int32_t(DSMOUSE_CALL* AddMouseWindowFn)(int32_t hwnd);
typedef int32_t(DSMOUSE_CALL* RemoveMouseWindowFn)(int32_t hwnd);

#ifdef __cplusplus
}
#endif
