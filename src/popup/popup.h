// The synonym menu's header and items, and the text transfer through the clipboard and
// synthesized keystrokes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clipboard.h"

namespace wl::modPopup {

// Module state: empty at program start, overwritten by every capture. SavedClipboard is what
// the clipboard held before the capture's copy, every format of it; the capture gives it
// back as soon as it has read the selection.
extern std::u16string SelectedText;
extern clipboard::Snapshot SavedClipboard;

// How long the capture waits for the foreground program to copy its selection.
inline constexpr double kCopyTimeout = 0.5;
// How long the paste keeps our text on the clipboard for the foreground program to read.
inline constexpr float kPasteSettle = 0.2f;
// The most synonym items the menu shows (the items' indices are 16-bit).
inline constexpr int16_t kMaxSynonymItems = 32766;

void SetSelectionHeader(const std::u16string& text);
void LoadSynonyms(const std::u16string& word);
void ShowSynonymMenu();

void CaptureSelection(int32_t key);
void PasteReplacement(const std::u16string& text);
void Pause(float seconds);

void Reset();

}  // namespace wl::modPopup
