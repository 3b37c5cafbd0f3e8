#include "report_views/plotting.h"

#include <filesystem>

#include "platform/encoding.h"
#include "platform/home_folder.h"
#include "platform/lazy_library.h"

const PlottingModule& Plotting() {
  static const PlottingModule& module = []() -> const PlottingModule& {
    // Installed as the executable is: lib/tarvex/ under the folder that holds bin/.
    static const std::string path =
        (std::filesystem::path(ToUtf8(ExecutablePath())).parent_path().parent_path() / "lib/tarvex/plotting.so")
            .native();
    static LazyLibrary library(path.c_str(), LazyLibrary::EScope::Own);
    return *reinterpret_cast<PlottingModuleEntry>(library.Symbol(kPlottingModuleEntry))();
  }();
  return module;
}
