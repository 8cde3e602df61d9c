/*
 * Finds an episode's table by number in a static list built on first use.
 */
#include "home/story/StoryEpisodes.h"

#include <functional>
#include <vector>

#include "home/story/StoryRunner.h"

const StoryEpisode* storyEpisode(int number) {
  // One line per episode.
  static const std::vector<std::reference_wrapper<const StoryEpisode>> episodes = {
      episodeOpening(), episode2(),  episode3(),  episode5(),  episode6(),  episode7(),  episode8(),  episode9(),
      episode10(),      episode11(), episode12(), episode13(), episode14(), episode15(), episode16(), episode17(),
  };
  for (const StoryEpisode& episode : episodes) {
    // The number stored in the table decides, not its place in the list.
    if (episode.number == number) return &episode;
  }
  // StoryRunner's start and tick both test for this null.
  return nullptr;
}
