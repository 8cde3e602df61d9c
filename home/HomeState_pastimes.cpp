/*
 * Draws a fortune reading and lets the player change it, keeping the result and its remaining
 * seconds both in divination and in the save. restoreReading loads the two back. GaiMing neither
 * checks nor takes the price that changeFee gives, so that is left to the caller.
 */
#include "common/RandomNumber.h"
#include "common/SharedKeys.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"

int gameRandomDraw(int low, int high) {
  // The casts to unsigned mean both bounds must be 0 or more.
  return static_cast<int>(randomNumberBetween(static_cast<unsigned>(low), static_cast<unsigned>(high)));
}

int changeFee(const std::string& choice) {
  if (choice == "gm1") return 150;
  if (choice == "gm2") return 300;
  if (choice == "gm3") return 500;
  return 0;
}

void HomeState::restoreReading() {
  // Below 0 the reading ran out while the game was closed; the next second ends it.
  divination.suangua_time = save().readingSeconds();
  divination.SuanGua_JieGuo = save().reading();
}

int HomeState::SuanGua(RandomDraw draw) {
  // The fortune-teller's friend, character 31, makes the poor readings rarer.
  const int threshold = RW_DATA[31].obtained == 1 ? 10 : 30;
  const int a = draw(1, 100);
  divination.SuanGua_JieGuo = a > threshold ? draw(1, 14) : draw(1, 6);
  save().setReading(divination.SuanGua_JieGuo);
  divination.suangua_time = kReadingSeconds;
  save().setReadingSeconds(divination.suangua_time);
  return divination.SuanGua_JieGuo;
}

int HomeState::GaiMing(const std::string& choice, RandomDraw draw) {
  const int a = draw(1, 100);
  if (choice == "gm1") {
    divination.SuanGua_JieGuo = a > 50 ? draw(1, 14) : draw(7, 14);
    if (divination.SuanGua_JieGuo == 6) divination.SuanGua_JieGuo = 7;
    divination.suangua_time = kReadingSeconds;
    save().setReadingSeconds(divination.suangua_time);
  } else if (choice == "gm2") {
    // Unlike gm1, this choice and gm3 leave the remaining seconds as they are.
    divination.SuanGua_JieGuo = a > 80 ? 13 : draw(7, 14);
  } else if (choice == "gm3") {
    divination.SuanGua_JieGuo = a > 70 ? 13 : draw(8, 14);
  }
  // Reached for an unknown choice too, which saves the reading unchanged.
  save().setReading(divination.SuanGua_JieGuo);
  return divination.SuanGua_JieGuo;
}
