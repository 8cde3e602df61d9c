#include "home/SpeechBubble.h"

namespace {

constexpr float kScreenWidth = 720;
// Room for the background's rounded ends on either side of the text.
constexpr float kEndsWidth = 40;

}  // namespace

SpeechBubbleLayout speechBubbleLayout(float speakerX, float textWidth) {
  SpeechBubbleLayout layout;
  layout.width = textWidth + kEndsWidth;
  const float half = layout.width / 2;
  if (speakerX + half > kScreenWidth) layout.shift = kScreenWidth - (speakerX + half);
  if (speakerX - half < 0) layout.shift = half - speakerX;
  return layout;
}
