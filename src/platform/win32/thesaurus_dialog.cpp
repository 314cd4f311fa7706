#include "platform/win32/thesaurus_dialog.h"

#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/win32/foreground.h"
#include "platform/win32/win32.h"

namespace wl::win32 {
namespace {

using thesaurus::DialogModel;

// The controls' identifiers; Replace and Cancel are the dialog manager's OK and Cancel, so
// that Enter and Escape choose them.
enum : WORD {
  kReplace = IDOK,
  kCancel = IDCANCEL,
  kLookedUpCaption = 100,
  kLookedUp,
  kReplaceWithCaption,
  kReplaceWith,
  kMeaningsCaption,
  kMeanings,
  kSynonymsCaption,
  kSynonyms,
  kLookUp,
  kProblem,
};

// The system's predefined window classes, as a dialog template names them.
enum : WORD { kButton = 0x0080, kEdit = 0x0081, kStatic = 0x0082, kListBox = 0x0083 };

struct ControlDef {
  WORD kind;
  WORD id;
  DWORD style;
  short x, y, width, height;  // dialog units
  const char16_t* text;
};

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;
constexpr DWORD kCaption = kChild | SS_LEFT;  // captions carry access keys
constexpr DWORD kList = kChild | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY |
                        LBS_NOINTEGRALHEIGHT;

// In the order of the Tab key; each caption comes just before the control its access key
// reaches.
constexpr ControlDef kControls[] = {
    {kStatic, kLookedUpCaption, kCaption, 7, 7, 140, 8, thesaurus::kLookedUpCaption},
    {kStatic, kLookedUp, kChild | SS_LEFTNOWORDWRAP | SS_NOPREFIX, 7, 19, 140, 9, u""},
    {kStatic, kReplaceWithCaption, kCaption, 155, 7, 110, 8, thesaurus::kReplaceWithCaption},
    {kEdit, kReplaceWith, kChild | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 155, 17, 110, 12, u""},
    {kStatic, kMeaningsCaption, kCaption, 7, 35, 140, 8, thesaurus::kMeaningsCaption},
    {kListBox, kMeanings, kList, 7, 45, 140, 90, u""},
    {kStatic, kSynonymsCaption, kCaption, 155, 35, 110, 8, thesaurus::kSynonymsCaption},
    {kListBox, kSynonyms, kList, 155, 45, 110, 90, u""},
    {kButton, kReplace, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON, 273, 17, 56, 14,
     thesaurus::kReplaceButton},
    {kButton, kLookUp, kChild | WS_TABSTOP | BS_PUSHBUTTON, 273, 35, 56, 14,
     thesaurus::kLookUpButton},
    {kButton, kCancel, kChild | WS_TABSTOP | BS_PUSHBUTTON, 273, 53, 56, 14,
     thesaurus::kCancelButton},
    {kStatic, kProblem, WS_CHILD | SS_LEFT | SS_NOPREFIX, 7, 140, 322, 18, u""},
};
constexpr short kDialogWidth = 336;
constexpr short kDialogHeight = 162;

// A dialog template (DLGTEMPLATEEX and its DLGITEMTEMPLATEEX items) built in memory: words,
// strings of UTF-16 ending in 0, and items aligned on double words.
class DialogTemplate {
 public:
  DialogTemplate() {
    constexpr DWORD style = DS_SHELLFONT | DS_MODALFRAME | DS_CENTER | DS_SETFOREGROUND |
                            WS_POPUP | WS_CAPTION | WS_SYSMENU;
    Words({1, 0xFFFF});  // version 1 of the extended template
    Double(0);           // help identifier
    Double(0);           // extended style
    Double(style);
    Word(static_cast<WORD>(std::size(kControls)));
    Words({0, 0, static_cast<WORD>(kDialogWidth), static_cast<WORD>(kDialogHeight)});
    Word(0);  // no menu
    Word(0);  // the dialog class
    Text(thesaurus::kDialogTitle);
    Words({8, FW_NORMAL, 0x0100});  // 8 points, normal weight, not italic, the default charset
    Text(u"MS Shell Dlg");
    for (const ControlDef& control : kControls) Add(control);
  }

  const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

 private:
  void Word(WORD word) { words_.push_back(word); }
  void Words(std::initializer_list<WORD> words) {
    for (WORD word : words) Word(word);  // GCC 12 warns, wrongly, on an insert of a list
  }
  void Double(DWORD value) { Words({LOWORD(value), HIWORD(value)}); }
  void Text(const char16_t* text) {
    for (; *text; ++text) Word(*text);
    Word(0);
  }

  void Add(const ControlDef& control) {
    if (words_.size() % 2) Word(0);
    Double(0);  // help identifier
    Double(0);  // extended style
    Double(control.style);
    Words({static_cast<WORD>(control.x), static_cast<WORD>(control.y),
           static_cast<WORD>(control.width), static_cast<WORD>(control.height)});
    Double(control.id);
    Words({0xFFFF, control.kind});
    Text(control.text);
    Word(0);  // no creation data
  }

  std::vector<WORD> words_;
};

class ThesaurusWindow {
 public:
  explicit ThesaurusWindow(DialogModel& model) : model_(model) {}

