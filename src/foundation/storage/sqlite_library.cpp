// Each function of the database library that the program calls, forwarded to the library once it is open. A call that
// is missing here fails the link, since the program does not link the library itself.

#include "foundation/storage/sqlite_library.h"

#include <sqlite3.h>

LazyLibrary& SqliteLibrary() {
  static LazyLibrary& library = *new LazyLibrary(TARVEX_SQLITE_LIBRARY, LazyLibrary::EScope::OwnFirst);
  return library;
}

#define FORWARD(...) TARVEX_FORWARD(SqliteLibrary(), __VA_ARGS__)

FORWARD(int, sqlite3_threadsafe, (), ())
FORWARD(int, sqlite3_open_v2, (const char* filename, sqlite3** database, int flags, const char* fileSystem),
        (filename, database, flags, fileSystem))
FORWARD(int, sqlite3_close, (sqlite3 * database), (database))
FORWARD(int, sqlite3_close_v2, (sqlite3 * database), (database))
FORWARD(int, sqlite3_busy_timeout, (sqlite3 * database, int milliseconds), (database, milliseconds))
FORWARD(const char*, sqlite3_errmsg, (sqlite3 * database), (database))
FORWARD(int, sqlite3_prepare_v2,
        (sqlite3 * database, const char* sql, int size, sqlite3_stmt** statement, const char** rest),
        (database, sql, size, statement, rest))
FORWARD(int, sqlite3_finalize, (sqlite3_stmt * statement), (statement))
FORWARD(int, sqlite3_reset, (sqlite3_stmt * statement), (statement))
FORWARD(int, sqlite3_bind_int64, (sqlite3_stmt * statement, int index, sqlite3_int64 value), (statement, index, value))
FORWARD(int, sqlite3_bind_double, (sqlite3_stmt * statement, int index, double value), (statement, index, value))
FORWARD(int, sqlite3_bind_text,
        (sqlite3_stmt * statement, int index, const char* text, int size, void (*release)(void*)),
        (statement, index, text, size, release))
FORWARD(int, sqlite3_step, (sqlite3_stmt * statement), (statement))
FORWARD(sqlite3_int64, sqlite3_column_int64, (sqlite3_stmt * statement, int column), (statement, column))
FORWARD(double, sqlite3_column_double, (sqlite3_stmt * statement, int column), (statement, column))
FORWARD(const unsigned char*, sqlite3_column_text, (sqlite3_stmt * statement, int column), (statement, column))
