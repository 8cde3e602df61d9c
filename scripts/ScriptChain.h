#pragma once

#include <functional>
#include <string>

#include "model/Script.h"

// The one way the map reaches the script tables. By default it asks the outermost table, which
// passes on to the inner ones; tests put a fixture table in its place.
//
// Asking for a script has two purposes. Looking (headers, condition tests, buttons, a finished
// step's flags, the roll-back) must leave the game as it was, since the same step is fetched again
// to run it: while a look is open the calls by which a template plays a sound or writes a key do
// nothing. Random draws go on in either case, so the order of draws does not depend on how often
// a step was looked at.
class ScriptChain {
 public:
  using Table = std::function<Script(int step, int id)>;

  // A fetch that changes nothing: its templates play no sound and write no key.
  static Script look(int step, int id);
  // The fetch of the step that is about to run; its templates' side effects happen.
  static Script fetchToRun(int step, int id);

  // True while a look is being answered.
  static bool isLooking();

  // Puts a table in place of the outermost one until the returned guard goes.
  class Replacement {
   public:
    explicit Replacement(Table table);
    ~Replacement();
    Replacement(const Replacement&) = delete;
    Replacement& operator=(const Replacement&) = delete;

   private:
    Table previous_;
  };
};

// What a template may do besides building its script. Each call does nothing while a look is open.
class ScriptSideEffects {
 public:
  using SoundPlayer = std::function<void(int effect)>;

  static void playSound(int effect);
  static void setString(const std::string& store, const std::string& key, const std::string& value);
  static void setInt(const std::string& store, const std::string& key, int value);

  // The scene that plays the effects installs its player while it runs; none plays nothing.
  static void setSoundPlayer(SoundPlayer player);
};
