// open_modules PROGRAM MODULE...: opens the program's library as the executable does, then each library that the
// program opens later, binding all of its functions at once. A library that needs a function which the program does not
// give to the libraries that it opens fails here, as it would when the program first draws a graph.

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s PROGRAM MODULE...\n", argv[0]);
    return EXIT_FAILURE;
  }
  if (!dlopen(argv[1], RTLD_LAZY | RTLD_GLOBAL)) {
    std::fprintf(stderr, "%s\n", dlerror());
    return EXIT_FAILURE;
  }
  int failures = 0;
  for (int module = 2; module < argc; ++module) {
    if (dlopen(argv[module], RTLD_NOW | RTLD_LOCAL)) continue;
    std::fprintf(stderr, "%s\n", dlerror());
    ++failures;
  }
  std::fflush(stderr);
  // The program's static objects are not torn down: it never ends without having built its application.
  _exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
}
