#pragma once

#include <string>

class OptionsPanel;

// What the options panel needs of the scene that opens it: "ok" hands the panel back for removal,
// and controls of boxes only that scene keeps are passed on to it.
class OptionsOwner {
 public:
  virtual void closeOptions(OptionsPanel& panel) = 0;
  virtual void optionsControl(OptionsPanel& panel, const std::string& name) = 0;

 protected:
  ~OptionsOwner() = default;
};
