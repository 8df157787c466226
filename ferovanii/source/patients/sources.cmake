# The patient records screens (listed here so that each area edits only its own list).
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/patient_search_form.h ${CMAKE_CURRENT_LIST_DIR}/patient_search_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/add_patient_form.h ${CMAKE_CURRENT_LIST_DIR}/add_patient_form.cpp
)
