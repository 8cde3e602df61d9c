#pragma once

// The minors' play-time limit, ticked once a minute by the scene in front.
enum class PlayTimeTick {
  Stop,    // an adult: the timer is not needed
  TimeUp,  // no play minutes left: stop the timer and go to the title
  GoOn,
};

// `adult` is the stored "cm_adult" flag; the remaining minutes come from the Java side.
PlayTimeTick playTimeTick(bool adult);
