# Start-up, opening a 249 x 249 table, scrolling and editing in the workbench's windows (see
# workbench_ui_bench.cpp).
if(TARGET brixview)
  add_executable(workbench_ui_bench ${CMAKE_CURRENT_SOURCE_DIR}/workbench_ui_bench.cpp)
  target_link_libraries(workbench_ui_bench PRIVATE brixview_ui)
  target_compile_definitions(workbench_ui_bench PRIVATE BRIX_BIN_DIR="${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  add_dependencies(workbench_ui_bench brixview trel korva fendex)
endif()
