// The executable: it begins reading the font configuration, then opens the program proper and enters it.

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/font_configuration.h"
#include "app/program_entry.h"

namespace {

/// The program's library, found from the real place of this executable, so that a link to it elsewhere still finds it.
std::string ProgramLibraryPath() {
  char self[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
  std::string path = length > 0 ? std::string(self, static_cast<std::size_t>(length)) : std::string();
  path.erase(path.find_last_of('/') + 1);
  return path + kProgramLibrary;
}

}  // namespace

int main(int argc, char** argv) {
  BeginReadingFontConfiguration();
  const std::string library = ProgramLibraryPath();
  // Its symbols serve the libraries that it opens later, as those of an executable would; its functions are bound
  // when first called, as an executable's are.
  void* program = dlopen(library.c_str(), RTLD_LAZY | RTLD_GLOBAL);
  const auto entry = program ? reinterpret_cast<ProgramEntry>(dlsym(program, kProgramEntry)) : nullptr;
  if (!entry) {
    std::fprintf(stderr, "tarvex: the program cannot be started: %s\n", dlerror());
    AwaitFontConfiguration();
    return EXIT_FAILURE;
  }
  return entry(argc, argv, SFontConfigurationReading{});
}
