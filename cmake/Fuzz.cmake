# One libFuzzer program for each tests/fuzz/<Name>Fuzzer.cpp; see tests/fuzz/README.md.

target_compile_options(platform PUBLIC -fsanitize=fuzzer-no-link)
target_link_options(platform PUBLIC -fsanitize=fuzzer-no-link)

file(GLOB fuzzers CONFIGURE_DEPENDS tests/fuzz/*Fuzzer.cpp)
add_custom_target(fuzzers)
foreach(source ${fuzzers})
  cmake_path(GET source STEM name)
  tarsel_program(${name} ${source} tests/fuzz/JsonMutator.cpp tests/support/Driver.cpp)
  target_include_directories(${name} PRIVATE tests)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_dependencies(fuzzers ${name})
endforeach()
