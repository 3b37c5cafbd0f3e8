# Language, warnings, and what keeps the build quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# Aggregates here have default member values and are initialised in part on purpose.
add_compile_options(-Wall -Wextra -Werror -Wsuggest-override -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # g++ 12 raises these falsely inside its own library's strings and vectors when it optimises.
  add_compile_options(-Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -Wno-array-bounds
                      -Wno-maybe-uninitialized)
else()
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")  # Lets ccache keep precompiled headers.
  add_compile_options(-Wno-deprecated-declarations)  # g++ 12's std::stable_sort calls what its own library deprecates.
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # The base folder lets work trees share results; the sloppiness is what precompiled headers need.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_INODECACHE=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Keeping the static initialisers together, and the code that is seldom run apart, lets a start read fewer pages of
  # the program, as GNU ld does of itself.
  add_link_options(-fuse-ld=mold LINKER:-z,keep-text-section-prefix)
endif()
add_link_options(LINKER:--as-needed)
