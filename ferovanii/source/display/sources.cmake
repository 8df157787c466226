# Display helpers shared by every area of screens (dates, times, numbers, elided texts).
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/display_helpers.h ${CMAKE_CURRENT_LIST_DIR}/display_helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_elider.h ${CMAKE_CURRENT_LIST_DIR}/text_elider.cpp
)
