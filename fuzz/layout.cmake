# The layout reader's fuzz target (included from fuzz/CMakeLists.txt).
gravelight_fuzz_target(layout_reader LayoutFuzz.cpp fuzz_engine_readers)
target_sources(fuzz_layout_reader PRIVATE ${PROJECT_SOURCE_DIR}/engine/layout/LayoutParser.cpp
  ${PROJECT_SOURCE_DIR}/engine/layout/LayoutData.cpp ${PROJECT_SOURCE_DIR}/engine/layout/LayoutAttributes.cpp)
