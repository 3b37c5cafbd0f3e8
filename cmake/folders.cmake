# How a folder of src/ and its tests become targets.

# What every target of the project compiles with.
add_library(tarvex_base INTERFACE)
target_include_directories(tarvex_base INTERFACE ${PROJECT_SOURCE_DIR}/src ${PROJECT_BINARY_DIR}/generated)
target_compile_definitions(tarvex_base INTERFACE QT_NO_KEYWORDS)
# The program speaks TCP through plain sockets: Qt Network and what it loads would lengthen every start.
target_link_libraries(tarvex_base INTERFACE Qt6::Widgets Qt6::PrintSupport Qt6::Svg Threads::Threads)

set(TARVEX_PRECOMPILED
    <algorithm> <array> <cmath> <cstdint> <deque> <filesystem> <functional> <list> <map> <memory> <numeric> <optional>
    <set> <span> <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>
    <QApplication> <QCheckBox> <QComboBox> <QDialog> <QLabel> <QLineEdit> <QMenu> <QPainter> <QPointer> <QPushButton>
    <QString> <QTableView> <QVBoxLayout> <QWidget> <QtEvents>)

# tarvex_precompile(NAME HEADER...) makes a precompiled header that many targets reuse.
function(tarvex_precompile name)
  file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/generated/empty.cpp CONTENT "")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp)
  target_link_libraries(${name} PRIVATE tarvex_base)
  target_precompile_headers(${name} PRIVATE ${ARGN})
endfunction()
tarvex_precompile(source_headers ${TARVEX_PRECOMPILED})
tarvex_precompile(test_headers ${TARVEX_PRECOMPILED} <gtest/gtest.h> <gmock/gmock.h>)
# Tests and benchmarks use Qt's sockets for the far end of a link.
target_link_libraries(test_headers PRIVATE GTest::gmock Qt6::Test Qt6::Network)

# tarvex_folder(NAME [LIBRARY...]) makes the current folder's sources an object library (objects, because forms and
# subset types register themselves). Whoever links it also gets every folder that was added before it. A subfolder
# module/ is a library of its own, which the program opens (tarvex_module).
function(tarvex_folder name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$|/module/")
  add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/generated/empty.cpp ${sources})
  add_dependencies(${name} texts)
  target_precompile_headers(${name} REUSE_FROM source_headers)
  target_link_libraries(${name} PUBLIC tarvex_base PRIVATE ${ARGN})

  get_property(previous GLOBAL PROPERTY TARVEX_LAST_FOLDER)
  add_library(${name}_linked INTERFACE)
  target_sources(${name}_linked INTERFACE $<TARGET_OBJECTS:${name}>)
  target_link_libraries(${name}_linked INTERFACE ${name} ${previous})
  add_library(tarvex::${name} ALIAS ${name}_linked)
  set_property(GLOBAL PROPERTY TARVEX_LAST_FOLDER tarvex::${name})
endfunction()

# tarvex_module(NAME FOLDER [LIBRARY...]) makes FOLDER's subfolder module/ the library lib/tarvex/NAME.so, which the
# program opens when it first needs it, and which links LIBRARY where the program does not. Of the program's own code
# it has module/ alone, and it gives only its entry, a function whose name begins with Tarvex; whoever links FOLDER
# gives the library the functions of the program that it calls, as the dynamic list that cmake/module-exports makes.
function(tarvex_module name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS module/*.cpp)
  add_library(${name} MODULE ${sources})
  add_dependencies(${name} texts)
  target_precompile_headers(${name} REUSE_FROM source_headers)
  target_link_libraries(${name} PRIVATE tarvex_base ${ARGN})
  set(map ${PROJECT_SOURCE_DIR}/cmake/module.map)
  target_link_options(${name} PRIVATE LINKER:--version-script=${map})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib/tarvex
                                           LINK_DEPENDS ${map})
  install(TARGETS ${name} LIBRARY DESTINATION lib/tarvex)
  set_property(GLOBAL APPEND PROPERTY TARVEX_MODULES ${name})

  # A program that links FOLDER also compiles the empty source that comes with the list, so that it is linked again
  # whenever the list may have changed.
  set(exports ${PROJECT_BINARY_DIR}/generated/${name}.exports)
  add_custom_command(OUTPUT ${exports} ${exports}.cpp
                     COMMAND ${PROJECT_SOURCE_DIR}/cmake/module-exports $<TARGET_FILE:${name}> ${exports}
                     COMMAND ${CMAKE_COMMAND} -E touch ${exports}.cpp
                     DEPENDS ${name} ${PROJECT_SOURCE_DIR}/cmake/module-exports VERBATIM)
  add_custom_target(${name}_exports DEPENDS ${exports} ${exports}.cpp)
  add_dependencies(${folder} ${name}_exports)
  target_link_options(${folder} INTERFACE LINKER:--dynamic-list=${exports})
  target_sources(${folder}_linked INTERFACE ${exports}.cpp)
endfunction()

# tarvex_program(NAME FOLDER SOURCE...) makes an executable that links FOLDER and all that stands before it.
function(tarvex_program name folder)
  add_executable(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM source_headers)
  target_link_libraries(${name} PRIVATE tarvex::${folder})
endfunction()
