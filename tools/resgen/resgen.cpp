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

// The program icon: smooth images for the caption and the desktop.
Bytes ProgramIcon() {
  return resgen::IconFile({
      resgen::TrueColourIconImage(16, resgen::SmoothClockFace(16)),
      resgen::TrueColourIconImage(32, resgen::SmoothClockFace(32)),
  });
}

struct ResourceFile {
  const char* name;
  std::function<Bytes()> make;
};

const ResourceFile kFiles[] = {
    {"zelv.ico", ProgramIcon},
    {"zelv.bmp", [] { return resgen::BmpFile(resgen::SkinTile(), 4); }},
    {"about.bmp", [] { return resgen::BmpFile(resgen::AboutPicture(), 8); }},
    {"outline5.bmp", [] { return resgen::BmpFile(resgen::OutlinePicture(), 8); }},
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
