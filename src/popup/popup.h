// The synonym menu's header and items, and the text transfer through the clipboard and
// synthesized keystrokes.
#pragma once

#include <string>

namespace wl::modPopup {

// Module state: empty at program start, overwritten by every capture.
extern std::u16string SelectedText;

void SetSelectionHeader(const std::u16string& text);
void LoadSynonyms(const std::u16string& word);
void ShowSynonymMenu();

void CaptureSelection(int32_t key);
void PasteReplacement(const std::u16string& text);
void Pause(float seconds);

void Reset();

}  // namespace wl::modPopup
