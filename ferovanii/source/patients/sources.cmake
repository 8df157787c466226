# The patient records screens (listed here so that each area edits only its own list).
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/patient_search_form.h ${CMAKE_CURRENT_LIST_DIR}/patient_search_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/add_patient_form.h ${CMAKE_CURRENT_LIST_DIR}/add_patient_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/add_patient_form_clashes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/clashing_patient_entry.h ${CMAKE_CURRENT_LIST_DIR}/clashing_patient_entry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/patient_name_form.h ${CMAKE_CURRENT_LIST_DIR}/patient_name_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/date_of_birth_form.h ${CMAKE_CURRENT_LIST_DIR}/date_of_birth_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/patient_address_form.h ${CMAKE_CURRENT_LIST_DIR}/patient_address_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/medical_details_form.h ${CMAKE_CURRENT_LIST_DIR}/medical_details_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/risk_factors_form.h ${CMAKE_CURRENT_LIST_DIR}/risk_factors_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notes_form.h ${CMAKE_CURRENT_LIST_DIR}/notes_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dosage_list_model.h ${CMAKE_CURRENT_LIST_DIR}/dosage_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/add_supplement_dialog.h ${CMAKE_CURRENT_LIST_DIR}/add_supplement_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/supplements_form.h ${CMAKE_CURRENT_LIST_DIR}/supplements_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/patient_list_model.h ${CMAKE_CURRENT_LIST_DIR}/patient_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/patient_sort_proxy.h ${CMAKE_CURRENT_LIST_DIR}/patient_sort_proxy.cpp
  ${CMAKE_CURRENT_LIST_DIR}/loaded_value.h
)
