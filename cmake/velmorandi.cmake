# A library made of every source file of its folder.
function(velmorandi_library name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LIBS})
  endif()
endfunction()

# One test executable for every tst_*.cpp of the folder, linked to LIBS.
# Widget tests run offscreen; tests named tst_x11_* need a real X server and
# run under xvfb-run.
function(velmorandi_tests)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(source ${tests})
    get_filename_component(name ${source} NAME_WE)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Test)
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${name} PRIVATE
      VELMORANDI_DATA_DIR="${VELMORANDI_DATA_DIR}"
      VELMORANDI_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/data"
      VELMORANDI_TEST_OUTPUT="${CMAKE_BINARY_DIR}/test-output")
    if(name MATCHES "^tst_x11_")
      add_test(NAME ${name} COMMAND xvfb-run -a -s "-screen 0 1920x1080x24" $<TARGET_FILE:${name}>)
      # Real key timing and screenshots: kept apart from the rest of the suite's load.
      set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
    else()
      add_test(NAME ${name} COMMAND ${name})
      set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
    endif()
    set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  endforeach()
endfunction()
