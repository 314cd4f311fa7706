// Starting at sign-in, the Windows way: the value "Wordlark" under the user's
// HKCU\Software\Microsoft\Windows\CurrentVersion\Run holds the command that starts this
// program in the tray. The installer writes the same value when the user asks for it, and its
// uninstaller removes it.
#pragma once

#include <string>

namespace wl::win32 {

// The command the value holds: the program's full path in quotes, then --tray.
std::u16string SignInCommand(const std::u16string& programPath);

// The path of the running program.
std::u16string ProgramPath();

// Writes the value for the running program, replacing an older one. Throws Failure.
void EnableSignInStart();

// Removes the value when there is one. Throws Failure.
void DisableSignInStart();

}  // namespace wl::win32
