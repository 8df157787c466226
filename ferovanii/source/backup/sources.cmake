# The backup manager, its schedule and its dialogs.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backup_environment.h ${CMAKE_CURRENT_LIST_DIR}/backup_environment.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backup_schedule.h ${CMAKE_CURRENT_LIST_DIR}/backup_schedule.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backup_manager.h ${CMAKE_CURRENT_LIST_DIR}/backup_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backup_manager_form.h ${CMAKE_CURRENT_LIST_DIR}/backup_manager_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backup_manager_page.h ${CMAKE_CURRENT_LIST_DIR}/backup_manager_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backup_manager_dialog.h ${CMAKE_CURRENT_LIST_DIR}/backup_manager_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/closedown_error_dialog.h ${CMAKE_CURRENT_LIST_DIR}/closedown_error_dialog.cpp
)
