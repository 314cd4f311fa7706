// Where wordlark.exe answers its command line (--help, --version, --autostart, a refused
// option). It is a GUI program with no console of its own: the answer goes to its output when
// that was redirected or is a console, else to the console of the program that started it
// (a command prompt), else into a message box.
#pragma once

#include <string>

namespace wl::win32 {

enum class AnswerKind { Information, Problem };

// Problems go to the error output, or into a box with the exclamation mark.
void Answer(const std::u16string& text, AnswerKind kind);

}  // namespace wl::win32
