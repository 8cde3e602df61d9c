#pragma once

// Where the speech bubble's background and text go: the text's width plus room for the rounded ends, shifted back
// inside the 720-point width over a speaker near either edge (the left edge wins).
struct SpeechBubbleLayout {
  float width = 0;
  float shift = 0;
};
SpeechBubbleLayout speechBubbleLayout(float speakerX, float textWidth);

// The widest a line of speech runs: a longer one wraps, so that the bubble stays on the screen, and a
// bubble pushed back from the right edge over a speaker at the top keeps clear of the counters and
// the options' gear at the top left, which end at x 247.
inline constexpr float kWidestSpeechLine = 420;

// The speech mode in which a merchant speaks: its figure plays its talking range meanwhile.
inline constexpr int kMerchantSpeech = 2;
