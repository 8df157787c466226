# Widgets shared by several screens and the printed reports.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/plot_picker.h ${CMAKE_CURRENT_LIST_DIR}/plot_picker.cpp
  ${CMAKE_CURRENT_LIST_DIR}/plot.h ${CMAKE_CURRENT_LIST_DIR}/plot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mp_indicator_widget.h ${CMAKE_CURRENT_LIST_DIR}/mp_indicator_widget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reports_plot.h ${CMAKE_CURRENT_LIST_DIR}/reports_plot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_table_view.h ${CMAKE_CURRENT_LIST_DIR}/report_table_view.cpp
  ${CMAKE_CURRENT_LIST_DIR}/nul_free_validator.h ${CMAKE_CURRENT_LIST_DIR}/nul_free_validator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/stale_edit.h ${CMAKE_CURRENT_LIST_DIR}/stale_edit.cpp
)
target_include_directories(ferovanii_app PUBLIC ${CMAKE_CURRENT_LIST_DIR})
