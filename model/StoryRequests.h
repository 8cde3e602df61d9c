#pragma once

// The map asks the home for a story episode through "JuQing_ID". A second request made before the
// home has played the first would write over it and lose an episode for good, so it waits in
// "JuQing_wait" (numbers framed by commas, in the order asked) and the home takes it up once the
// episode before it has been played.
namespace story_requests {

// True for the ids the home starts an episode from when it reads them.
bool startsAnEpisode(int id);

// Writes the request into "JuQing_ID", or queues it when an earlier one is still unplayed there.
void requestEpisode(int id);

// When no episode is pending, moves the first waiting request into "JuQing_ID" and returns the
// id the home should read; otherwise returns `pending` as it is.
int takeWaitingEpisode(int pending);

}  // namespace story_requests
