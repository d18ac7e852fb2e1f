# Host build: the portable core and its unit tests, with AddressSanitizer and UndefinedBehaviorSanitizer.
if(TARNWELL_SANITIZE)
  set(SAN_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${SAN_FLAGS})
  add_link_options(${SAN_FLAGS})
endif()

add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

add_library(tarnwell_core STATIC ${CORE_SOURCES})
target_include_directories(tarnwell_core PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(tarnwell_core PRIVATE ${PROJECT_WARNINGS})

enable_testing()
file(GLOB HOST_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/host/*.cpp)
add_executable(core_tests ${HOST_TEST_SOURCES})
target_compile_options(core_tests PRIVATE ${PROJECT_WARNINGS})
target_link_libraries(core_tests PRIVATE tarnwell_core GTest::gtest_main)
target_include_directories(core_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
add_test(NAME core_tests COMMAND core_tests)
