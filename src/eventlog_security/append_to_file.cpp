#include "eventlog_security/append_to_file.h"

#include "platform/file_system.h"

bool AppendToFile(File& file, ByteSpan record) {
  const uint64_t end = file.Size();
  if (file.WriteAt(end, record)) return true;
  const int error = LastFileError();
  static_cast<void>(file.Truncate(end));
  SetLastFileError(error);
  return false;
}

bool AppendToFile(std::wstring_view path, ByteSpan record) {
  const auto file = Files().Open(path, EOpenMode::OpenOrCreate);
  return file && AppendToFile(*file, record);
}
