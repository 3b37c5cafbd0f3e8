# Every library comes from Debian; scripts/packages.txt lists the packages.

find_package(Qt6 REQUIRED COMPONENTS Widgets Network PrintSupport Svg Test)
# Its definitions name the build folder, which would defeat the precompiled headers and the compiler cache.
set_property(TARGET Qt6::Test PROPERTY INTERFACE_COMPILE_DEFINITIONS "")
find_package(Boost REQUIRED)
find_package(Eigen3 REQUIRED NO_MODULE)
find_package(SQLite3 REQUIRED)
find_package(Threads REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
find_library(QCUSTOMPLOT QCustomPlotQt6 REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(Gsf REQUIRED IMPORTED_TARGET libgsf-1)
pkg_check_modules(Sodium REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(Python REQUIRED IMPORTED_TARGET python3-embed)
