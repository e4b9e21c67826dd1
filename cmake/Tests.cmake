find_package(GTest REQUIRED)
pkg_check_modules(TestLibraries REQUIRED IMPORTED_TARGET cpp-httplib sqlite3 libcrypto)
include(GoogleTest)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "/tests/fuzz/")
tarsel_program(tarsel-tests ${test_sources})
target_include_directories(tarsel-tests PRIVATE tests)
target_link_libraries(tarsel-tests PRIVATE GTest::gmock GTest::gtest_main PkgConfig::TestLibraries)
target_precompile_headers(tarsel-tests PRIVATE cmake/Precompiled.h <gmock/gmock.h> <gtest/gtest.h>)

# Managers live for the process, so CTest starts one process for each test.
gtest_discover_tests(tarsel-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 NO_PRETTY_VALUES)

# The bot tries thousands of placements in every game.
set_source_files_properties(tests/support/GreedyBot.cpp tests/support/PlainBoard.cpp PROPERTIES
                            COMPILE_OPTIONS "-O2;-fno-sanitize=all" SKIP_PRECOMPILE_HEADERS ON)

add_test(NAME RealWindow.ADragSurvivesQuitting
         COMMAND ${PYTHON} ${PROJECT_SOURCE_DIR}/tests/window/real_window.py $<TARGET_FILE:tarsel>)

tarsel_java_stand_ins(tarsel-tests)
