// A library whose opening lasts until the test that opens it lets it go on, so that the loader is busy meanwhile. It
// says on one pipe that it is being opened, and waits for a byte on another; without the two, it opens at once.

#include <unistd.h>

#include <cstdlib>

namespace {

[[gnu::constructor]] void WaitUntilLetGo() {
  const char* opening = std::getenv("SLOW_TO_OPEN_SAYS_ON");
  const char* gate = std::getenv("SLOW_TO_OPEN_WAITS_ON");
  if (opening == nullptr || gate == nullptr) return;
  char byte = 0;
  if (write(std::atoi(opening), &byte, 1) == 1) static_cast<void>(read(std::atoi(gate), &byte, 1));
}

}  // namespace
