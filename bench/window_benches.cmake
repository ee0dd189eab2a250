# The benchmarks of the windows, each a file of benchmarks with the one main() that starts an
# application: drawing a large plot and Run up to the plot (plot_bench.cpp), exploring a
# 5,000-point plot (explore_bench.cpp), and the fit of a 2,000-point map with its diagram
# (fit_bench.cpp).
if(TARGET brixview_ui)
  find_package(benchmark REQUIRED)
  foreach(name plot_bench explore_bench fit_bench)
    add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp
                   ${CMAKE_CURRENT_SOURCE_DIR}/window_bench_main.cpp)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PRIVATE brixview_ui benchmark::benchmark)
  endforeach()
  target_compile_definitions(plot_bench PRIVATE BRIX_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  add_dependencies(plot_bench trel korva fendex)
endif()
