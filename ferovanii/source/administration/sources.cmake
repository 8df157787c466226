# The administration dialogs and the configuration wizard.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/config_wizard.h ${CMAKE_CURRENT_LIST_DIR}/config_wizard.cpp
  ${CMAKE_CURRENT_LIST_DIR}/audit_viewer_dialog.h ${CMAKE_CURRENT_LIST_DIR}/audit_viewer_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/select_user_dialog.h ${CMAKE_CURRENT_LIST_DIR}/select_user_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/manage_users_dialog.h ${CMAKE_CURRENT_LIST_DIR}/manage_users_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/password_dialog.h ${CMAKE_CURRENT_LIST_DIR}/password_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/practice_details_dialog.h ${CMAKE_CURRENT_LIST_DIR}/practice_details_dialog.cpp
)
