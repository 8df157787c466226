# The report printer and the plot renderer of the printed reports, used by the testing screen
# and the reports dialog.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/result_printer.h ${CMAKE_CURRENT_LIST_DIR}/result_printer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_printer_test_report.cpp
  ${CMAKE_CURRENT_LIST_DIR}/result_printer_timeline.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_file.h ${CMAKE_CURRENT_LIST_DIR}/report_file.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot_renderer.h ${CMAKE_CURRENT_LIST_DIR}/plot_renderer.cpp
)
