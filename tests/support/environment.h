#pragma once

#include <memory>
#include <vector>

#include "foundation/file_spec.h"
#include "support/manual_clock.h"

class QTemporaryDir;

namespace test {

/// Call before the application object is made: no display, a fixed time zone.
void PrepareProcess();

/// What every test runs in: an empty temporary home folder, temporary user folders, the manual clock and the American
/// locale. A text id without wording fails the test.
class Environment {
 public:
  Environment();
  ~Environment();

 private:
  friend ManualClock& Clock();

  std::unique_ptr<QTemporaryDir> folder_;
  ManualClock clock_;
};

ManualClock& Clock();

/// A path in the home folder.
inline CFileSpec HomeFile(const CStr& name) { return CFileSpec::InHome(name); }

/// Makes the file, and its folders.
void WriteFile(const CFileSpec& file, ByteSpan bytes);
void WriteFile(const CFileSpec& file, std::string_view bytes);
/// Empty when there is no such file.
Bytes ReadFile(const CFileSpec& file);
std::string ReadText(const CFileSpec& file);

/// Bytes written by hand: `Hex("E0 0100")`.
Bytes Hex(std::string_view digits);

/// What a record writes.
Bytes BytesOf(const auto& record) {
  ByteWriter out;
  record.Write(out);
  return out.Take();
}

/// Whether the record reads from `bytes` and takes all of them.
bool ReadAll(auto& record, const Bytes& bytes) {
  ByteReader in(bytes);
  return record.Read(in) && in.Good() && in.Remaining() == 0;
}

}  // namespace test
