#pragma once

#include "platform/lazy_library.h"

/// The database library behind the attribute caches and the event database. It opens when a database is first opened,
/// which a start does on the thread that reads the caches ahead.
LazyLibrary& SqliteLibrary();
