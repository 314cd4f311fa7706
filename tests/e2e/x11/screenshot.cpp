// Writes the X screen (or the part of it given as x y width height) to a PNG file, or finds
// where a colour is drawn.
// Usage: screenshot FILE [X Y WIDTH HEIGHT]
//        screenshot --find RRGGBB X Y WIDTH HEIGHT   prints the middle of that colour's pixels,
//                                                    relative to X Y; fails when there are none
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

int Find(const QPixmap& shot, const char* hex) {
  const QRgb wanted = static_cast<QRgb>(std::strtoul(hex, nullptr, 16)) | 0xFF000000u;
  const QImage image = shot.toImage().convertToFormat(QImage::Format_RGB32);
  long sx = 0, sy = 0, n = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if ((image.pixel(x, y) | 0xFF000000u) == wanted) {
        sx += x;
        sy += y;
        ++n;
      }
    }
  }
  if (n == 0) return 1;
  std::printf("%ld %ld\n", sx / n, sy / n);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const bool find = argc == 7 && std::strcmp(argv[1], "--find") == 0;
  if (find) {
    QGuiApplication app(argc, argv);
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(
        0, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    return Find(shot, argv[2]);
  }
  if (argc != 2 && argc != 6) {
    std::fputs("usage: screenshot FILE [X Y WIDTH HEIGHT]\n", stderr);
    return 2;
  }
  QGuiApplication app(argc, argv);
  int x = 0, y = 0, w = -1, h = -1;
  if (argc == 6) {
    x = std::atoi(argv[2]);
    y = std::atoi(argv[3]);
    w = std::atoi(argv[4]);
    h = std::atoi(argv[5]);
  }
  const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, x, y, w, h);
  return shot.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
