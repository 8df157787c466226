# The reports dialog and its timeline reports.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/reports_dialog.h ${CMAKE_CURRENT_LIST_DIR}/reports_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_model.h ${CMAKE_CURRENT_LIST_DIR}/report_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_table.h ${CMAKE_CURRENT_LIST_DIR}/report_table.cpp
  ${CMAKE_CURRENT_LIST_DIR}/timeline_table_model.h ${CMAKE_CURRENT_LIST_DIR}/timeline_table_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/report_text.h ${CMAKE_CURRENT_LIST_DIR}/report_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/user_report_model.h ${CMAKE_CURRENT_LIST_DIR}/user_report_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/patient_choice_model.h ${CMAKE_CURRENT_LIST_DIR}/patient_choice_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/operator_report_form.h ${CMAKE_CURRENT_LIST_DIR}/operator_report_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/patient_report_form.h ${CMAKE_CURRENT_LIST_DIR}/patient_report_form.cpp
)
