# Resources: icons drawn at build time by the project's own generator (a host program), the
# embedded font from Debian's fonts-jetbrains-mono, version information and the manifest.
find_program(HOST_CXX NAMES g++ c++ clang++ REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set(ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(ICONGEN ${CMAKE_BINARY_DIR}/icongen)
set(ICON_FILES ${ICON_DIR}/app.ico)
foreach(id RANGE 600 609)
  list(APPEND ICON_FILES ${ICON_DIR}/page${id}.ico)
endforeach()
add_custom_command(OUTPUT ${ICONGEN}
  COMMAND ${HOST_CXX} -std=c++20 -O2 -Wall -Wextra -Wshadow -Werror
          ${CMAKE_SOURCE_DIR}/resources/icongen.cpp -o ${ICONGEN}
  DEPENDS ${CMAKE_SOURCE_DIR}/resources/icongen.cpp
  COMMENT "Building the icon generator")
add_custom_command(OUTPUT ${ICON_FILES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ICON_DIR}
  COMMAND ${ICONGEN} ${ICON_DIR}
  DEPENDS ${ICONGEN}
  COMMENT "Drawing the program and page icons")
add_custom_target(tarnwell_icons DEPENDS ${ICON_FILES})

set(FONT_FILE /usr/share/fonts/truetype/jetbrains-mono/JetBrainsMono-Regular.ttf)
if(NOT EXISTS ${FONT_FILE})
  message(FATAL_ERROR "JetBrains Mono is missing: run scripts/setup.sh")
endif()
set(MANIFEST_FILE ${CMAKE_SOURCE_DIR}/resources/Tarnwell.manifest)
configure_file(${CMAKE_SOURCE_DIR}/resources/tarnwell.rc.in ${CMAKE_BINARY_DIR}/tarnwell.rc @ONLY)
set(TARNWELL_RC ${CMAKE_BINARY_DIR}/tarnwell.rc)
set_source_files_properties(${TARNWELL_RC} PROPERTIES
  OBJECT_DEPENDS "${ICON_FILES};${MANIFEST_FILE};${FONT_FILE}")
# The resource script is compiled once, in a target of its own that waits for the icons: listing it in
# several executables would give each of them its own copy of the icon rules, and parallel builds would
# then run the generator twice at once.
add_library(tarnwell_resources OBJECT ${TARNWELL_RC})
add_dependencies(tarnwell_resources tarnwell_icons)
