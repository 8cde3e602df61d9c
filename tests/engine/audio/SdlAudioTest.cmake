# The SDL_mixer device is tested on SDL's dummy audio driver wherever the SDL back end builds.
if(TARGET engine_sdl AND TARGET tests_engine)
  get_target_property(engine_sdl_kind engine_sdl TYPE)
  if(NOT engine_sdl_kind STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(tests_engine PRIVATE engine_sdl)
    target_compile_definitions(tests_engine PRIVATE GRAVELIGHT_SDL_AUDIO)
  endif()
endif()
