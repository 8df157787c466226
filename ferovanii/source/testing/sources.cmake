# The testing screen.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/testing_form.h ${CMAKE_CURRENT_LIST_DIR}/testing_form.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing_form_workflow.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing_form_states.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing_form_panels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/testing_notes.h ${CMAKE_CURRENT_LIST_DIR}/testing_notes.cpp
)
