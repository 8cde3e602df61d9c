# Each folder here with a "flags" file is one replay, run by tests_platform against the built host.
# The names are globbed at configure time, so a new folder reconfigures and its test is found.
if(NOT TARGET tests_platform)
  return()
endif()
file(GLOB replay_flags CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*/flags)
set(replay_names "")
foreach(flags IN LISTS replay_flags)
  get_filename_component(replay_folder ${flags} DIRECTORY)
  get_filename_component(replay_name ${replay_folder} NAME)
  list(APPEND replay_names ${replay_name})
endforeach()
list(SORT replay_names)
list(JOIN replay_names "," replay_list)
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/platform/ReplayTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/ScreenTextTest.cpp PROPERTIES COMPILE_DEFINITIONS
  "GRAVELIGHT_REPLAYS=\"${CMAKE_CURRENT_LIST_DIR}\";GRAVELIGHT_REPLAY_NAMES=\"${replay_list}\"")
# The host's store tests start from the replays' folders.
set_source_files_properties(${CMAKE_CURRENT_SOURCE_DIR}/platform/StoreKillTest.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/platform/HostStoreTest.cpp PROPERTIES COMPILE_DEFINITIONS
  "GRAVELIGHT_REPLAYS=\"${CMAKE_CURRENT_LIST_DIR}\"")
