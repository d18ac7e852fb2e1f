# End-to-end groups by discovery: every gtest suite in tests/e2e/*_test.cpp becomes one CTest entry
# e2e_<Suite> running "<Suite>.*" in its own Wine prefix and virtual screen, so the groups run in
# parallel and a new suite cannot be left out. A suite that needs another screen size says so next
# to its first test:   // e2e-screen: <Suite> <W>x<H>   (default 1366x768)
# and one that needs another system DPI in its prefix:   // e2e-dpi: <Suite> <n>   (default 96)
# e2e_suites_registered then checks the built program lists exactly the suites registered here.
file(GLOB E2E_TEST_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.cpp)
set(E2E_SUITES)
foreach(src ${E2E_TEST_FILES})
  # A new suite in an existing file must register on the next build, not only after a re-run of CMake.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${src})
  file(STRINGS ${src} lines)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[ \t]*(TEST_P|TYPED_TEST|TYPED_TEST_P|INSTANTIATE_TEST_SUITE_P)[ \t]*\\(")
      message(FATAL_ERROR "${src}: ${CMAKE_MATCH_1} names its tests in a way the end-to-end discovery "
                          "does not read; use TEST or TEST_F")
    elseif(line MATCHES "^[ \t]*TEST(_F)?[ \t]*\\([ \t]*([A-Za-z0-9_]+)[ \t]*,")
      list(APPEND E2E_SUITES ${CMAKE_MATCH_2})
    elseif(line MATCHES "^[ \t]*//[ \t]*e2e-screen:[ \t]*([A-Za-z0-9_]+)[ \t]+([0-9]+x[0-9]+)[ \t]*$")
      set(E2E_SCREEN_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    elseif(line MATCHES "^[ \t]*//[ \t]*e2e-dpi:[ \t]*([A-Za-z0-9_]+)[ \t]+([0-9]+)[ \t]*$")
      set(E2E_DPI_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES E2E_SUITES)
list(SORT E2E_SUITES)

foreach(suite IN LISTS E2E_SUITES)
  set(screen 1366x768)
  if(DEFINED E2E_SCREEN_${suite})
    set(screen ${E2E_SCREEN_${suite}})
    unset(E2E_SCREEN_${suite})
  endif()
  set(dpi 96)
  if(DEFINED E2E_DPI_${suite})
    set(dpi ${E2E_DPI_${suite}})
    unset(E2E_DPI_${suite})
  endif()
  add_test(NAME e2e_${suite} COMMAND e2e_tests --gtest_filter=${suite}.*)
  set_tests_properties(e2e_${suite} PROPERTIES
    ENVIRONMENT "${TEST_ENV};TARNWELL_SCREEN=${screen};TARNWELL_DPI=${dpi}" TIMEOUT 600)
endforeach()

# A screen or DPI declared for a suite that does not exist is a typo that would silently use the
# default.
get_cmake_property(_vars VARIABLES)
foreach(var IN LISTS _vars)
  if(var MATCHES "^E2E_SCREEN_(.+)$")
    message(FATAL_ERROR "e2e-screen names suite ${CMAKE_MATCH_1}, which has no test in tests/e2e")
  elseif(var MATCHES "^E2E_DPI_(.+)$")
    message(FATAL_ERROR "e2e-dpi names suite ${CMAKE_MATCH_1}, which has no test in tests/e2e")
  endif()
endforeach()

string(REPLACE ";" "," _suites "${E2E_SUITES}")
add_test(NAME e2e_suites_registered
         COMMAND ${CMAKE_COMMAND} -DEMULATOR=${CMAKE_CROSSCOMPILING_EMULATOR} -DPROGRAM=$<TARGET_FILE:e2e_tests>
                 -DSUITES=${_suites} -P ${CMAKE_SOURCE_DIR}/tests/e2e/check_suites.cmake)
set_tests_properties(e2e_suites_registered PROPERTIES TIMEOUT 300)
