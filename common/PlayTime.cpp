/*
 * Adults are answered without asking the Java side for the remaining minutes.
 */
#include "common/PlayTime.h"

#include "common/WeiXinShare.h"

PlayTimeTick playTimeTick(bool adult) {
  if (adult) return PlayTimeTick::Stop;
  return WeiXinShare::GetRemainingTimeInMinutes() < 1 ? PlayTimeTick::TimeUp : PlayTimeTick::GoOn;
}
