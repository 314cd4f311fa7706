// The mouse-hook library "dsmouse": the functions it exports and the callback it calls.
// Its contract with the program is written below; the Linux (x11/) and Windows (win32/)
// libraries implement it.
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

// The program's routine for each mouse notification: the window-message identifier of the
// event first, then four further values that the program does not read.
typedef int32_t(DSMOUSE_CALL* DsMouseProc)(int32_t message, int32_t a, int32_t b, int32_t c,
                                           int32_t d);

typedef int32_t(DSMOUSE_CALL* SetMouseHookFn)(int32_t flag, DsMouseProc proc);
typedef int32_t(DSMOUSE_CALL* SetDiscardFn)(int32_t setting);
typedef int32_t(DSMOUSE_CALL* SetMoveCallbackFn)(int32_t flag, DsMouseProc proc);
typedef int32_t(DSMOUSE_CALL* AddMouseWindowFn)(int32_t hwnd);
typedef int32_t(DSMOUSE_CALL* RemoveMouseWindowFn)(int32_t hwnd);

#ifdef __cplusplus
}
#endif
