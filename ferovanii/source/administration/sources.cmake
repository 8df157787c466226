# The administration dialogs and the configuration wizard.
set(_fv_admin ${CMAKE_CURRENT_LIST_DIR})
target_sources(ferovanii_app PRIVATE
  ${_fv_admin}/login_details_form.h ${_fv_admin}/login_details_form.cpp
  ${_fv_admin}/password_dialog.h ${_fv_admin}/password_dialog.cpp
  ${_fv_admin}/login_page.h ${_fv_admin}/login_page.cpp
  ${_fv_admin}/language_page.h ${_fv_admin}/language_page.cpp
  ${_fv_admin}/config_wizard.h ${_fv_admin}/config_wizard.cpp
  ${_fv_admin}/audit_list_model.h ${_fv_admin}/audit_list_model.cpp
  ${_fv_admin}/audit_sort_proxy.h ${_fv_admin}/audit_sort_proxy.cpp
  ${_fv_admin}/audit_viewer_dialog.h ${_fv_admin}/audit_viewer_dialog.cpp
  ${_fv_admin}/user_list_model.h ${_fv_admin}/user_list_model.cpp
  ${_fv_admin}/add_user_dialog.h ${_fv_admin}/add_user_dialog.cpp
  ${_fv_admin}/manage_users_form.h ${_fv_admin}/manage_users_form.cpp
  ${_fv_admin}/manage_users_page.h ${_fv_admin}/manage_users_page.cpp
  ${_fv_admin}/select_user_dialog.h ${_fv_admin}/select_user_dialog.cpp
  ${_fv_admin}/manage_users_dialog.h ${_fv_admin}/manage_users_dialog.cpp
  ${_fv_admin}/practice_details_form.h ${_fv_admin}/practice_details_form.cpp
  ${_fv_admin}/practice_details_page.h ${_fv_admin}/practice_details_page.cpp
  ${_fv_admin}/practice_details_dialog.h ${_fv_admin}/practice_details_dialog.cpp
)
