# AddressSanitizer and UndefinedBehaviorSanitizer for the whole build: every
# fault stops the program at once, so a test with a fault fails. With clang
# the code is also instrumented for libFuzzer and the fuzz targets are built.
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                    -fno-omit-frame-pointer -g)
add_link_options(-fsanitize=address,undefined)
if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  add_compile_options(-fsanitize=fuzzer-no-link)
  set(VELMORANDI_FUZZ ON)
endif()
