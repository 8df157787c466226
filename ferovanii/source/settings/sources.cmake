# The program's settings written to disk and checked, for every area.
target_sources(ferovanii_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/settings_writer.h ${CMAKE_CURRENT_LIST_DIR}/settings_writer.cpp
)
