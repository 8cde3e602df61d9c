# The Android entry points are tested inside the library the app loads: this test links
# libgravelight.so, so the game it watches is the library's own, starts a Java VM on our stand-in
# activity and lets that class load the library with System.load. Without a JDK it only skips.
set(android_test_sources ${CMAKE_CURRENT_LIST_DIR}/AndroidEntryTest.cpp)
if(TARGET tests_platform)
  get_target_property(platform_test_sources tests_platform SOURCES)
  list(REMOVE_ITEM platform_test_sources ${android_test_sources})
  set_target_properties(tests_platform PROPERTIES SOURCES "${platform_test_sources}")
endif()

if(TARGET gravelight_android)
  find_package(Java COMPONENTS Development)
endif()
add_executable(tests_android ${android_test_sources})
if(TARGET gravelight_android AND Java_JAVAC_EXECUTABLE)
  file(GLOB_RECURSE android_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/android/*.java)
  set(android_fixture_classes ${CMAKE_CURRENT_BINARY_DIR}/android-classes)
  add_custom_command(OUTPUT ${android_fixture_classes}/stamp
    COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -encoding UTF-8 -d ${android_fixture_classes} ${android_fixture_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${android_fixture_classes}/stamp
    DEPENDS ${android_fixture_sources}
    COMMENT "Compiling the stand-in activity")
  add_custom_target(android_fixture_classes DEPENDS ${android_fixture_classes}/stamp)
  add_dependencies(tests_android android_fixture_classes)
  # The library first: what it holds is taken from it, and the static engine fills in only the
  # headless back end.
  target_link_libraries(tests_android PRIVATE gravelight_android engine_headless GTest::gtest_main gravelight_test_paths
                                              ${CMAKE_DL_LIBS})
  target_include_directories(tests_android SYSTEM PRIVATE $<TARGET_PROPERTY:engine_jni,INTERFACE_INCLUDE_DIRECTORIES>)
  target_compile_definitions(tests_android PRIVATE
    GRAVELIGHT_JVM_LIBRARY="${JAVA_JVM_LIBRARY}"
    GRAVELIGHT_ANDROID_CLASSES="${android_fixture_classes}"
    GRAVELIGHT_ANDROID_LIBRARY="$<TARGET_FILE:gravelight_android>")
else()
  target_link_libraries(tests_android PRIVATE GTest::gtest_main gravelight_settings)
endif()
gtest_discover_tests(tests_android DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
add_dependencies(tests tests_android)
