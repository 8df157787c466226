# Widgets that several screens and the printed reports share.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reports_plot.h ${CMAKE_CURRENT_LIST_DIR}/reports_plot.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_table_view.h ${CMAKE_CURRENT_LIST_DIR}/report_table_view.cpp
)
