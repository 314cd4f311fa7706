// The thesaurus dialog: the word looked up, its meanings, the synonyms of the chosen meaning
// and a "Replace with" field, with Replace, Look Up and Cancel. Its logic lives in
// DialogModel; a view shows the model and forwards the user's actions to it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "thesaurus/thesaurus.h"

namespace wl::thesaurus {

// The dialog's texts, the same in every view.
inline constexpr char16_t kDialogTitle[] = u"Thesaurus";
inline constexpr char16_t kLookedUpCaption[] = u"Looked up:";
inline constexpr char16_t kNotFoundCaption[] = u"Not found:";
inline constexpr char16_t kMeaningsCaption[] = u"&Meanings:";
inline constexpr char16_t kSynonymsCaption[] = u"&Synonyms:";
inline constexpr char16_t kReplaceWithCaption[] = u"Replace &with:";
inline constexpr char16_t kReplaceButton[] = u"&Replace";
inline constexpr char16_t kLookUpButton[] = u"&Look Up";
inline constexpr char16_t kCancelButton[] = u"Cancel";

class DialogModel {
 public:
  // Looks the text up at once. Throws wl::Failure when the thesaurus is damaged there.
  DialogModel(std::shared_ptr<const Thesaurus> thesaurus, std::u16string text);

  // What the dialog shows.
  const std::u16string& LookedUp() const { return lookup_.Word(); }
  bool Found() const { return lookup_.Found(); }
  const std::vector<std::u16string>& Meanings() const { return meanings_; }  // "glad (adj)"
  int SelectedMeaning() const { return selectedMeaning_; }                   // -1: none
  const std::vector<std::u16string>& Synonyms() const { return synonyms_; }
  int SelectedSynonym() const { return selectedSynonym_; }  // -1: the field holds another text
  const std::u16string& ReplaceWith() const { return replaceWith_; }
  // Why the last Look Up failed (a damaged thesaurus); empty when it did not.
  const std::u16string& Problem() const { return problem_; }

  // What the user does. None of these throws.
  void SelectMeaning(int index);
  void SelectSynonym(int index);  // also puts the synonym into "Replace with"
  void EditReplaceWith(std::u16string text);
  void LookUp();   // looks up the text of "Replace with"
  void Replace();  // closes the dialog: the range gets the replacement
  void Cancel();   // closes the dialog: the range keeps its text

  bool IsOpen() const { return open_; }
  // After Replace: "Replace with" in the white space that surrounded the range's text, so
  // a selection with a trailing space keeps it. nullopt while open and after Cancel.
  std::optional<std::u16string> Replacement() const;

 private:
  void Show(Lookup lookup);

  std::shared_ptr<const Thesaurus> thesaurus_;
  std::u16string leadingSpace_;
  std::u16string trailingSpace_;
  Lookup lookup_;
  std::vector<std::u16string> meanings_;
  int selectedMeaning_ = -1;
  std::vector<std::u16string> synonyms_;
  int selectedSynonym_ = -1;
  std::u16string replaceWith_;
  std::u16string problem_;
  bool open_ = true;
  bool replaced_ = false;
};

// A view of the dialog, such as a window of the desktop's toolkit. Every change to the model
// comes from a call the view makes, so the view refreshes itself after each one. The usual
// wiring: the meanings list calls SelectMeaning, the synonyms list SelectSynonym (a double
// click then LookUp), typing in "Replace with" EditReplaceWith; Replace is the default button,
// Cancel the cancel button; Problem(), when not empty, is shown to the user.
class DialogView {
 public:
  virtual ~DialogView() = default;
  // Shows the model and returns when the dialog is closed: by Replace or Cancel, or by the
  // window's own close, which the view reports to the model as Cancel.
  virtual void Run(DialogModel& model) = 0;
};

// Makes the view of each dialog that opens.
using DialogFactory = std::function<std::unique_ptr<DialogView>()>;

}  // namespace wl::thesaurus
