#include "app/font_configuration.h"

#include <fontconfig/fontconfig.h>
#include <locale.h>
#include <pthread.h>
#include <sched.h>

#include <cstdlib>
#include <utility>

namespace {

/// The thread that reads the configuration, the processors that the process may run on, which it takes back, and what
/// it does next.
struct SReader {
  pthread_t thread{};
  /// Set before the process has other threads, and not changed again.
  bool begun = false;
  bool running = false;
  cpu_set_t processors{};
  /// Guards the three below.
  pthread_mutex_t continuing = PTHREAD_MUTEX_INITIALIZER;
  bool read = false;
  void (*then)() = nullptr;
  /// The reading and its continuation have ended, though the thread may still be ending.
  bool finished = false;
  pthread_cond_t ended = PTHREAD_COND_INITIALIZER;

  ~SReader() {
    if (running) pthread_join(thread, nullptr);
  }

  /// Any thread may wait. The thread's own end is not waited for: on a busy machine its last steps, and the waking of
  /// whoever waits for them, can take longer than the reading did. It is joined as the process ends.
  void Await() {
    if (!begun) return;
    pthread_mutex_lock(&continuing);
    while (!finished) pthread_cond_wait(&ended, &continuing);
    pthread_mutex_unlock(&continuing);
  }

  void Finish() {
    pthread_mutex_lock(&continuing);
    finished = true;
    pthread_cond_broadcast(&ended);
    pthread_mutex_unlock(&continuing);
  }

  bool Continue(void (*next)()) {
    pthread_mutex_lock(&continuing);
    const bool taken = begun && !read && then == nullptr;
    if (taken) then = next;
    pthread_mutex_unlock(&continuing);
    return taken;
  }

  /// What is left to do once the configuration has been read.
  void (*Read())() {
    pthread_mutex_lock(&continuing);
    read = true;
    void (*next)() = std::exchange(then, nullptr);
    pthread_mutex_unlock(&continuing);
    return next;
  }
};

SReader& Reader() {
  static SReader reader;
  return reader;
}

SFontConfigurationReading launcher;

bool HasCacheFolder(FcConfig* config) {
  FcStrList* folders = FcConfigGetCacheDirs(config);
  const bool any = folders != nullptr && FcStrListNext(folders) != nullptr;
  FcStrListDone(folders);
  return any;
}

void* ReadFontConfiguration(void* reader) {
  SReader& self = *static_cast<SReader*>(reader);
  sched_setaffinity(0, sizeof self.processors, &self.processors);
  // Building the application sets the process's locale meanwhile, and the configuration's numbers are read in the
  // locale of the moment. So this thread reads in a locale of its own: the C library's, whose numbers are portable,
  // with the user's characters and messages, so that a warning about the configuration reads as it would once the
  // application is built. The user's other categories would only hold the reading back by the time that they take to
  // load.
  locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  if (locale != nullptr) {
    if (const locale_t users = newlocale(LC_CTYPE_MASK | LC_MESSAGES_MASK, "", locale)) locale = users;
    uselocale(locale);
  }
  LoadFontConfiguration();
  if (locale != nullptr) {
    uselocale(LC_GLOBAL_LOCALE);
    freelocale(locale);
  }
  // Going on here spares the continuation the wait for another thread to be woken, which on a busy machine is long.
  if (void (*then)() = self.Read()) then();
  self.Finish();
  return nullptr;
}

}  // namespace

void BeginReadingFontConfiguration() {
  SReader& reader = Reader();
  if (reader.begun || sched_getaffinity(0, sizeof reader.processors, &reader.processors) != 0) return;
  // A new thread waits on the processor of the thread that made it until that one pauses, which building the
  // application does not do for milliseconds. So it begins on any other processor, and then may run on all again.
  cpu_set_t elsewhere = reader.processors;
  if (const int here = sched_getcpu(); here >= 0) CPU_CLR(here, &elsewhere);
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  if (CPU_COUNT(&elsewhere) > 0) pthread_attr_setaffinity_np(&attributes, sizeof elsewhere, &elsewhere);
  reader.running = pthread_create(&reader.thread, &attributes, ReadFontConfiguration, &reader) == 0 ||
                   pthread_create(&reader.thread, nullptr, ReadFontConfiguration, &reader) == 0;
  reader.begun = reader.running;
  pthread_attr_destroy(&attributes);
}

bool ContinueAfterFontConfiguration(void (*then)()) {
  if (launcher.continueAfter != ContinueAfterFontConfiguration) return launcher.continueAfter(then);
  return Reader().Continue(then);
}

void AwaitFontConfiguration() {
  if (launcher.await != AwaitFontConfiguration) launcher.await();
  Reader().Await();
}

void UseFontConfigurationOf(const SFontConfigurationReading& launchers) { launcher = launchers; }

/// What `FcInit` does, less one step. Having read the configuration, fontconfig also reads every file of its folder of
/// configuration templates, dozens of them, only so that configuration tools can list them as available: none of
/// them takes effect unless the configuration includes it, and those that it includes it has read already. On a usual
/// system that scan is a third of the reading. Whatever is out of the ordinary (a configuration that cannot be read,
/// one without a cache folder, fontconfig's own debugging asked for) goes through `FcInit`, which deals with it as
/// ever.
void LoadFontConfiguration() {
  if (std::getenv("FC_DEBUG") == nullptr) {
    if (FcConfig* config = FcConfigCreate()) {
      // Should it not be read, `FcInit` reads it again, says why, and falls back as it always has.
      const bool current = FcConfigParseAndLoad(config, nullptr, FcFalse) && HasCacheFolder(config) &&
                           FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
      FcConfigDestroy(config);  // Once current, fontconfig holds it.
      if (current) return;
    }
  }
  FcInit();
}
