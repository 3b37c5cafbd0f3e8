#include "support/environment.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>

#include "foundation/logger.h"
#include "platform/encoding.h"
#include "platform/file_system.h"
#include "platform/posted_calls.h"
#include "platform/process_state.h"
#include "platform/user_locale.h"

namespace test {
namespace {

Environment* current = nullptr;

void FailOnMissingText(TextId id) { ADD_FAILURE() << "Text " << TextNumber(id) << " has no wording"; }

}  // namespace

void PrepareProcess() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("TZ", "UTC");
  qputenv("LC_ALL", "C.UTF-8");
}

Environment::Environment() : folder_(std::make_unique<QTemporaryDir>()) {
  const std::pair<const char*, const char*> kFolders[] = {
      {"TARVEX_HOME", "home"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", "data"}, {"XDG_CACHE_HOME", "cache"}};
  for (const auto& [variable, name] : kFolders) {
    QDir(folder_->path()).mkdir(name);
    qputenv(variable, folder_->filePath(name).toUtf8());
  }
  KeepPortableNumbersInTheCLibrary();
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
  ReplaceClock(&clock_);
  SetMissingTextHandler(FailOnMissingText);
  current = this;
}

Environment::~Environment() {
  FlushDeferredDeletes();
  GetLogger().DetachUI();
  GetLogger().TakePendingMessages();
  SetMissingTextHandler(nullptr);
  ResetProcessState();
  ReplaceClock(nullptr);
  current = nullptr;
}

ManualClock& Clock() { return current->clock_; }

void WriteFile(const CFileSpec& file, ByteSpan bytes) {
  ASSERT_TRUE(MakeFolders(file.GetDirectory()));
  const auto opened = Files().Open(file.GetPath(), EOpenMode::Overwrite);
  ASSERT_TRUE(opened && opened->WriteAt(0, bytes)) << file.GetPath();
}

void WriteFile(const CFileSpec& file, std::string_view bytes) { WriteFile(file, AsBytes(bytes)); }

Bytes ReadFile(const CFileSpec& file) { return ReadWholeFile(file.GetPath()).value_or(Bytes()); }

std::string ReadText(const CFileSpec& file) { return std::string(AsChars(ReadFile(file))); }

Bytes Hex(std::string_view digits) {
  const QByteArray bytes = QByteArray::fromHex(QByteArray(digits.data(), std::ssize(digits)));
  return {bytes.begin(), bytes.end()};
}

}  // namespace test
