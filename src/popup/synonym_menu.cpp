// The synonym popup menu: its table, its header, its synonym items and its handlers.
#include <algorithm>

#include "app/frm_help.h"
#include "platform/failure.h"
#include "popup/popup.h"
#include "word/word_instance.h"

namespace wl::frmHelp {

Menu MakeSynonymMenu() {
  return Menu("mnuWordlark", u"mnuWordlark",
              {
                  {{"mnuLarkSelection"}, u"(No text selected)", true, false},
                  {{"mnuLarkSep1"}, u"-"},
                  {{"mnuSyn", 0}, u"mnuSyn", false, true},
                  {{"mnuLarkThesaurus"}, u"&Thesaurus..."},
                  {{"mnuLarkSep2"}, u"-"},
                  {{"mnuLarkCancel"}, u"&Cancel"},
                  {{"mnuLarkExit"}, u"E&xit Wordlark"},
              });
}

// A caption holds the synonym escaped for the toolkit; the paste takes the synonym itself.
void mnuSyn_Click(int16_t Index) {
  modPopup::PasteReplacement(UnescapeAmpersands(mnuWordlark().Item({"mnuSyn", Index}).caption));
}

// The document's text is pasted whether or not the user chose a replacement, and also when
// the dialog failed: then it still holds the selection.
void mnuLarkThesaurus_Click() {
  modWord::ShowThesaurusDialog(modPopup::SelectedText);
  modPopup::PasteReplacement(modWord::ReadDocumentText());
}

}  // namespace wl::frmHelp

namespace wl::modPopup {
namespace {

constexpr char kSynonyms[] = "mnuSyn";
constexpr size_t kHeaderLength = 30;  // UTF-16 code units of the selection shown

bool IsHighSurrogate(char16_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}

// The first kHeaderLength units, one fewer when the cut would split a surrogate pair.
std::u16string HeaderCut(const std::u16string& text) {
  size_t length = kHeaderLength;
  if (IsHighSurrogate(text[length - 1])) --length;
  return text.substr(0, length);
}

word::Application& Thesaurus() {
  if (!modWord::WordApp) throw Failure(u"The thesaurus is not available: no word processor");
  return *modWord::WordApp;
}

// The old items go first, up to the bound read before the removal began, so a failing
// lookup leaves none behind.
void RemoveSynonymItems(Menu& menu) {
  const int16_t bound = menu.UpperBound(kSynonyms);
  for (int32_t i = 1; i <= bound; ++i) {
    if (menu.Has({kSynonyms, static_cast<int16_t>(i)})) {
      menu.UnloadElement(kSynonyms, static_cast<int16_t>(i));
    }
  }
}

// Elements 1 to the list's upper bound, cut at what 16-bit indices hold; list elements below
// index 1 are never shown.
void AddSynonymItems(Menu& menu, const word::TextArray& list) {
  const int32_t last = std::min<int32_t>(list.UpperBound(), kMaxSynonymItems);
  for (int32_t i = std::max<int32_t>(1, list.lowerBound); i <= last; ++i) {
    MenuItem& item = menu.LoadElement(kSynonyms, static_cast<int16_t>(i));
    item.caption = EscapeAmpersands(list.At(i));
    item.visible = true;
  }
}

}  // namespace

void SetSelectionHeader(const std::u16string& text) {
  MenuItem& header = frmHelp::mnuWordlark().Item({"mnuLarkSelection"});
  if (text.empty()) {
    header.caption = u"(No text selected)";
    header.enabled = false;
    return;
  }
  header.caption = text.size() <= kHeaderLength
                       ? u"'" + EscapeAmpersands(text) + u"'"
                       : u"'" + EscapeAmpersands(HeaderCut(text)) + u"...'";
  header.enabled = true;
}

void LoadSynonyms(const std::u16string& word) {
  Menu& menu = frmHelp::mnuWordlark();
  RemoveSynonymItems(menu);
  const auto info = Thesaurus().SynonymInfo(word, word::kMissing);
  if (info->MeaningCount() == 0) return;
  AddSynonymItems(menu, info->SynonymList(int16_t{1}));
}

// A failing lookup is reported and the menu still opens, with Thesaurus, Cancel and Exit.
void ShowSynonymMenu() {
  frmHelp::Dispatch([] { LoadSynonyms(SelectedText); });
  frmHelp::PopupMenu(frmHelp::mnuWordlark());
}

}  // namespace wl::modPopup
