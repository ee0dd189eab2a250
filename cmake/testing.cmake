# brix_test(name SOURCES file... LIBS lib... [OWN_MAIN] [LABELS label...]): one
# GoogleTest executable whose cases CTest lists one by one. OWN_MAIN: a source
# defines main() (a test program with windows makes its application object
# first). LABELS: CTest labels of every case ("long" for the long tests).
find_package(GTest REQUIRED)
include(GoogleTest)

function(brix_test name)
  cmake_parse_arguments(ARG "OWN_MAIN" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  if(ARG_OWN_MAIN)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest_main GTest::gmock)
  endif()
  target_compile_definitions(${name} PRIVATE
    BRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    BRIX_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  if(ARG_LABELS)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                         PROPERTIES LABELS "${ARG_LABELS}")
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
