# The yardstick links nothing of the game, so that its launch and its memory are SDL's alone.
add_executable(tarsel-bench-bare bench/bare/BareWindow.cpp)
target_include_directories(tarsel-bench-bare PRIVATE ${PROJECT_SOURCE_DIR})
pkg_check_modules(BareSdl REQUIRED IMPORTED_TARGET sdl2)
target_link_libraries(tarsel-bench-bare PRIVATE PkgConfig::BareSdl)

file(GLOB bench_sources CONFIGURE_DEPENDS bench/*.cpp)
tarsel_program(tarsel-bench ${bench_sources} tests/support/Driver.cpp tests/support/GreedyBot.cpp
               tests/support/PlainBoard.cpp tests/support/PuzzleMoves.cpp)
target_include_directories(tarsel-bench PRIVATE tests)
target_precompile_headers(tarsel-bench PRIVATE cmake/Precompiled.h)
add_dependencies(tarsel-bench tarsel-bench-bare)
