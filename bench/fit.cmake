# The fit of a map of 2,000 observations and its diagram (see fit_bench.cpp).
if(TARGET brixview_ui)
  find_package(benchmark REQUIRED)
  add_executable(fit_bench ${CMAKE_CURRENT_SOURCE_DIR}/fit_bench.cpp)
  target_include_directories(fit_bench PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(fit_bench PRIVATE brixview_ui benchmark::benchmark)
endif()
