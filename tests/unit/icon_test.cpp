// The program's icon files, as the backends load them.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace wl::test {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes ReadResource(const std::string& name) {
  std::ifstream in(std::string(WORDLARK_RESOURCES) + "/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

uint32_t Le(const Bytes& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b.at(at + i)) << (8 * i);
  return v;
}

uint32_t Be32(const Bytes& b, size_t at) {
  return (uint32_t(b.at(at)) << 24) | (uint32_t(b.at(at + 1)) << 16) |
         (uint32_t(b.at(at + 2)) << 8) | b.at(at + 3);
}

struct Rgb {
  uint8_t r, g, b;
  auto operator<=>(const Rgb&) const = default;
};

// One image of the .ico, decoded: the colours of its opaque pixels and how many are clear.
struct IconImage {
  uint32_t size = 0;
  std::set<Rgb> colours;
  int transparent = 0;
};

IconImage Decode(const Bytes& ico, size_t entry) {
  const size_t e = 6 + 16 * entry;
  IconImage image;
  EXPECT_EQ(ico.at(e + 1), ico.at(e)) << "square";
  image.size = ico.at(e) ? ico.at(e) : 256;  // the directory's byte 0 stands for 256
  EXPECT_EQ(ico.at(e + 2), 16) << "16 colours";
  EXPECT_EQ(Le(ico, e + 4, 2), 1u) << "planes";
  EXPECT_EQ(Le(ico, e + 6, 2), 4u) << "bits per pixel";
  const uint32_t length = Le(ico, e + 8, 4), at = Le(ico, e + 12, 4);
  EXPECT_LE(size_t(at) + length, ico.size());

  const uint32_t n = image.size;
  const size_t colourRow = (n * 4 + 31) / 32 * 4, maskRow = (n + 31) / 32 * 4;
  EXPECT_EQ(Le(ico, at, 4), 40u) << "header size";
  EXPECT_EQ(Le(ico, at + 4, 4), n);
  EXPECT_EQ(Le(ico, at + 8, 4), 2 * n) << "colour bitmap and mask";
  EXPECT_EQ(Le(ico, at + 14, 2), 4u);
  EXPECT_EQ(Le(ico, at + 16, 4), 0u) << "uncompressed";
  EXPECT_EQ(length, 40 + 16 * 4 + (colourRow + maskRow) * n) << "every pixel has a mask bit";

  const size_t palette = at + 40, colours = palette + 64, mask = colours + colourRow * n;
  for (uint32_t y = 0; y < n; ++y) {
    for (uint32_t x = 0; x < n; ++x) {
      if ((ico.at(mask + y * maskRow + x / 8) >> (7 - x % 8)) & 1) {
        ++image.transparent;
        continue;
      }
      const uint8_t pair = ico.at(colours + y * colourRow + x / 2);
      const size_t p = palette + 4 * ((x % 2) ? (pair & 0x0F) : (pair >> 4));
      image.colours.insert({ico.at(p + 2), ico.at(p + 1), ico.at(p)});
    }
  }
  return image;
}

bool Grey(const Rgb& c) {
  return c.r == c.g && c.g == c.b;
}

TEST(IconTest, TheIcoHoldsEveryWindowsSizeIn16ColoursWithMasks) {
  const Bytes ico = ReadResource("wordlark.ico");
  ASSERT_GE(ico.size(), 6u) << "resources/wordlark.ico is missing";
  EXPECT_EQ(Le(ico, 0, 2), 0u);
  EXPECT_EQ(Le(ico, 2, 2), 1u) << "an icon, not a cursor";
  const std::vector<uint32_t> sizes = {256, 48, 32, 24, 20, 16};
  ASSERT_EQ(Le(ico, 4, 2), sizes.size());

  for (size_t i = 0; i < sizes.size(); ++i) {
    SCOPED_TRACE(sizes[i]);
    const IconImage image = Decode(ico, i);
    EXPECT_EQ(image.size, sizes[i]);
    EXPECT_GT(image.transparent, 0) << "the mask clears the corners";
    EXPECT_TRUE(image.colours.count({0, 0, 0}) && image.colours.count({255, 255, 255}));
    // Black, white and greys; from 24 pixels up the book also has its red ribbon.
    const bool ribbon = sizes[i] >= 24;
    EXPECT_EQ(image.colours.count({255, 0, 0}), ribbon ? 1u : 0u);
    for (const Rgb& c : image.colours) EXPECT_TRUE(Grey(c) || (ribbon && c.g == 0 && c.b == 0));
  }
}

TEST(IconTest, ThePngsHaveTheIconThemeSizesWithAlpha) {
  for (uint32_t size : {256u, 48u, 32u, 24u, 16u}) {
    SCOPED_TRACE(size);
    const Bytes png = ReadResource("wordlark-" + std::to_string(size) + ".png");
    ASSERT_GE(png.size(), 33u);
    EXPECT_EQ(Bytes(png.begin(), png.begin() + 8),
              (Bytes{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
    EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
    EXPECT_EQ(Be32(png, 16), size);
    EXPECT_EQ(Be32(png, 20), size);
    EXPECT_EQ(png.at(25), 6) << "RGBA";
  }
}

}  // namespace
}  // namespace wl::test
