# What is shipped beside the program. The build tree has the same shape as an installation: bin/ and share/tarvex/.

set(TARVEX_SHARE ${PROJECT_BINARY_DIR}/share/tarvex)
set(TARVEX_SHIPPED_HOME ${TARVEX_SHARE}/home)

# Everything that goes into TARVEX_SHARE is a dependency of this target.
add_custom_target(shipped_data ALL)

# tarvex_ship(TARGET FROM TO) copies the files below the folder FROM to TO.
function(tarvex_ship target from to)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${from} ${from}/*)
  foreach(file IN LISTS files)
    add_custom_command(OUTPUT ${to}/${file} COMMAND ${CMAKE_COMMAND} -E copy ${from}/${file} ${to}/${file}
                       DEPENDS ${from}/${file} VERBATIM)
  endforeach()
  list(TRANSFORM files PREPEND ${to}/)
  add_custom_target(${target} DEPENDS ${files})
  add_dependencies(shipped_data ${target})
endfunction()

tarvex_ship(shipped_home ${PROJECT_SOURCE_DIR}/data/home ${TARVEX_SHIPPED_HOME})

# The logo that report headers show at first is the program's own picture.
set(logo ${PROJECT_SOURCE_DIR}/resources/images/53500-report_logo.svg)
add_custom_command(OUTPUT ${TARVEX_SHIPPED_HOME}/tvxlogo.svg DEPENDS ${logo} VERBATIM
                   COMMAND ${CMAKE_COMMAND} -E copy ${logo} ${TARVEX_SHIPPED_HOME}/tvxlogo.svg)
add_custom_target(shipped_logo DEPENDS ${TARVEX_SHIPPED_HOME}/tvxlogo.svg)
add_dependencies(shipped_data shipped_logo)

# What every home folder from before the list of shipped files has been given.
add_custom_command(OUTPUT ${TARVEX_SHARE}/home-baseline.txt DEPENDS ${PROJECT_SOURCE_DIR}/data/home-baseline.txt VERBATIM
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/home-baseline.txt
                           ${TARVEX_SHARE}/home-baseline.txt)
add_custom_target(shipped_baseline DEPENDS ${TARVEX_SHARE}/home-baseline.txt)
add_dependencies(shipped_data shipped_baseline)

# The operator's manual, which the Help menu shows.
add_custom_command(OUTPUT ${TARVEX_SHARE}/manual.md DEPENDS ${PROJECT_SOURCE_DIR}/docs/manual.md VERBATIM
                   COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/manual.md ${TARVEX_SHARE}/manual.md)
add_custom_target(shipped_manual DEPENDS ${TARVEX_SHARE}/manual.md)
add_dependencies(shipped_data shipped_manual)

install(DIRECTORY ${TARVEX_SHARE} DESTINATION share)
