// A plain Qt 6 editor for the scenarios, run as a native Wayland client: the file named on the
// command line in a text box with the toolkit's own context menu; Ctrl+S saves it.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextDocument>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  QPlainTextEdit editor;
  QFile file(path);
  if (file.open(QIODevice::ReadOnly)) editor.setPlainText(QString::fromUtf8(file.readAll()));
  // "*" in the title once the text changes, as mousepad shows it: the scenarios wait for it.
  editor.setWindowTitle(QFileInfo(path).fileName() + "[*] - qt_editor");
  QObject::connect(editor.document(), &QTextDocument::modificationChanged, &editor,
                   &QWidget::setWindowModified);
  QShortcut save(QKeySequence::Save, &editor);
  QObject::connect(&save, &QShortcut::activated, [&] {
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
    out.write(editor.toPlainText().toUtf8());
    editor.document()->setModified(false);
  });
  editor.resize(640, 400);
  editor.show();
  return app.exec();
}
