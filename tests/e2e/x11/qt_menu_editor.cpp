// A small Qt 6 editor with a menu bar: the Qt program of the end-to-end scenarios. Qt programs
// put the keyboard on their menu bar when Alt goes down and up with no key between, and then
// open a menu by its access key ("h": Help) instead of typing the letter.
// Usage: e2e_qt_menu_editor FILE. It shows FILE, titled with its name, and writes the text back to
// FILE whenever it changes, so that a scenario reads what was typed without a key of its own.
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 2) return 2;
  const QString path = QString::fromLocal8Bit(argv[1]);
  QFile in(path);
  if (!in.open(QIODevice::ReadOnly)) return 1;

  QMainWindow window;
  auto* text = new QPlainTextEdit(QString::fromUtf8(in.readAll()));
  window.setCentralWidget(text);
  window.menuBar()->addMenu("&File")->addAction("&Quit", &app, &QApplication::quit);
  window.menuBar()->addMenu("&Help")->addAction("&About");
  QObject::connect(text, &QPlainTextEdit::textChanged, [&] {
    QFile out(path);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(text->toPlainText().toUtf8());
  });
  window.setWindowTitle(QFileInfo(path).fileName());
  window.resize(600, 400);
  window.show();
  text->setFocus();
  return app.exec();
}
