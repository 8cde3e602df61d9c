# The JNI calls are tested on a real Java VM: the build compiles our fixture class, and the test
# loads libjvm itself and starts the VM. Without a JDK the test skips itself with a message.
if(TARGET engine_jni AND TARGET tests_engine)
  find_package(Java COMPONENTS Development)
endif()
if(TARGET engine_jni AND TARGET tests_engine AND Java_JAVAC_EXECUTABLE)
  file(GLOB_RECURSE java_fixture_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fixtures/java/*.java)
  set(java_fixture_classes ${CMAKE_CURRENT_BINARY_DIR}/java-classes)
  # An old class file level, so that the classes load on whichever JDK's VM was found.
  add_custom_command(OUTPUT ${java_fixture_classes}/stamp
    COMMAND ${Java_JAVAC_EXECUTABLE} --release 11 -encoding UTF-8 -d ${java_fixture_classes} ${java_fixture_sources}
    COMMAND ${CMAKE_COMMAND} -E touch ${java_fixture_classes}/stamp
    DEPENDS ${java_fixture_sources}
    COMMENT "Compiling the Java fixture classes")
  add_custom_target(java_fixture_classes DEPENDS ${java_fixture_classes}/stamp)
  add_dependencies(tests_engine java_fixture_classes)
  target_link_libraries(tests_engine PRIVATE engine_jni ${CMAKE_DL_LIBS})
  target_compile_definitions(tests_engine PRIVATE
    GRAVELIGHT_JVM_LIBRARY="${JAVA_JVM_LIBRARY}"
    GRAVELIGHT_JAVA_CLASSES="${java_fixture_classes}")
endif()
