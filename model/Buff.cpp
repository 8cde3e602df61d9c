/*
 * Sets how a buff runs out, zeroing every counter before filling one, so that no count from an
 * earlier mode lingers.
 */
#include "model/Buff.h"

void Buff::setConsumptionMode(BuffConsumptionMode mode, int count) {
  consumptionMode = mode;
  frameCount = 0;
  actionCount = 0;
  amountCount = 0;
  switch (mode) {
    case BuffConsumptionMode::Frames:
      frameCount = count;
      break;
    case BuffConsumptionMode::Actions:
      actionCount = count;
      break;
    case BuffConsumptionMode::Amount:
      amountCount = count;
      break;
    default:
      break;
  }
}
