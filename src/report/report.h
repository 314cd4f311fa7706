// The error reporter: the program's only way of telling the user about a failure.
#pragma once

#include <exception>
#include <string>

namespace wl {

inline constexpr char16_t kWordMissingDescription[] = u"ACTIVEX COMPONENT CAN'T CREATE OBJECT";
inline constexpr char16_t kWordMissingMessage[] =
    u"Sorry, but you must have Microsoft Word installed to use Wordlark.";
inline constexpr int32_t vbExclamation = 48;  // MB_OK | MB_ICONEXCLAMATION

// The e-mail address that the general message asks the user to write to (set at build time).
const std::u16string& SupportAddress();

// The description text of a failure (wl::Failure, or any other exception that escaped).
std::u16string DescriptionOf(const std::exception& failure);

// Shows the Word-missing box and unloads the form, or the general box and goes on.
void ReportError(const std::u16string& description);

}  // namespace wl
