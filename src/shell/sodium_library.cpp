// Each function of the hashing library that the program calls, forwarded to the library once it is open. A call that is
// missing here fails the link, since the program does not link the library itself.

#include "shell/sodium_library.h"

#include <sodium.h>

LazyLibrary& SodiumLibrary() {
  static LazyLibrary& library = *new LazyLibrary(TARVEX_SODIUM_LIBRARY, LazyLibrary::EScope::Own);
  return library;
}

#define FORWARD(...) TARVEX_FORWARD(SodiumLibrary(), __VA_ARGS__)

FORWARD(int, sodium_init, (), ())
FORWARD(int, crypto_pwhash_str,
        (char out[crypto_pwhash_STRBYTES], const char* const passwd, unsigned long long passwdlen,
         unsigned long long opslimit, size_t memlimit),
        (out, passwd, passwdlen, opslimit, memlimit))
FORWARD(int, crypto_pwhash_str_verify, (const char* str, const char* const passwd, unsigned long long passwdlen),
        (str, passwd, passwdlen))
