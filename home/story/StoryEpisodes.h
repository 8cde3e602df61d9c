/*
 * Declares one accessor per episode table; storyEpisode keeps the returned references in a static
 * list, so each must name an object that lives as long as the program, never a local.
 */
#pragma once

#include "home/story/StoryRow.h"

// The home story's episodes, each a table of its own (Episode_<name>.cpp).
const StoryEpisode& episodeOpening();
const StoryEpisode& episode2();
const StoryEpisode& episode3();
const StoryEpisode& episode5();
const StoryEpisode& episode6();
const StoryEpisode& episode7();
const StoryEpisode& episode8();
const StoryEpisode& episode9();
const StoryEpisode& episode10();
const StoryEpisode& episode11();
const StoryEpisode& episode12();
const StoryEpisode& episode13();
const StoryEpisode& episode14();
const StoryEpisode& episode15();
const StoryEpisode& episode16();
const StoryEpisode& episode17();
