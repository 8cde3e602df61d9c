# Project-wide compile settings, and helpers that keep every folder's target alike.

add_library(gravelight_settings INTERFACE)
target_include_directories(gravelight_settings INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(gravelight_settings INTERFACE -Wall -Wextra -Werror)
# GCC 12's optimiser reports overlapping copies inside std::string's own concatenation, where
# there are none; the warning stays on for other compilers and versions.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
   AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(gravelight_settings INTERFACE -Wno-restrict)
endif()
target_compile_definitions(gravelight_settings INTERFACE GRAVELIGHT_VERSION="${PROJECT_VERSION}")

# The checkout's own folder reaches only the files that name it, so that every other file compiles
# alike in any checkout and a compiler cache serves one checkout's objects to another.
function(gravelight_name_source_dir)
  set_property(SOURCE ${ARGN} APPEND PROPERTY COMPILE_DEFINITIONS GRAVELIGHT_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
endfunction()
# The tests and benchmarks read the pack's and the fixtures' folders from a generated header, for
# the same reason.
configure_file(${PROJECT_SOURCE_DIR}/tests/support/TestPaths.h.in ${PROJECT_BINARY_DIR}/generated/tests/support/TestPaths.h)
add_library(gravelight_test_paths INTERFACE)
target_include_directories(gravelight_test_paths INTERFACE ${PROJECT_BINARY_DIR}/generated)

# mold links the test executables about ten times faster than the system's linker (tools/env.sh
# installs it); where it is missing, the system's linker links.
find_program(GRAVELIGHT_MOLD mold)
if(GRAVELIGHT_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

if(GRAVELIGHT_SANITIZE)
  # Line tables are all a sanitizer's report needs to name files and lines; fuller debug info only
  # makes the build slower.
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -g1)
  add_link_options(-fsanitize=address,undefined)
endif()

# gravelight_library(<target> <folders...>): a static library of every .cpp under the folders
# (given relative to the repository root).
# An empty folder gives an interface target, so the game's folders can fill in one at a time.
function(gravelight_library target)
  set(sources)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    add_library(${target} STATIC ${sources})
    target_link_libraries(${target} PUBLIC gravelight_settings)
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE gravelight_settings)
  endif()
endfunction()

# gravelight_link(<target> <libs...>): links whether the target came out static or interface.
function(gravelight_link target)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${target} INTERFACE ${ARGN})
  else()
    target_link_libraries(${target} PUBLIC ${ARGN})
  endif()
endfunction()
