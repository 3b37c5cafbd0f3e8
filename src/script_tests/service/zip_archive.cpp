#include "script_tests/service/zip_archive.h"

#include <zip.h>

#include <QFile>

#include "platform/lazy_library.h"

namespace {

LazyLibrary& ZipLibrary() {
  static LazyLibrary& library = *new LazyLibrary(TARVEX_ZIP_LIBRARY, LazyLibrary::EScope::Own);
  return library;
}

}  // namespace

// Each function of the archive library that the program calls, forwarded to the library once it is open. A call that
// is missing here fails the link, since the program does not link the library itself.
#define FORWARD(...) TARVEX_FORWARD(ZipLibrary(), __VA_ARGS__)
FORWARD(zip_t*, zip_open, (const char* path, int flags, int* error), (path, flags, error))
FORWARD(zip_source_t*, zip_source_buffer, (zip_t * archive, const void* data, zip_uint64_t length, int freeIt),
        (archive, data, length, freeIt))
FORWARD(zip_int64_t, zip_file_add, (zip_t * archive, const char* name, zip_source_t* source, zip_flags_t flags),
        (archive, name, source, flags))
FORWARD(void, zip_source_free, (zip_source_t * source), (source))
FORWARD(int, zip_set_file_compression, (zip_t * archive, zip_uint64_t index, zip_int32_t method, zip_uint32_t level),
        (archive, index, method, level))
FORWARD(int, zip_close, (zip_t * archive), (archive))
FORWARD(void, zip_discard, (zip_t * archive), (archive))
FORWARD(zip_error_t*, zip_get_error, (zip_t * archive), (archive))
FORWARD(void, zip_error_init_with_code, (zip_error_t * error, int code), (error, code))
FORWARD(int, zip_error_system_type, (const zip_error_t* error), (error))
FORWARD(int, zip_error_code_system, (const zip_error_t* error), (error))
FORWARD(void, zip_error_fini, (zip_error_t * error), (error))
#undef FORWARD

namespace {

/// The C library's number that the archive library keeps with `error`, or 0.
int SystemErrorOf(const zip_error_t* error) {
  return zip_error_system_type(error) == ZIP_ET_SYS ? zip_error_code_system(error) : 0;
}

}  // namespace

CZipArchive::~CZipArchive() {
  if (archive_) zip_discard(archive_);
}

bool CZipArchive::Create(const CFileSpec& path) {
  if (archive_ || !ZipLibrary().Open()) return false;
  int error = 0;
  archive_ = zip_open(path.GetPath().ToUtf8().c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (!archive_) {
    zip_error_t told;
    zip_error_init_with_code(&told, error);
    systemError_ = SystemErrorOf(&told);
    zip_error_fini(&told);
  }
  return archive_ != nullptr;
}

bool CZipArchive::AddFile(const CFileSpec& file, const CStr& name) {
  QFile input(file.GetPath().ToQString());
  if (!input.open(QIODevice::ReadOnly)) return false;
  const QByteArray data = input.readAll();
  if (input.error() != QFileDevice::NoError) return false;
  return AddBytes(Bytes(data.begin(), data.end()), name);
}

bool CZipArchive::AddBytes(Bytes bytes, const CStr& name) {
  if (!archive_) return false;
  const Bytes& held = contents_.emplace_back(std::move(bytes));
  zip_source_t* source = zip_source_buffer(archive_, held.data(), held.size(), 0);
  if (!source) return false;
  const zip_int64_t index = zip_file_add(archive_, name.ToUtf8().c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8);
  if (index < 0) {
    zip_source_free(source);
    return false;
  }
  return zip_set_file_compression(archive_, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0) == 0;
}

bool CZipArchive::Close() {
  if (!archive_) return false;
  zip_t* archive = std::exchange(archive_, nullptr);
  const bool written = zip_close(archive) == 0;
  if (!written) {
    systemError_ = SystemErrorOf(zip_get_error(archive));
    zip_discard(archive);
  }
  contents_.clear();
  return written;
}
