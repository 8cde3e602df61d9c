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

# ctest starts the costliest tests first. Without the times of an earlier run (a fresh build folder
# has none) it takes each replay's cost from its frame count, about a millisecond a frame headless,
# so that the long runs do not start last and hold up the end; after a run, the measured times
# take over. The window runs are paced to the wall clock, 33 ms a frame, the longest of all.
set(replay_costs ${CMAKE_CURRENT_BINARY_DIR}/replay_costs.cmake)
set(replay_cost_lines "")
foreach(flags IN LISTS replay_flags)
  get_filename_component(replay_folder ${flags} DIRECTORY)
  get_filename_component(replay_name ${replay_folder} NAME)
  file(STRINGS ${flags} flag_lines)
  list(TRANSFORM flag_lines REPLACE "#.*" "")
  string(REGEX MATCH "--frames[ \t]+([0-9]+)" found "${flag_lines}")
  if(NOT found)
    continue()
  endif()
  set(frames_${replay_name} ${CMAKE_MATCH_1})
  string(APPEND replay_cost_lines "set_tests_properties(\"Recorded/ReplayTest.EndsWithTheReferenceStores/${replay_name}\" "
    "\"Recorded/ScreenTextTest.TextsStayOnTheScreenApartAndWhole/${replay_name}\" PROPERTIES COST ${CMAKE_MATCH_1})\n")
endforeach()
foreach(window_test IN ITEMS PlaysABattleAsHeadlessAndIsHeard:map1_battle_effects
                             WithTheMusicOffOnlyTheEffectsAreHeard:map1_battle_music_off)
  string(REPLACE ":" ";" window_test ${window_test})
  list(GET window_test 0 test_name)
  list(GET window_test 1 replay_name)
  if(DEFINED frames_${replay_name})
    math(EXPR window_cost "${frames_${replay_name}} * 33")
    string(APPEND replay_cost_lines "set_tests_properties(WindowReplayTest.${test_name} PROPERTIES COST ${window_cost})\n")
  endif()
endforeach()
file(CONFIGURE OUTPUT ${replay_costs} CONTENT "${replay_cost_lines}")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${replay_costs})
