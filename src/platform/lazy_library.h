#pragma once

#include <mutex>
#include <string>

/// A shared library that the program opens when it first needs it, rather than at its start: the loader would spend the
/// time before the first window on a library that most sessions never use.
///
/// Code that calls the library declares each function that it uses once, in a file that forwards the call to
/// `Symbol`, and checks `Open` before its first call; the program is linked without the library, so a function that
/// was not declared there fails the link.
class LazyLibrary {
 public:
  enum class EScope {
    Own,     ///< Its symbols serve only the calls through `Symbol`.
    Global,  ///< Its symbols also serve the libraries that open later, as those of a library linked at start would.
    /// As `Own`, and its calls are bound to its own functions and those of the libraries that it needs before the
    /// program's. For a library that calls its own exported functions, each of which the loader would otherwise look
    /// for in every library of the program first; not for one whose calls the program means to intercept.
    OwnFirst,
  };

  /// `name` is the one that the loader searches for, as a linked library names it.
  LazyLibrary(const char* name, EScope scope) : name_(name), scope_(scope) {}
  LazyLibrary(const LazyLibrary&) = delete;
  LazyLibrary& operator=(const LazyLibrary&) = delete;

  /// Opens the library at the first call, from any thread; later calls give the same answer. False when it cannot be
  /// opened; `Failure` then says why.
  bool Open();
  const std::string& Failure() const { return failure_; }

  /// The address of one of its functions or objects. Calling this without a successful `Open`, or for a name that the
  /// library lacks, is a fault of the program, which then ends as the loader would have ended it at the start.
  void* Symbol(const char* symbol);

 private:
  const char* name_;
  EScope scope_;
  std::once_flag opened_;
  void* handle_ = nullptr;
  std::string failure_;
};

/// The address of `symbol` in `library`, as a pointer of the type of `Declared`, the function that a header declares
/// under that name. Resolved once.
template <auto Declared>
auto Resolved(LazyLibrary& library, const char* symbol) {
  static const auto address = reinterpret_cast<decltype(Declared)>(library.Symbol(symbol));
  return address;
}

/// Defines the function `name`, which a header of `library` declares, as a call into the library:
///
///     TARVEX_FORWARD(Library(), PyObject*, PyFloat_FromDouble, (double value), (value))
#define TARVEX_FORWARD(library, result, name, parameters, arguments) \
  result name parameters { return Resolved<&name>(library, #name) arguments; }
