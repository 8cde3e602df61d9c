# The JNI calls need a JDK's headers, so they build as a library of their own: the game and the
# engine build without a JDK, and only what runs on a Java VM links this.
get_target_property(engine_sources engine SOURCES)
list(FILTER engine_sources EXCLUDE REGEX "/engine/java/jni/")
set_target_properties(engine PROPERTIES SOURCES "${engine_sources}")

# Debian's JDK folders carry version names that the JNI search does not know: start from javac.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(GRAVELIGHT_JAVAC javac)
  if(GRAVELIGHT_JAVAC)
    file(REAL_PATH ${GRAVELIGHT_JAVAC} javac_path)
    cmake_path(GET javac_path PARENT_PATH java_bin)
    cmake_path(GET java_bin PARENT_PATH JAVA_HOME)
  endif()
endif()
find_package(JNI COMPONENTS JVM)
if(JNI_FOUND)
  gravelight_library(engine_jni engine/java/jni)
  target_include_directories(engine_jni SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
  gravelight_link(engine_jni engine)
else()
  message(STATUS "No JDK found: the JNI calls and their test are left out")
endif()
