#pragma once

#include "platform/lazy_library.h"

/// The library that hashes secrets. It opens when a secret is first stored or checked.
LazyLibrary& SodiumLibrary();
