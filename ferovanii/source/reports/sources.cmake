# The reports dialog and its timeline reports.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reports_dialog.h ${CMAKE_CURRENT_LIST_DIR}/reports_dialog.cpp
)