  // Runs the dialog until it is closed. Throws Failure when the system refuses it.
  void Run() {
    static const DialogTemplate dialogTemplate;
    const INT_PTR result = DialogBoxIndirectParamW(
        GetModuleHandleW(nullptr), dialogTemplate.Get(), nullptr, &ThesaurusWindow::Procedure,
        reinterpret_cast<LPARAM>(this));
    if (result == -1) {
      throw Failure(u"The thesaurus dialog cannot be shown: " + SystemMessage(GetLastError()));
    }
  }

 private:
  // The dialog procedure has no context pointer but the window's own data: the object is set
  // there at WM_INITDIALOG.
  static INT_PTR CALLBACK Procedure(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) SetWindowLongPtrW(dialog, DWLP_USER, lParam);
    auto* self = reinterpret_cast<ThesaurusWindow*>(GetWindowLongPtrW(dialog, DWLP_USER));
    INT_PTR handled = FALSE;
    if (self) {
      ContainFailures(u"The thesaurus dialog",
                      [&] { handled = self->OnMessage(dialog, message, wParam, lParam); });
    }
    return handled;
  }

  INT_PTR OnMessage(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
      case WM_INITDIALOG:
        dialog_ = dialog;
        SetIcons();
        Refresh();
        return TRUE;  // the dialog manager focuses the first control of the Tab order
      case WM_COMMAND:
        OnCommand(LOWORD(wParam), HIWORD(wParam));
        return TRUE;
      default:
        return FALSE;
    }
  }

  void OnCommand(WORD id, WORD notification) {
    switch (id) {
      case kReplace:
        model_.Replace();
        EndDialog(dialog_, kReplace);
        return;
      case kCancel:  // also the close box, Alt+F4 and Escape
        model_.Cancel();
        EndDialog(dialog_, kCancel);
        return;
      case kLookUp:
        model_.LookUp();
        break;
      case kMeanings:
        if (notification != LBN_SELCHANGE) return;
        model_.SelectMeaning(Selected(kMeanings));
        break;
      case kSynonyms:
        if (notification == LBN_SELCHANGE) {
          model_.SelectSynonym(Selected(kSynonyms));
        } else if (notification == LBN_DBLCLK) {
          model_.LookUp();
        } else {
          return;
        }
        break;
      case kReplaceWith:
        if (notification != EN_CHANGE || refreshing_) return;
        model_.EditReplaceWith(TextOf(kReplaceWith));
        break;
      default:
        return;
    }
    Refresh();
  }

  // Shows the model as it stands after the last action.
  void Refresh() {
    refreshing_ = true;
    SetText(kLookedUpCaption,
            model_.Found() ? thesaurus::kLookedUpCaption : thesaurus::kNotFoundCaption);
    SetText(kLookedUp, model_.LookedUp());
    Fill(kMeanings, model_.Meanings(), model_.SelectedMeaning());
    Fill(kSynonyms, model_.Synonyms(), model_.SelectedSynonym());
    // Rewriting the field would move the caret of a user who is typing in it.
    if (TextOf(kReplaceWith) != model_.ReplaceWith()) SetText(kReplaceWith, model_.ReplaceWith());
    SetText(kProblem, model_.Problem());
    ShowWindow(Control(kProblem), model_.Problem().empty() ? SW_HIDE : SW_SHOWNA);
    refreshing_ = false;
  }

  void Fill(WORD id, const std::vector<std::u16string>& items, int selected) {
    HWND list = Control(id);
    SendMessageW(list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    for (const std::u16string& item : items) {
      SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
    }
    SendMessageW(list, LB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    SendMessageW(list, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(list, nullptr, TRUE);
  }

  void SetIcons() {
    SendMessageW(dialog_, WM_SETICON, ICON_BIG,
                 reinterpret_cast<LPARAM>(LoadProgramIcon(GetSystemMetrics(SM_CXICON),
                                                          GetSystemMetrics(SM_CYICON))));
    SendMessageW(dialog_, WM_SETICON, ICON_SMALL,
                 reinterpret_cast<LPARAM>(LoadProgramIcon(GetSystemMetrics(SM_CXSMICON),
                                                          GetSystemMetrics(SM_CYSMICON))));
  }

  HWND Control(WORD id) const { return GetDlgItem(dialog_, id); }

  int Selected(WORD id) const {
    return static_cast<int>(SendMessageW(Control(id), LB_GETCURSEL, 0, 0));
  }

  std::u16string TextOf(WORD id) const {
    HWND control = Control(id);
    std::vector<wchar_t> text(GetWindowTextLengthW(control) + 1);
    const int length = GetWindowTextW(control, text.data(), static_cast<int>(text.size()));
    return FromWide(text.data(), length > 0 ? length : 0);
  }

  void SetText(WORD id, const std::u16string& text) { SetWindowTextW(Control(id), Wide(text)); }

  DialogModel& model_;
  HWND dialog_ = nullptr;
  bool refreshing_ = false;  // our own changes to the field are no user's edits
};

// The dialog takes the foreground from the window the user was in, which gets it back: the
// replacement is pasted there.
class Win32DialogView : public thesaurus::DialogView {
 public:
  void Run(DialogModel& model) override {
    HWND previous = GetForegroundWindow();
    ThesaurusWindow(model).Run();
    if (model.IsOpen()) model.Cancel();
    if (previous && IsWindowVisible(previous)) Foreground::GiveTo(previous);
  }
};

}  // namespace

std::unique_ptr<thesaurus::DialogView> MakeThesaurusDialog() {
  return std::make_unique<Win32DialogView>();
}

}  // namespace wl::win32
