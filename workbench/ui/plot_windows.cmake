# brixview_plot_ui: the drawing of a plot (QtGui only: screen, bitmap, SVG, PDF, printer), the
# child windows' base, the plot window, the text output window and the wait of the Run command.
add_library(brixview_plot_ui STATIC
  ${CMAKE_CURRENT_LIST_DIR}/child_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_paint.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_render.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_window.cpp
  ${CMAKE_CURRENT_LIST_DIR}/run_progress.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_window.cpp
)
set_target_properties(brixview_plot_ui PROPERTIES AUTOMOC ON)
target_link_libraries(brixview_plot_ui
  PUBLIC brixview_core Qt6::Gui Qt6::Widgets Qt6::PrintSupport
  PRIVATE Qt6::Svg)
