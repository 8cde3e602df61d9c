#pragma once

#include <string>

// The four settings of the options panel, mirrors of "YinXiao", "YinYue", "LiangDu", "TeXiao".
struct OptionsSettings {
  int yinXiao = 10;  // sound effects, 0 to 10
  int yinYue = 10;   // music, 0 to 10
  int liangDu = 1;   // brightness level, 1 to 3
  int teXiao = 1;    // extra effects: 1 on, 2 off
};

enum class OptionsChange { None, YinXiao, YinYue, LiangDu, TeXiao, All };

// The settings as stored, each missing one at its default.
OptionsSettings storedOptions();
void storeOptions(const OptionsSettings& settings, OptionsChange change);

// What the control of that name changes in the settings, within their limits.
OptionsChange applyOptionsControl(OptionsSettings& settings, const std::string& name);

// The opacity of the map's darkness at a brightness level; -1 for a level that is none.
int darknessOpacity(int liangDu);
