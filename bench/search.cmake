# Better maps and large tables through the whole pipeline (see search_bench.cpp).
add_executable(search_bench ${CMAKE_CURRENT_SOURCE_DIR}/search_bench.cpp)
target_compile_definitions(search_bench PRIVATE BRIX_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}"
                                                BRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
add_dependencies(search_bench trel fendex korva)
