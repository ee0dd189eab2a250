# The drawing of plots, the plot and text output windows, the main window's Run and plot
# commands, and the full batch with the real pipeline.
find_package(Qt6 REQUIRED COMPONENTS Test Svg)

foreach(unit plot_render plot_window text_window run_progress main_window_plots plot_end_to_end)
  brix_test(workbench_${unit}_test
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/${unit}_test.cpp
    LIBS workbench_ui_test_support Qt6::Svg
    OWN_MAIN)
endforeach()
add_dependencies(workbench_main_window_plots_test korva trel fendex)
add_dependencies(workbench_plot_end_to_end_test brixview korva trel fendex)
