# Drawing a large plot as a repaint does, and the Run command up to the plot (see plot_bench.cpp).
if(TARGET brixview_ui)
  find_package(benchmark REQUIRED)
  add_executable(plot_bench ${CMAKE_CURRENT_SOURCE_DIR}/plot_bench.cpp)
  target_include_directories(plot_bench PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(plot_bench PRIVATE brixview_ui benchmark::benchmark)
  target_compile_definitions(plot_bench PRIVATE BRIX_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  add_dependencies(plot_bench trel korva fendex)
endif()
