# The render readers' fuzz targets (included from fuzz/CMakeLists.txt).
gravelight_fuzz_target(bitmap_font BitmapFontFuzz.cpp fuzz_engine_readers)
target_sources(fuzz_bitmap_font PRIVATE ${PROJECT_SOURCE_DIR}/engine/render/BitmapFont.cpp)
gravelight_fuzz_target(sprite_sheet SpriteSheetFuzz.cpp fuzz_engine_readers)
target_sources(fuzz_sprite_sheet PRIVATE ${PROJECT_SOURCE_DIR}/engine/render/SpriteSheet.cpp)
