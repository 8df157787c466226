# The testing screen and the test report.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/testing_form.h ${CMAKE_CURRENT_LIST_DIR}/testing_form.cpp
)
