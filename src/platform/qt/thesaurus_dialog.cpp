#include "platform/qt/thesaurus_dialog.h"

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/qt/backend.h"
#include "platform/qt/x11_focus.h"

namespace wl::qt {
namespace {

using thesaurus::DialogModel;

// Select All in the field selects without making the text X's primary selection: the program
// the replacement goes to (GTK programs do this) drops its own selection when another program
// takes the primary one, and the paste would then land beside the word instead of over it.
class KeepPrimarySelection : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    if (!static_cast<QKeyEvent*>(event)->matches(QKeySequence::SelectAll)) return false;
    static_cast<QLineEdit*>(watched)->selectAll();
    return true;
  }
};

class ThesaurusWindow : public QDialog {
 public:
  explicit ThesaurusWindow(DialogModel& model) : model_(model) {
    setWindowTitle(ToQString(thesaurus::kDialogTitle));
    setWindowIcon(ProgramIcon());
    setObjectName(u"ThesaurusDialog"_qs);
    Build();
    Refresh();
    resize(480, 280);
  }

 protected:
  // The window's own close (close box, Escape) is Cancel.
  void reject() override {
    model_.Cancel();
    QDialog::reject();
  }

 private:
  QPushButton* Button(const char16_t* caption, void (ThesaurusWindow::*action)()) {
    auto* button = new QPushButton(ToQString(caption), this);
    connect(button, &QPushButton::clicked, this, action);
    return button;
  }

  void Build() {
    lookedUpCaption_ = new QLabel(this);
    lookedUp_ = new QLabel(this);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    meanings_ = new QListWidget(this);
    synonyms_ = new QListWidget(this);
    replaceWith_ = new QLineEdit(this);
    replaceWith_->installEventFilter(new KeepPrimarySelection(replaceWith_));
    auto* meaningsCaption = new QLabel(ToQString(thesaurus::kMeaningsCaption), this);
    auto* synonymsCaption = new QLabel(ToQString(thesaurus::kSynonymsCaption), this);
    auto* replaceCaption = new QLabel(ToQString(thesaurus::kReplaceWithCaption), this);
    meaningsCaption->setBuddy(meanings_);
    synonymsCaption->setBuddy(synonyms_);
    replaceCaption->setBuddy(replaceWith_);

    auto* grid = new QGridLayout;
    grid->addWidget(lookedUpCaption_, 0, 0);
    grid->addWidget(replaceCaption, 0, 1);
    grid->addWidget(lookedUp_, 1, 0);
    grid->addWidget(replaceWith_, 1, 1);
    grid->addWidget(meaningsCaption, 2, 0);
    grid->addWidget(synonymsCaption, 2, 1);
    grid->addWidget(meanings_, 3, 0);
    grid->addWidget(synonyms_, 3, 1);

    replace_ = Button(thesaurus::kReplaceButton, &ThesaurusWindow::OnReplace);
    replace_->setDefault(true);
    auto* lookUp = Button(thesaurus::kLookUpButton, &ThesaurusWindow::OnLookUp);
    auto* cancel = Button(thesaurus::kCancelButton, &ThesaurusWindow::reject);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(replace_);
    buttons->addWidget(lookUp);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* columns = new QHBoxLayout;
    columns->addLayout(grid, 1);
    columns->addLayout(buttons);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addWidget(problem_);

    connect(meanings_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row >= 0) model_.SelectMeaning(row);
      Refresh();
    });
    connect(synonyms_, &QListWidget::currentRowChanged, this, [this](int row) {
      if (row >= 0) model_.SelectSynonym(row);
      Refresh();
    });
    connect(synonyms_, &QListWidget::itemDoubleClicked, this, [this] { OnLookUp(); });
    connect(replaceWith_, &QLineEdit::textEdited, this, [this](const QString& text) {
      model_.EditReplaceWith(FromQString(text));
      Refresh();
    });
  }

  static void Fill(QListWidget* list, const std::vector<std::u16string>& items, int selected) {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const auto& item : items) list->addItem(ToQString(item));
    list->setCurrentRow(selected);
  }

  // Shows the model as it stands after the last action.
  void Refresh() {
    lookedUpCaption_->setText(
        ToQString(model_.Found() ? thesaurus::kLookedUpCaption : thesaurus::kNotFoundCaption));
    lookedUp_->setText(ToQString(model_.LookedUp()));
    Fill(meanings_, model_.Meanings(), model_.SelectedMeaning());
    Fill(synonyms_, model_.Synonyms(), model_.SelectedSynonym());
    if (replaceWith_->text() != ToQString(model_.ReplaceWith())) {
      const QSignalBlocker quiet(replaceWith_);
      replaceWith_->setText(ToQString(model_.ReplaceWith()));
    }
    problem_->setText(ToQString(model_.Problem()));
    problem_->setVisible(!model_.Problem().empty());
  }

  void OnReplace() {
    model_.Replace();
    accept();
  }

  void OnLookUp() {
    model_.LookUp();
    Refresh();
  }

  DialogModel& model_;
  QLabel* lookedUpCaption_ = nullptr;
  QLabel* lookedUp_ = nullptr;
  QLabel* problem_ = nullptr;
  QListWidget* meanings_ = nullptr;
  QListWidget* synonyms_ = nullptr;
  QLineEdit* replaceWith_ = nullptr;
  QPushButton* replace_ = nullptr;
};

// The dialog takes the keyboard focus from the program the user was working in; that program
// gets it back, since the replacement is pasted into it.
class QtDialogView : public thesaurus::DialogView {
 public:
  void Run(DialogModel& model) override {
    void* display = ToolkitDisplay();
    const unsigned long focus = x11::FocusedWindow(display);
    {
      ThesaurusWindow window(model);
      window.exec();
    }
    if (model.IsOpen()) model.Cancel();
    x11::GiveFocusBack(display, focus);
  }
};

}  // namespace

std::unique_ptr<thesaurus::DialogView> MakeThesaurusDialog() {
  return std::make_unique<QtDialogView>();
}

}  // namespace wl::qt
