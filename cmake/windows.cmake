# Windows build (MinGW-w64): the product, the Windows-built tests of the Win32 glue, the end-to-end
# tests and the driver program they use. Every test program runs under Wine through scripts/wine-run.sh.
add_compile_definitions(UNICODE _UNICODE WINVER=0x0A00 _WIN32_WINNT=0x0A00 NOMINMAX)
add_link_options(-static -static-libgcc -static-libstdc++)
set(WIN_LIBS user32 gdi32 gdiplus dwmapi crypt32 comctl32 shlwapi shell32 ole32 oleaut32 oleacc
             uuid advapi32 version imm32 uxtheme runtimeobject)

add_library(tarnwell_core STATIC ${CORE_SOURCES})
target_include_directories(tarnwell_core PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tarnwell_core PRIVATE ${PROJECT_WARNINGS})

# The QR Code generator library, from Debian's source package (fetched by scripts/setup.sh).
add_library(qrcodegen STATIC ${DEPS_DIR}/qrcodegen/qrcodegen.cpp)
target_include_directories(qrcodegen SYSTEM PUBLIC ${DEPS_DIR}/qrcodegen)

add_library(tarnwell_win STATIC ${WIN_SOURCES})
target_include_directories(tarnwell_win PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tarnwell_win PRIVATE ${PROJECT_WARNINGS})
target_link_libraries(tarnwell_win PUBLIC tarnwell_core qrcodegen ${WIN_LIBS})

include(cmake/resources.cmake)

add_executable(Tarnwell WIN32 ${CMAKE_SOURCE_DIR}/app/main_win.cpp $<TARGET_OBJECTS:tarnwell_resources>)
target_compile_options(Tarnwell PRIVATE ${PROJECT_WARNINGS})
target_link_options(Tarnwell PRIVATE -municode)
target_link_libraries(Tarnwell PRIVATE tarnwell_win)

# ---- tests ------------------------------------------------------------------------------------
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
enable_testing()

# Small driver program: plays "another program" for the tests (writes the clipboard, owns windows).
file(GLOB DRIVER_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/driver/*.cpp)
add_executable(tarnwell_driver ${DRIVER_SOURCES})
target_compile_options(tarnwell_driver PRIVATE ${PROJECT_WARNINGS})
target_include_directories(tarnwell_driver PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_options(tarnwell_driver PRIVATE -municode)
target_link_libraries(tarnwell_driver PRIVATE ${WIN_LIBS})
target_include_directories(tarnwell_driver PRIVATE ${CMAKE_SOURCE_DIR}/tests)

set(TEST_ENV "TARNWELL_EXE=$<TARGET_FILE:Tarnwell>;TARNWELL_DRIVER=$<TARGET_FILE:tarnwell_driver>")

# Windows-built tests of the Win32 glue against the real registry, clipboard and DPAPI.
file(GLOB WIN_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win/*.cpp)
# The page and program icons, so the tests draw them where the program does (no manifest: the tests
# keep the process defaults they were written against).
configure_file(${CMAKE_SOURCE_DIR}/tests/win/test_icons.rc.in ${CMAKE_BINARY_DIR}/test_icons.rc @ONLY)
set_source_files_properties(${CMAKE_BINARY_DIR}/test_icons.rc PROPERTIES OBJECT_DEPENDS "${ICON_FILES}")
add_library(tarnwell_test_icons OBJECT ${CMAKE_BINARY_DIR}/test_icons.rc)
add_dependencies(tarnwell_test_icons tarnwell_icons)
add_executable(win_tests ${WIN_TEST_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/wine_paths_win.cpp
               $<TARGET_OBJECTS:tarnwell_test_icons>)
target_compile_options(win_tests PRIVATE ${PROJECT_WARNINGS})
target_include_directories(win_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(win_tests PRIVATE tarnwell_win GTest::gtest_main)
add_dependencies(win_tests tarnwell_driver)
add_test(NAME win_tests COMMAND win_tests)
set_tests_properties(win_tests PROPERTIES ENVIRONMENT "${TEST_ENV}" TIMEOUT 600)

# End-to-end tests: start the real Tarnwell.exe and drive it from outside, as a user would.
file(GLOB E2E_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.cpp)
add_executable(e2e_tests ${E2E_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/wine_paths_win.cpp)
target_compile_options(e2e_tests PRIVATE ${PROJECT_WARNINGS})
target_include_directories(e2e_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
# The portable core gives the tests the palette and layout figures the looks are checked against.
target_link_libraries(e2e_tests PRIVATE tarnwell_core GTest::gtest_main ${WIN_LIBS})
add_dependencies(e2e_tests Tarnwell tarnwell_driver)

include(tests/e2e/discover.cmake)

# Windows-built benchmarks: programs that time real drawing under Wine and print the result; built
# with everything else, never run as tests.
file(GLOB BENCH_WIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench_win/*_bench_win.cpp)
foreach(src ${BENCH_WIN_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "_win$" "" name ${name})
  add_executable(${name} ${src} $<TARGET_OBJECTS:tarnwell_resources>)  # the page icons and the manifest, as the product has
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
  target_link_options(${name} PRIVATE -municode)
  target_link_libraries(${name} PRIVATE tarnwell_win)
endforeach()

# Benchmarks that watch the real program from outside, as the end-to-end tests do; built with
# everything else, never run as tests.
set(E2E_SUPPORT_SOURCES ${E2E_SOURCES})
list(FILTER E2E_SUPPORT_SOURCES EXCLUDE REGEX "_test\\.cpp$")
file(GLOB BENCH_E2E_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/bench_e2e/*_bench_win.cpp)
foreach(src ${BENCH_E2E_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "_win$" "" name ${name})
  add_executable(${name} ${src} ${E2E_SUPPORT_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/wine_paths_win.cpp)
  target_compile_options(${name} PRIVATE ${PROJECT_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_options(${name} PRIVATE -municode)
  target_link_libraries(${name} PRIVATE tarnwell_core ${WIN_LIBS} psapi)
  add_dependencies(${name} Tarnwell tarnwell_driver)
endforeach()
