// Writes every binary resource of the program (icons and bitmaps) into one folder, the same
// bytes on every run, so the committed files can be checked against their source.
// Usage: resgen OUTPUT_FOLDER
#include <cstdio>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "tools/resgen/clock_face.h"
#include "tools/resgen/image_files.h"
#include "tools/resgen/pictures.h"

namespace {

using resgen::Bytes;

Bytes TabIcon(const std::vector<std::uint8_t>& pixels) {
  return resgen::IconFile({resgen::SixteenColourIconImage(resgen::kTabIconSize, pixels)});
}

// The program icon: smooth images for the desktop and the caption, and a 16-colour one for
// the settings dialog's tab strip, whose image list holds 16-colour images only.
Bytes ProgramIcon() {
  return resgen::IconFile({
      resgen::TrueColourIconImage(16, resgen::SmoothClockFace(16)),
      resgen::TrueColourIconImage(32, resgen::SmoothClockFace(32)),
      resgen::SixteenColourIconImage(16, resgen::SixteenColourClockFace(16)),
  });
}

struct ResourceFile {
  const char* name;
  std::function<Bytes()> make;
};

const ResourceFile kFiles[] = {
    {"zelv.ico", ProgramIcon},
    {"zelv.bmp", [] { return resgen::BmpFile(resgen::SkinTile(), 4); }},
    // The two dialog pictures are most of the program's resources; compressed they take a
    // third of the room. The tile stays as it is: at 8 x 8 pixels it has nothing to gain.
    {"about.bmp", [] { return resgen::Rle8BmpFile(resgen::AboutPicture()); }},
    {"outline5.bmp", [] { return resgen::Rle8BmpFile(resgen::OutlinePicture()); }},
    {"xthis.ico", [] { return TabIcon(resgen::GlobeIcon()); }},
    {"xspeed.ico", [] { return TabIcon(resgen::SpeedIcon()); }},
    {"xcolor.ico", [] { return TabIcon(resgen::ColourDotsIcon()); }},
    {"xfont.ico", [] { return TabIcon(resgen::LetterIcon()); }},
};

bool WriteFile(const std::string& path, const Bytes& bytes) {
  std::FILE* output = std::fopen(path.c_str(), "wb");
  if (output == nullptr) {
    std::perror(path.c_str());
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), output) == bytes.size();
  if (std::fclose(output) != 0 || !written) {
    std::fprintf(stderr, "%s: could not write\n", path.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: resgen OUTPUT_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  bool ok = true;
  for (const ResourceFile& file : kFiles) {
    try {
      ok = WriteFile(folder + "/" + file.name, file.make()) && ok;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s: %s\n", file.name, error.what());
      ok = false;
    }
  }
  return ok ? 0 : 1;
}
