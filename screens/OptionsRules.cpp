/*
 * Holds the rules of the options without any display: reading them from the default store,
 * changing them by a control's name and writing back what changed. The OptionsChange returned by a
 * control tells the caller which setting to store and redraw; None means there is nothing to do.
 */
#include "screens/OptionsRules.h"

#include "common/SharedKeys.h"
#include "engine/store/Store.h"

namespace {

// One press of a control: the setting it moves, named by a member pointer so that one loop serves
// them all, and by how much.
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

// The stored key of each setting, in the default store.
struct StoredSetting {
  const char* key;
  int OptionsSettings::*value;
  OptionsChange change;
};

constexpr StoredSetting kStored[] = {
    {shared_keys::kYinXiao, &OptionsSettings::yinXiao, OptionsChange::YinXiao},
    {shared_keys::kYinYue, &OptionsSettings::yinYue, OptionsChange::YinYue},
    {"LiangDu", &OptionsSettings::liangDu, OptionsChange::LiangDu},
    {"TeXiao", &OptionsSettings::teXiao, OptionsChange::TeXiao},
};

}  // namespace

OptionsSettings storedOptions() {
  const OptionsSettings defaults;
  OptionsSettings settings;
  const engine::NamedStore store = engine::Store::named();
  // A key not yet stored yields the setting's initial value from OptionsSettings.
  for (const StoredSetting& s : kStored) settings.*s.value = store.getInt(s.key, defaults.*s.value);
  return settings;
}

void storeOptions(const OptionsSettings& settings, OptionsChange change) {
  const engine::NamedStore store = engine::Store::named();
  for (const StoredSetting& s : kStored) {
    if (change == s.change || change == OptionsChange::All) store.setInt(s.key, settings.*s.value);
  }
}

OptionsChange applyOptionsControl(OptionsSettings& settings, const std::string& name) {
  for (const Step& step : kSteps) {
    if (name != step.name) continue;
    const int next = settings.*step.value + step.delta;
    // A step past the limit is refused and the value kept: yinXiao 10 with "y_jia" would be 11, so
    // the answer is None.
    if (next < step.low || next > step.high) return OptionsChange::None;
    settings.*step.value = next;
    return step.change;
  }
  if (name == "z_jia" || name == "z_jian") {
    // Both controls do the same, switching between 1 and 2; any value other than 1 becomes 1.
    settings.teXiao = settings.teXiao == 1 ? 2 : 1;
    return OptionsChange::TeXiao;
  }
  if (name == "default") {
    settings = OptionsSettings{};
    return OptionsChange::All;
  }
  return OptionsChange::None;
}

// A higher level gives a lower opacity, and -1 marks a level outside 1 to 3, which callers must
// not use as an opacity.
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
