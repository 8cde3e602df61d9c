/*
 * Turns the name of a tapped options control into a change of the settings and reports what
 * changed. Volume and brightness steps are rows of a table, so another stepped control needs just
 * a row; the toggle and the reset are handled after it. None means the settings were left as they
 * were. darknessOpacity separately maps a brightness level to an opacity.
 */
#include "map/panels/OptionsRules.h"

namespace {

struct Step {
  const char* name;
  int OptionsSettings::*value;
  int delta;
  int low, high;  // the value after the step stays within these
  OptionsChange change;
};

constexpr Step kSteps[] = {
    {"y_jia", &OptionsSettings::yinXiao, 1, 0, 10, OptionsChange::YinXiao},
    {"y_jian", &OptionsSettings::yinXiao, -1, 0, 10, OptionsChange::YinXiao},
    {"m_jia", &OptionsSettings::yinYue, 1, 0, 10, OptionsChange::YinYue},
    {"m_jian", &OptionsSettings::yinYue, -1, 0, 10, OptionsChange::YinYue},
    {"l_jia", &OptionsSettings::liangDu, 1, 1, 3, OptionsChange::LiangDu},
    {"l_jian", &OptionsSettings::liangDu, -1, 1, 3, OptionsChange::LiangDu},
};

}  // namespace

OptionsChange applyOptionsControl(OptionsSettings& settings, const std::string& name) {
  for (const Step& step : kSteps) {
    if (name != step.name) continue;
    const int next = settings.*step.value + step.delta;
    // A step past a limit is refused, not clamped: y_jia at 10 would give 11, so nothing is
    // stored.
    if (next < step.low || next > step.high) return OptionsChange::None;
    settings.*step.value = next;
    return step.change;
  }
  if (name == "z_jia" || name == "z_jian") {
    settings.teXiao = settings.teXiao == 1 ? 2 : 1;
    return OptionsChange::TeXiao;
  }
  if (name == "default") {
    settings = OptionsSettings{};
    return OptionsChange::All;
  }
  return OptionsChange::None;
}

int darknessOpacity(int liangDu) {
  switch (liangDu) {
    case 1:
      return 255;
    case 2:
      return 180;
    case 3:
      return 100;
    default:
      return -1;
  }
}
