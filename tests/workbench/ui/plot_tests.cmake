# The drawing of plots, the plot and text output windows, and the full batch with the real
# pipeline.
find_package(Qt6 REQUIRED COMPONENTS Test Svg)
add_library(plot_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/plot_test_support.cpp)
target_link_libraries(plot_test_support PUBLIC workbench_test_support brixview_plot_ui)

foreach(unit plot_render plot_window text_window run_progress plot_end_to_end)
  brix_test(workbench_${unit}_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/${unit}_test.cpp ${CMAKE_CURRENT_LIST_DIR}/offscreen_main.cpp
    LIBS plot_test_support Qt6::Test Qt6::Svg
    OWN_MAIN)
endforeach()
add_dependencies(workbench_plot_end_to_end_test brixview korva trel fendex)
