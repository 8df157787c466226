# Display helpers shared by every area of screens (dates, times, numbers, elided texts,
# windows kept on the screen, file dialogs sized for the program's files).
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/display_helpers.h ${CMAKE_CURRENT_LIST_DIR}/display_helpers.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_elider.h ${CMAKE_CURRENT_LIST_DIR}/text_elider.cpp
  ${CMAKE_CURRENT_LIST_DIR}/screen_fit.h ${CMAKE_CURRENT_LIST_DIR}/screen_fit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_dialogs.h ${CMAKE_CURRENT_LIST_DIR}/file_dialogs.cpp
)
