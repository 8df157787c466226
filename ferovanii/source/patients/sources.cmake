# The patient records screens (listed here so that each area edits only its own list).
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/patient_search_form.h ${CMAKE_CURRENT_LIST_DIR}/patient_search_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/add_patient_form.h ${CMAKE_CURRENT_LIST_DIR}/add_patient_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/patients_search_resources.h ${CMAKE_CURRENT_LIST_DIR}/patients_search_resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/notes_form.h ${CMAKE_CURRENT_LIST_DIR}/notes_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/dosage_list_model.h ${CMAKE_CURRENT_LIST_DIR}/dosage_list_model.cpp
  ${CMAKE_CURRENT_LIST_DIR}/add_supplement_dialog.h ${CMAKE_CURRENT_LIST_DIR}/add_supplement_dialog.cpp
  ${CMAKE_CURRENT_LIST_DIR}/supplements_form.h ${CMAKE_CURRENT_LIST_DIR}/supplements_form.cpp
)
