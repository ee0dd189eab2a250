# Exploring a large plot: the point under the mouse among 5,000, and 1,000 rows selected in the
# table reaching a 5,000-point plot (see explore_bench.cpp).
if(TARGET brixview_ui)
  find_package(benchmark REQUIRED)
  add_executable(explore_bench ${CMAKE_CURRENT_SOURCE_DIR}/explore_bench.cpp)
  target_include_directories(explore_bench PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(explore_bench PRIVATE brixview_ui benchmark::benchmark)
endif()
