# Source sets by naming rule, so adding a file needs no edit here:
#   portable core: every .cpp in the subsystem folders whose name does not end in _win.cpp
#                  (no Windows header; builds on the host too)
#   Win32 glue:    every *_win.cpp in the subsystem folders except the entry point app/main_win.cpp
set(TARNWELL_DIRS base app ui history smartpaste tools settings)
set(CORE_SOURCES)
set(WIN_SOURCES)
foreach(dir ${TARNWELL_DIRS})
  file(GLOB _all CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  foreach(f ${_all})
    if(f MATCHES "_win\\.cpp$")
      list(APPEND WIN_SOURCES ${f})
    else()
      list(APPEND CORE_SOURCES ${f})
    endif()
  endforeach()
endforeach()
list(REMOVE_ITEM WIN_SOURCES ${CMAKE_SOURCE_DIR}/app/main_win.cpp)
