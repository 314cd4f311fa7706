// Draws the program's icon: one .ico with images of 16, 20, 24, 32, 48 and 256 pixels in the
// 16-colour palette with a transparency mask (the sizes Windows asks for from 100 % to 200 %
// scaling and in Explorer), and PNGs of the sizes that desktops' icon themes take. The
// pictures are the three pixel grids below; the other sizes are whole multiples of them or a
// grid with a clear margin, so every pixel stays sharp. Everything else is encoding.
//
//   draw_icon <dir>           writes wordlark.ico and wordlark-{16,24,32,48,256}.png
//   draw_icon --check <dir>   exits 1 unless the files in <dir> are exactly what it draws
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;
using Grid = std::vector<std::string>;

struct Colour {
  uint8_t red, green, blue;
};

// The standard 16-colour palette, in its usual order.
// clang-format off
constexpr std::array<Colour, 16> kPalette = {{
    {0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
    {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
    {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
    {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255},
}};
// clang-format on

// Grid letters: '.' transparent, K black, D dark grey, L light grey, W white, R red,
// r dark red.
int PaletteIndex(char pixel) {
  constexpr std::pair<char, int> kLetters[] = {{'K', 0}, {'r', 1}, {'L', 7},
                                               {'D', 8}, {'R', 9}, {'W', 15}};
  for (const auto& [letter, index] : kLetters) {
    if (letter == pixel) return index;
  }
  return -1;  // transparent
}

// clang-format off
// An open book in perspective: the pages curl up from the spine, their stacked edges and
// the cover show below, text lines on the right-hand page, a red ribbon below the spine.
const Grid kLarge = {
    "................................",
    "................................",
    ".......KKKKK.......KKKKK........",
    ".....KKWWWWWKK...KKWWWWWKK......",
    "...KKWWWWWWWWWK.KWWWWWWWWWKK....",
    "..KWWWWWWWWWWWLKLWWWWWWWWWWWK...",
    "..KWWWWWWWWWWWLDLWWWWWWWWWWWK...",
    "..KWWWWWWWWWWWLDLWDDDDDDDDWWK...",
    ".KWWWWWWWWWWWWLDLWWWWWWWWWWWWK..",
    ".KWWWWWWWWWWWWLDLWDDDDDDDDDWWK..",
    ".KWWWWWWWWWWWWLDLWWWWWWWWWWWWK..",
    ".KWWWWWWWWWWWWLDLWDDDDDDDDDWWK..",
    ".KWWWWWWWWWWWWLDLWWWWWWWWWWWWK..",
    ".KWWWWWWWWWWWWLDLWDDDDDDWWWWWK..",
    ".KWWWWWWWWWWWWLDLWWWWWWWWWWWWK..",
    ".KWWWWWWWWWWWWLDLWDDDDDDDDDDWK..",
    ".KWWWWWWWWWWWWLDLWWWWWWWWWWWWK..",
    "KWWWWWWWWWWWWWLDLWDDDDDDDDDDWWK.",
    "KWWWWWWWWWWWWWLDLWWWWWWWWWWWWWK.",
    "KWWWWWWWWWWWWWLDLWDDDDDWWWWWWWK.",
    "KWWWWWWWWWWWWWLDLWWWWWWWWWWWWWK.",
    "KLLLLLLWWWWWWWLDLWWWWWWWLLLLLLK.",
    "KDDDDDDLLLLWWWLDLWWWLLLLDDDDDDK.",
    "KKKKKKKDDDDLLLLDLLLLDDDDKKKKKKK.",
    ".......KKKKDDDLDLDDDKKKK........",
    "...........KKKDDDKKK............",
    "..............KRrK..............",
    "...............Rr...............",
    "...............Rr...............",
    "...............R................",
    "................................",
    "................................",
};

// The same book at 24 pixels: fewer text lines, a shorter ribbon.
const Grid kMedium = {
    "........................",
    ".....KKKK.....KKKK......",
    "...KKWWWWKK.KKWWWWKK....",
    "..KWWWWWWWLKLWWWWWWWK...",
    "..KWWWWWWWLDLWWWWWWWK...",
    ".KWWWWWWWWLDLWDDDDDDWK..",
    ".KWWWWWWWWLDLWWWWWWWWK..",
    ".KWWWWWWWWLDLWDDDDDDWK..",
    ".KWWWWWWWWLDLWWWWWWWWK..",
    ".KWWWWWWWWLDLWDDDDWWWK..",
    ".KWWWWWWWWLDLWWWWWWWWK..",
    ".KWWWWWWWWLDLWDDDDDDWK..",
    "KWWWWWWWWWLDLWWWWWWWWWK.",
    "KWWWWWWWWWLDLWDDDDDWWWK.",
    "KWWWWWWWWWLDLWWWWWWWWWK.",
    "KLLLLWWWWWLDLWWWWWLLLLK.",
    "KDDDDLLLWWLDLWWLLLDDDDK.",
    "KKKKKDDDLLLDLLLDDDKKKKK.",
    ".....KKKDDLDLDDKKK......",
    "........KKDDDKK.........",
    "..........KRrK..........",
    "...........Rr...........",
    "...........R............",
    "........................",
};

// The same book where there is no room for text or ribbon.
const Grid kSmall = {
    "................",
    "................",
    "...KKKK..KKKK...",
    ".KKWWWWKKWWWWKK.",
    "KWWWWWWLDWWWWWWK",
    "KWWWWWWLDWWWWWWK",
    "KWWWWWWLDWWWWWWK",
    "KWWWWWWLDWWWWWWK",
    "KWWWWWWLDWWWWWWK",
    "KWWWWWWLDWWWWWWK",
    "KLLWWWWLDWWWWLLK",
    "KDDLLWWLDWWLLDDK",
    "KKKDDLLLDLLDDKKK",
    "...KKDDLDDDKK...",
    ".....KKKKKK.....",
    "................",
};
// clang-format on

void Put16(Bytes& out, uint32_t v) {
  out.push_back(v & 0xFF);
  out.push_back((v >> 8) & 0xFF);
}
void Put32(Bytes& out, uint32_t v) {
  Put16(out, v & 0xFFFF);
  Put16(out, v >> 16);
}
void Put32BigEndian(Bytes& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((v >> shift) & 0xFF);
}

// --- .ico ---------------------------------------------------------------------------

// Rows of the colour and mask bitmaps are stored bottom-up, each padded to 4 bytes.
size_t RowBytes(size_t bits) {
  return (bits + 31) / 32 * 4;
}

// One image: header (height doubled for the mask), palette, 4-bit colours, 1-bit mask.
// Transparent pixels have mask bit 1 and colour 0.
Bytes IconImage(const Grid& grid) {
  const uint32_t size = static_cast<uint32_t>(grid.size());
  const size_t colourRow = RowBytes(size * 4), maskRow = RowBytes(size);
  Bytes out;
  Put32(out, 40);
  Put32(out, size);
  Put32(out, size * 2);
  Put16(out, 1);  // planes
  Put16(out, 4);  // bits per pixel
  Put32(out, 0);  // uncompressed
  Put32(out, static_cast<uint32_t>((colourRow + maskRow) * size));
  for (int i = 0; i < 4; ++i) Put32(out, 0);  // resolution, colours used (all), important
  for (const Colour& c : kPalette) out.insert(out.end(), {c.blue, c.green, c.red, 0});
  for (size_t y = size; y-- > 0;) {
    Bytes row(colourRow, 0);
    for (size_t x = 0; x < size; ++x) {
      const int index = PaletteIndex(grid[y][x]);
      row[x / 2] |= static_cast<uint8_t>((index < 0 ? 0 : index) << (x % 2 ? 0 : 4));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  for (size_t y = size; y-- > 0;) {
    Bytes row(maskRow, 0);
    for (size_t x = 0; x < size; ++x) {
      if (PaletteIndex(grid[y][x]) < 0) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    }
    out.insert(out.end(), row.begin(), row.end());
  }
  return out;
}

Bytes Ico(const std::vector<Grid>& grids) {
  Bytes out;
  Put16(out, 0);  // reserved
  Put16(out, 1);  // icon
  Put16(out, static_cast<uint32_t>(grids.size()));
  std::vector<Bytes> images;
  for (const auto& grid : grids) images.push_back(IconImage(grid));
  uint32_t offset = static_cast<uint32_t>(6 + 16 * grids.size());
  for (size_t i = 0; i < grids.size(); ++i) {
    const auto size = static_cast<uint8_t>(grids[i].size());  // 0 stands for 256
    out.insert(out.end(), {size, size, 16, 0});  // width, height, colours, reserved
    Put16(out, 1);                               // planes
    Put16(out, 4);                               // bits per pixel
    Put32(out, static_cast<uint32_t>(images[i].size()));
    Put32(out, offset);
    offset += static_cast<uint32_t>(images[i].size());
  }
  for (const Bytes& image : images) out.insert(out.end(), image.begin(), image.end());
  return out;
}

// --- .png ---------------------------------------------------------------------------

uint32_t Crc32(const Bytes& data, size_t from) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = from; i < data.size(); ++i) {
    crc ^= data[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

uint32_t Adler32(const Bytes& data) {
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  return (b << 16) | a;
}

void PutChunk(Bytes& out, const char* type, const Bytes& data) {
  Put32BigEndian(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  Put32BigEndian(out, Crc32(out, start));
}

// A zlib stream of stored blocks: small images need no compression.
Bytes Zlib(const Bytes& data) {
  Bytes out = {0x78, 0x01};
  size_t at = 0;
  do {
    const size_t length = std::min<size_t>(data.size() - at, 65535);
    out.push_back(at + length == data.size() ? 1 : 0);
    Put16(out, static_cast<uint32_t>(length));
    Put16(out, static_cast<uint32_t>(~length & 0xFFFF));
    out.insert(out.end(), data.begin() + at, data.begin() + at + length);
    at += length;
  } while (at < data.size());
  Put32BigEndian(out, Adler32(data));
  return out;
}

// 8-bit RGBA; the mask becomes alpha.
Bytes Png(const Grid& grid) {
  const auto size = static_cast<uint32_t>(grid.size());
  Bytes header;
  Put32BigEndian(header, size);
  Put32BigEndian(header, size);
  header.insert(header.end(), {8, 6, 0, 0, 0});  // depth, RGBA, deflate, no filter, no interlace
  Bytes pixels;
  for (const auto& row : grid) {
    pixels.push_back(0);  // filter: none
    for (char pixel : row) {
      const int index = PaletteIndex(pixel);
      const Colour c = kPalette[index < 0 ? 0 : index];
      pixels.insert(pixels.end(), {c.red, c.green, c.blue, uint8_t(index < 0 ? 0 : 255)});
    }
  }
  Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", Zlib(pixels));
  PutChunk(out, "IEND", {});
  return out;
}

// --- files --------------------------------------------------------------------------

// Each pixel becomes a square of factor x factor pixels.
Grid Enlarged(const Grid& grid, size_t factor) {
  Grid out;
  for (const auto& row : grid) {
    std::string wide;
    for (char pixel : row) wide.append(factor, pixel);
    for (size_t i = 0; i < factor; ++i) out.push_back(wide);
  }
  return out;
}

// The picture in the middle of a clear frame `margin` pixels wide.
Grid Framed(const Grid& grid, size_t margin) {
  const size_t size = grid.size() + 2 * margin;
  Grid out(margin, std::string(size, '.'));
  for (const auto& row : grid) {
    out.push_back(std::string(margin, '.') + row + std::string(margin, '.'));
  }
  out.insert(out.end(), margin, std::string(size, '.'));
  return out;
}

struct Asset {
  std::string name;
  Bytes bytes;
};

std::vector<Asset> Draw() {
  // Largest first: a reader that takes the first image gets the best one.
  const std::vector<std::pair<int, Grid>> sizes = {
      {256, Enlarged(kLarge, 8)}, {48, Enlarged(kMedium, 2)}, {32, kLarge},
      {24, kMedium},              {20, Framed(kSmall, 2)},    {16, kSmall},
  };
  std::vector<Grid> images;
  std::vector<Asset> assets;
  for (const auto& [size, grid] : sizes) {
    images.push_back(grid);
    if (size != 20) {  // no icon theme has a 20-pixel size
      assets.push_back({"wordlark-" + std::to_string(size) + ".png", Png(grid)});
    }
  }
  assets.insert(assets.begin(), {"wordlark.ico", Ico(images)});
  return assets;
}

bool GridsAreSquare() {
  for (const auto* grid : {&kLarge, &kMedium, &kSmall}) {
    for (const auto& row : *grid) {
      if (row.size() != grid->size()) return false;
    }
  }
  return true;
}

Bytes ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  const bool check = argc == 3 && std::string_view(argv[1]) == "--check";
  if (argc != 2 && !check) {
    std::fprintf(stderr, "usage: draw_icon [--check] <dir>\n");
    return 2;
  }
  if (!GridsAreSquare()) {
    std::fprintf(stderr, "draw_icon: a pixel grid is not square\n");
    return 2;
  }
  const std::string dir = argv[argc - 1];
  int status = 0;
  for (const Asset& asset : Draw()) {
    const std::string path = dir + "/" + asset.name;
    if (check && ReadFile(path) != asset.bytes) {
      std::fprintf(stderr, "%s differs from what draw_icon draws: rebuild the target 'icon'\n",
                   path.c_str());
      status = 1;
    } else if (!check && !WriteFile(path, asset.bytes)) {
      std::fprintf(stderr, "draw_icon: cannot write %s\n", path.c_str());
      status = 1;
    }
  }
  return status;
}
