/*
 * Takes the place of the map scene, so that a run of the interpreter can be checked as a list of
 * strings. Most calls add a line with their main arguments, and some also keep the full data in a
 * field that the test can read. What the interpreter asks back is answered from the rotations,
 * decorationAt and actionTargetsExist fields, which a test fills before the run. Callbacks are
 * kept and not run, with the exception of onHandBack: a test calls afterLastLine itself and fires
 * timers through runTimer.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "map/interpreter/MapPresenter.h"
#include "model/MyEvent.h"

namespace map_test {

// Records what the interpreter asks the scene to show, one line per call, in order. Timers wait
// in `later` until a test runs them.
class RecordingPresenter : public MapPresenter {
 public:
  // The paused flag follows the latest pause, resume or hand-back, so the touch state can be
  // checked without searching the lines.
  void pauseSceneTouch() override {
    paused = true;
    lines.push_back("pause");
  }
  void resumeSceneTouch() override {
    paused = false;
    lines.push_back("resume");
  }
  // The flag and the line are set before onHandBack runs. The callback may start another event,
  // whose lines have to come after "hand back" and whose pause must not be overwritten.
  void handMapBack() override {
    paused = false;
    lines.push_back("hand back");
    if (onHandBack) onHandBack();
  }
  // The duration is not recorded, so two toasts that differ only in time give the same line.
  void showToast(const std::string& words, bool force, float) override {
    lines.push_back("toast " + words + (force ? " forced" : ""));
  }
  // Records the first item's text only; a speech without items leaves "speak " with its trailing
  // blank.
  void teammateSpeak(const MyEvent& speech) override {
    lines.push_back("speak " + (speech.speak.items.empty() ? std::string() : speech.speak.items[0].text));
  }
  // The destination is written as its enum number, so expected lines change if the enum is
  // reordered.
  void changeScene(SceneRouter::Destination destination) override {
    lines.push_back("scene " + std::to_string(static_cast<int>(destination)));
  }
  // Returns the key itself in angle brackets, so a line tells which text was asked for and no
  // dictionary has to be loaded.
  std::string text(const std::string& key) const override { return "<" + key + ">"; }

  void clearEventPanels() override { lines.push_back("clear panels"); }
  void showConditionButtons(const std::vector<ConditionButton>& shown) override {
    buttons = shown;
    lines.push_back("buttons " + std::to_string(shown.size()));
  }
  // Leaves no line, so a test cannot see from the record that it was called.
  void seekFrontScript() override {}
  // The tile's coordinates are cut to whole numbers to form the key. The lookup uses find because
  // operator[] would add an entry, and a tile without a decoration would then answer 0 in place of
  // nullopt.
  std::optional<float> decorationRotation(engine::Vec2 tile) override {
    auto it = rotations.find({static_cast<int>(tile.x), static_cast<int>(tile.y)});
    return it == rotations.end() ? std::nullopt : std::optional<float>(it->second);
  }

  // The plain line means the script goes on; " stay" marks the case where it does not.
  void showPromptToast(const MyEventPrompt& prompt, bool goOn) override {
    lines.push_back("prompt " + prompt.secondText + (goOn ? "" : " stay"));
  }
  void showPromptVeil(const MyEventPrompt& prompt, bool) override { lines.push_back("veil " + prompt.secondText); }
  // The last callback is not called here. A test runs afterLastLine when it wants the speech to
  // count as read to its end, which lets it look at the state in between.
  void showSpeech(const std::vector<SpeechLine>& speech, bool goOn, std::function<void()> last) override {
    lines.push_back(engine::format("speech %zu%s", speech.size(), goOn ? "" : " stay"));
    spoken = speech;
    afterLastLine = std::move(last);
  }
  void showStory(const std::vector<MyEventSpecialTipsItem>& pages) override {
    lines.push_back(engine::format("story %zu", pages.size()));
    noteKeys(pages);
  }
  // Note the direction of the suffix: " alone" is added when the tips do not end the step.
  void showSpecialTips(const std::vector<MyEventSpecialTipsItem>& tips, bool endsStep) override {
    lines.push_back(engine::format("tips %zu%s", tips.size(), endsStep ? "" : " alone"));
    noteKeys(tips);
  }
  void showTipLine(const std::string& words) override { lines.push_back("tip " + words); }
  void showSpecialTipsBG(const std::string& picture, const std::vector<MyEventSpecialTipsItem>& pages) override {
    lines.push_back(engine::format("picture %s %zu", picture.c_str(), pages.size()));
    noteKeys(pages);
  }
  // Appends without clearing, so shownKeys keeps the order of showing over several calls, repeated
  // keys included.
  void noteKeys(const std::vector<MyEventSpecialTipsItem>& pages) {
    for (const MyEventSpecialTipsItem& page : pages) shownKeys.push_back(page.text);
  }
  void showSpecialTipsCSB(const std::string& layout) override { lines.push_back("layout " + layout); }
  void showMsgbox(const std::string& words) override { lines.push_back("message " + words); }
  // The two numbers are the count of answers and then of discussion lines, so two answers without
  // a discussion end in "2 0".
  void showSelectBox(const std::string& question, const std::vector<MyEventSelectBoxItem>& answers,
                     const std::vector<SpeechLine>& discussion) override {
    lines.push_back(engine::format("choice %s %zu %zu", question.c_str(), answers.size(), discussion.size()));
    choices = answers;
  }
  void showBwlPage(const std::vector<std::string>& characters) override {
    lines.push_back(engine::format("memo page %zu", characters.size()));
  }
  // The line does not say how much loot there was; that has to be read from settlementLoot.
  void openSettlement(std::vector<Prop> loot, bool containerMode) override {
    settlementLoot = std::move(loot);
    lines.push_back(containerMode ? "settlement container" : "settlement");
  }
  void removeContainerGlint(engine::Vec2 tile) override {
    lines.push_back(engine::format("glint %d,%d", static_cast<int>(tile.x), static_cast<int>(tile.y)));
  }
  void showGiftPanel(const std::vector<Prop>& gifts, bool goOn) override {
    lines.push_back(engine::format("gifts %zu%s", gifts.size(), goOn ? "" : " stay"));
  }
  void showSpecialItemPanel(const Prop& item, int mode) override {
    lines.push_back(engine::format("special item %d mode %d", item.id, mode));
  }
  void showMapProp() override { lines.push_back("bottom bar"); }
  void TqHz(int number, engine::Vec2) override { lines.push_back("float " + std::to_string(number)); }

  // A negative curseOutbreak means there was none and leaves no line, while 0 is a real value and
  // is recorded.
  void showBuffGiving(People&, const BuffGiving& giving) override {
    if (giving.curseOutbreak >= 0) lines.push_back("curse " + std::to_string(giving.curseOutbreak));
  }
  void updatePeoplesShowState(bool save) override { lines.push_back(save ? "party saved" : "party shown"); }
  void updatePeoplesStateByBuff(bool save) override { lines.push_back(save ? "buffs saved" : "buffs applied"); }

  // The line is written whatever the answer is. Setting actionTargetsExist to false lets a test
  // follow the path where an action finds nothing to act on.
  bool runActions(const std::vector<MyEventAction>& actions) override {
    lines.push_back("actions " + std::to_string(actions.size()));
    return actionTargetsExist;
  }
  // Answers from decorationAt without leaving a line, and ignores the flag passed with the tile.
  std::optional<int> findDecoration(engine::Vec2 tile, bool) override {
    auto it = decorationAt.find({static_cast<int>(tile.x), static_cast<int>(tile.y)});
    return it == decorationAt.end() ? std::nullopt : std::optional<int>(it->second);
  }
  void playDecorationFrames(engine::Vec2 tile, bool, int first, int last, bool loop) override {
    lines.push_back(engine::format("frames %d,%d %d-%d%s", static_cast<int>(tile.x), static_cast<int>(tile.y), first,
                                   last, loop ? " loop" : ""));
  }
  // The angle returned is worked out from the stored rotation, which is not changed. With 90
  // stored and an angle of 45, a turn "by" gives 135 and a turn "to" gives 45, and a second turn
  // by 45 gives 135 again. Without an entry the line is still written, but the answer is nullopt.
  std::optional<float> rotateDecoration(engine::Vec2 tile, bool by, float angle, float, bool endsStep) override {
    lines.push_back(
        engine::format("turn %d,%d%s", static_cast<int>(tile.x), static_cast<int>(tile.y), endsStep ? " last" : ""));
    auto it = rotations.find({static_cast<int>(tile.x), static_cast<int>(tile.y)});
    if (it == rotations.end()) return std::nullopt;
    return by ? it->second + angle : angle;
  }
  void showRoomFrom(engine::Vec2, int room) override { lines.push_back("reveal " + std::to_string(room)); }
  void redrawFogAndLight() override { lines.push_back("fog and light"); }
  void jumpLeadTo(engine::Vec2 tile) override {
    lines.push_back(engine::format("jump %d,%d", static_cast<int>(tile.x), static_cast<int>(tile.y)));
  }
  void stepForward() override { lines.push_back("step forward"); }
  void lensTransfer(const MyEventLensTransfer&) override { lines.push_back("lens"); }
  void openListTransfer(const std::vector<MyEventListTransferItem>& targets) override {
    lines.push_back("minimap " + std::to_string(targets.size()));
  }
  void eventGridGameReduction() override { lines.push_back("grid reset"); }
  void startDarkroom() override { lines.push_back("dark room"); }
  void endDarkroom() override { lines.push_back("light room"); }

  // Returns 0.5 whatever the arguments are, so what follows does not vary with direction or
  // outcome.
  float runSpecialAction(engine::Vec2, int direction, const std::string&, int outcome, int) override {
    lines.push_back(engine::format("open %d outcome %d", direction, outcome));
    return 0.5f;
  }
  void trapHit(size_t slot, int, int) override { lines.push_back("hit " + std::to_string(slot)); }
  void trapDodged(size_t slot, int) override { lines.push_back("dodged " + std::to_string(slot)); }

  void refreshPartySlots() override { lines.push_back("slots"); }
  void shakeScreen() override { lines.push_back("shake"); }
  void putOutLight() override { lines.push_back("no light"); }

  void setLeadVisible(bool visible) override { lines.push_back(visible ? "lead shown" : "lead hidden"); }
  void ratRunsPast() override { lines.push_back("rat"); }
  void stopAllEffects() override { lines.push_back("silence"); }
  void openCooking() override { lines.push_back("cooking"); }
  // The doubled percent sign prints as one: 2 and 50 give "cook 2 at 50%".
  void showCookingCount(int count, int percent) override {
    lines.push_back(engine::format("cook %d at %d%%", count, percent));
  }
  void openMiniGame(EventType kind, int first, int second) override {
    lines.push_back(engine::format("game %d %d %d", static_cast<int>(kind), first, second));
  }

  void monster_animation_2() override { lines.push_back("battle"); }
  void eventDanLu() override { lines.push_back("furnace"); }
  void initNextLevel() override { lines.push_back("next level"); }

  // Kept apart from the lines, so that debug numbers do not disturb a comparison of the recorded
  // order.
  void debugLog(float number) override { logged.push_back(number); }
  void countAchievement(int id, float) override { lines.push_back("achievement " + std::to_string(id)); }
  void writeSnapshotSet(int set) override { lines.push_back("snapshot " + std::to_string(set)); }
  void playSound(int effect) override { lines.push_back("sound " + std::to_string(effect)); }
  // A second timer under the same key replaces the first, though both calls leave a line. %g drops
  // needless zeros, so 2 seconds reads "2" and half a second "0.5".
  void runLater(const std::string& key, float seconds, std::function<void()> callback) override {
    lines.push_back(engine::format("later %s %g", key.c_str(), seconds));
    later[key] = std::move(callback);
  }
  // Leaves no line, and a key without a timer is no error.
  void cancelLater(const std::string& key) override { later.erase(key); }

  // Runs the timer of that key once, as the scheduler would when its time has come.
  void runTimer(const std::string& key) {
    auto it = later.find(key);
    // A missing timer passes without a sign, so a test that needs one to be waiting should look
    // into the map first.
    if (it == later.end()) return;
    // Moved out and erased before the call, because the callback may set a timer under the same
    // key, and erasing afterwards would remove that new one.
    std::function<void()> callback = std::move(it->second);
    later.erase(it);
    callback();
  }

  // Nothing in this class clears it, so the lines pile up over the presenter's whole life.
  std::vector<std::string> lines;
  std::vector<std::string> shownKeys;  // the text keys of every tip, picture and story page shown
  std::vector<ConditionButton> buttons;
  std::vector<Prop> settlementLoot;
  std::vector<SpeechLine> spoken;
  std::vector<MyEventSelectBoxItem> choices;
  std::function<void()> afterLastLine;
  std::vector<float> logged;
  // Filled by tests, keyed by tile x and y. An entry is what makes a decoration exist for
  // decorationRotation and rotateDecoration.
  std::map<std::pair<int, int>, float> rotations;
  std::map<std::string, std::function<void()>> later;
  std::function<void()> onHandBack;  // a test may search again here, as the scene does
  bool paused = false;
  bool actionTargetsExist = true;
  // The number findDecoration answers with, by tile x and y.
  std::map<std::pair<int, int>, int> decorationAt;
};

}  // namespace map_test
