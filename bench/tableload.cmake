# Benchmark of table loading: tall and wide tables of one million cells (tableload_bench.cpp).
if(TARGET brixview_core)
  find_package(benchmark REQUIRED)
  add_executable(tableload_bench ${CMAKE_CURRENT_SOURCE_DIR}/tableload_bench.cpp)
  target_link_libraries(tableload_bench PRIVATE brixview_core benchmark::benchmark)
endif()
