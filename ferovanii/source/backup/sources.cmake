# The backup manager, its schedule and its dialogs.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/backup_schedule.h
  ${CMAKE_CURRENT_LIST_DIR}/backup_manager.h ${CMAKE_CURRENT_LIST_DIR}/backup_manager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/backup_manager_dialog.h ${CMAKE_CURRENT_LIST_DIR}/backup_manager_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/closedown_error_dialog.h ${CMAKE_CURRENT_LIST_DIR}/closedown_error_dialog.cpp
)
