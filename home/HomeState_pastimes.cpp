#include "common/RandomNumber.h"
#include "common/SharedKeys.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"

int gameRandomDraw(int low, int high) {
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
  suangua_time = save().readingSeconds();
  SuanGua_JieGuo = save().reading();
}

int HomeState::SuanGua(RandomDraw draw) {
  // The fortune-teller's friend, character 31, makes the poor readings rarer.
  const int threshold = RW_DATA[31].obtained == 1 ? 10 : 30;
  const int a = draw(1, 100);
  SuanGua_JieGuo = a > threshold ? draw(1, 14) : draw(1, 6);
  save().setReading(SuanGua_JieGuo);
  suangua_time = kReadingSeconds;
  save().setReadingSeconds(suangua_time);
  return SuanGua_JieGuo;
}

int HomeState::GaiMing(const std::string& choice, RandomDraw draw) {
  const int a = draw(1, 100);
  if (choice == "gm1") {
    SuanGua_JieGuo = a > 50 ? draw(1, 14) : draw(7, 14);
    if (SuanGua_JieGuo == 6) SuanGua_JieGuo = 7;
    suangua_time = kReadingSeconds;
    save().setReadingSeconds(suangua_time);
  } else if (choice == "gm2") {
    SuanGua_JieGuo = a > 80 ? 13 : draw(7, 14);
  } else if (choice == "gm3") {
    SuanGua_JieGuo = a > 70 ? 13 : draw(8, 14);
  }
  save().setReading(SuanGua_JieGuo);
  return SuanGua_JieGuo;
}
