#pragma once

#include "engine/render/Label.h"

// The scale at which a one-line text stays within the widest a line may be: 1 when it fits.
inline float lineFitScale(const engine::Label& label, float widest) {
  const float width = label.getContentSize().width;
  return width > widest ? widest / width : 1.0f;
}
