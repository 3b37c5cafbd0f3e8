# Every library comes from Debian; scripts/packages.txt lists the packages.

find_package(Qt6 REQUIRED COMPONENTS Widgets Network PrintSupport Svg Test)
# Its definitions name the build folder, which would defeat the precompiled headers and the compiler cache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS "")
find_package(Boost REQUIRED)
find_package(Eigen3 REQUIRED NO_MODULE)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(QCUSTOMPLOT QCustomPlotQt6 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Fontconfig REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(Gsf REQUIRED IMPORTED_TARGET libgsf-1)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(SQLite REQUIRED IMPORTED_TARGET sqlite3)
pkg_check_modules(Zip REQUIRED IMPORTED_TARGET libzip)
pkg_check_modules(Python REQUIRED IMPORTED_TARGET python3-embed)

# tarvex_soname(VARIABLE MODULE) sets VARIABLE to the name under which the loader finds the library of a module that
# pkg-config found under the prefix MODULE. For libraries that the program opens at their first use, and so does not
# link: tarvex_headers_of(TARGET MODULE) gives TARGET their headers alone.
function(tarvex_soname variable module)
  list(GET ${module}_LINK_LIBRARIES 0 library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${library} OUTPUT_VARIABLE dump COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dump MATCHES "SONAME +([^\n]+)")
    message(FATAL_ERROR "${library} names no SONAME")
  endif()
  set(${variable} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

function(tarvex_headers_of target module)
  target_include_directories(${target} SYSTEM PRIVATE ${${module}_INCLUDE_DIRS})
  target_compile_options(${target} PRIVATE ${${module}_CFLAGS_OTHER})
endfunction()
