#include "popup/popup.h"

#include "platform/failure.h"

namespace wl::modPopup {

std::u16string SelectedText;

void SetSelectionHeader(const std::u16string&) {
  throw Failure(u"Not built yet");
}
void LoadSynonyms(const std::u16string&) {
  throw Failure(u"Not built yet");
}
void ShowSynonymMenu() {
  throw Failure(u"Not built yet");
}
void CaptureSelection(int32_t) {
  throw Failure(u"Not built yet");
}
void PasteReplacement(const std::u16string&) {
  throw Failure(u"Not built yet");
}
void Pause(float) {
  throw Failure(u"Not built yet");
}

void Reset() {
  SelectedText.clear();
}

}  // namespace wl::modPopup
