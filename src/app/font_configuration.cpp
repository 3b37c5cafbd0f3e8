#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <pthread.h>
#include <sched.h>

namespace {

/// The thread that reads the configuration, and the processors that the process may run on, which it takes back.
struct SReader {
  pthread_t thread{};
  bool running = false;
  cpu_set_t processors{};
  pthread_mutex_t awaiting = PTHREAD_MUTEX_INITIALIZER;

  ~SReader() { Await(); }

  /// Any thread may wait; the first to come joins the reader, and the others wait for it.
  void Await() {
    pthread_mutex_lock(&awaiting);
    if (running) pthread_join(thread, nullptr);
    running = false;
    pthread_mutex_unlock(&awaiting);
  }
};

SReader& Reader() {
  static SReader reader;
  return reader;
}

void (*elsewhere)() = nullptr;

void* ReadFontConfiguration(void* reader) {
  const SReader& self = *static_cast<const SReader*>(reader);
  sched_setaffinity(0, sizeof self.processors, &self.processors);
  // Building the application sets the process's locale meanwhile, and the configuration's numbers are read in the
  // locale of the moment. So this thread reads in a locale of its own, the one that the process ends up with: the
  // user's, with the C library's numbers kept portable.
  locale_t locale = newlocale(LC_ALL_MASK, "", nullptr);
  if (locale == nullptr) {
    locale = newlocale(LC_ALL_MASK, "C", nullptr);
  } else if (const locale_t portable = newlocale(LC_NUMERIC_MASK, "C", locale)) {
    locale = portable;
  }
  if (locale != nullptr) uselocale(locale);
  FcInit();
  if (locale != nullptr) {
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(locale);
  }
  return nullptr;
}

}  // namespace

void BeginReadingFontConfiguration() {
  SReader& reader = Reader();
  if (reader.running || sched_getaffinity(0, sizeof reader.processors, &reader.processors) != 0) return;
  // A new thread waits on the processor of the thread that made it until that one pauses, which building the
  // application does not do for milliseconds. So it begins on any other processor, and then may run on all again.
  cpu_set_t elsewhere = reader.processors;
  if (const int here = sched_getcpu(); here >= 0) CPU_CLR(here, &elsewhere);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  if (CPU_COUNT(&elsewhere) > 0) pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere);
  reader.running = pthread_create(&reader.thread, &attributes, ReadFontConfiguration, &reader) == 0 ||
                   pthread_create(&reader.thread, nullptr, ReadFontConfiguration, &reader) == 0;
  pthread_attr_destroy(&attributes);
}

void AwaitFontConfiguration() {
  if (elsewhere) elsewhere();
  Reader().Await();
}

void AwaitFontConfigurationThrough(void (*await)()) { elsewhere = await; }
