#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/SceneRouter.h"
#include "engine/base/Geometry.h"
#include "model/BuffRules.h"
#include "model/MyEvent.h"
#include "model/Prop.h"

// One condition button as the interpreter lays it out: the script it runs (its index among the
// scripts waiting behind buttons), the side of the lead it stands on (1 up, 2 right, 3 down,
// 4 left), its two pictures and whether it is the one in front.
struct ConditionButton {
  int tag = 0;
  int direction = 1;
  std::string mapPicture;
  std::string directionPicture;
  bool inFront = false;

  bool operator==(const ConditionButton&) const = default;
};

// One line of a dialogue as the panel shows it.
struct SpeechLine {
  std::string text;
  std::string portrait;

  bool operator==(const SpeechLine&) const = default;
};

// What the interpreter's handlers show, and the map's touch input they hold: the scene implements
// it with nodes, tests with a recording fake. Whatever waits for the player or for time reports
// back through the interpreter's named callbacks.
class MapPresenter {
 public:
  virtual ~MapPresenter() = default;
  virtual void pauseSceneTouch() = 0;
  virtual void resumeSceneTouch() = 0;
  // Gives the map back to the player: touch resumes and the lead's cell is searched again.
  virtual void handMapBack() = 0;
  // A toast is skipped while touch is paused, unless forced.
  virtual void showToast(const std::string& words, bool force, float delay) = 0;
  virtual void teammateSpeak(const MyEvent& speech) = 0;
  virtual void changeScene(SceneRouter::Destination destination) = 0;
  // The looked-up text of a key; a missing key shows as itself.
  virtual std::string text(const std::string& key) const = 0;

  // The search and its buttons.
  virtual void clearEventPanels() = 0;
  virtual void showConditionButtons(const std::vector<ConditionButton>& buttons) = 0;
  virtual void seekFrontScript() = 0;
  // The rotation of the decoration sprite standing on a tile; nothing when none stands there.
  virtual std::optional<float> decorationRotation(engine::Vec2 tile) = 0;

  // Texts: the prompt toast and veil, the dialogue and story panels. Each ends its step through
  // the interpreter when it is done.
  virtual void showPromptToast(const MyEventPrompt& prompt, bool goOn) = 0;
  virtual void showPromptVeil(const MyEventPrompt& prompt, bool goOn) = 0;
  // The last tap ends the step with goOn, or runs `afterLast` instead when one is given.
  virtual void showSpeech(const std::vector<SpeechLine>& lines, bool goOn,
                          std::function<void()> afterLast = nullptr) = 0;
  virtual void showStory(const std::vector<MyEventSpecialTipsItem>& pages) = 0;

  // Tips: lines that fade in and out by time (the last ends the step when asked), one composed
  // line, a picture with pages, a layout, a floating message; choice boxes; the memorandum page.
  virtual void showSpecialTips(const std::vector<MyEventSpecialTipsItem>& lines, bool endsStep) = 0;
  virtual void showTipLine(const std::string& words) = 0;
  virtual void showSpecialTipsBG(const std::string& picture, const std::vector<MyEventSpecialTipsItem>& pages) = 0;
  virtual void showSpecialTipsCSB(const std::string& layout) = 0;
  virtual void showMsgbox(const std::string& words) = 0;
  virtual void showSelectBox(const std::string& question, const std::vector<MyEventSelectBoxItem>& answers,
                             const std::vector<SpeechLine>& discussion) = 0;
  virtual void showBwlPage(const std::vector<std::string>& characters) = 0;

  // Items: the loot screen, the gift panel, the special item panel, the bottom bar.
  virtual void openSettlement(std::vector<Prop> loot, bool containerMode) = 0;
  virtual void removeContainerGlint(engine::Vec2 tile) = 0;
  virtual void showGiftPanel(const std::vector<Prop>& gifts, bool goOn) = 0;
  virtual void showSpecialItemPanel(const Prop& item, int mode) = 0;
  virtual void showMapProp() = 0;
  virtual void TqHz(int number, engine::Vec2 position) = 0;

  // The party: what a given buff did, the party display, one pass of the buffs.
  virtual void showBuffGiving(People& member, const BuffGiving& giving) = 0;
  virtual void updatePeoplesShowState(bool save) = 0;
  virtual void updatePeoplesStateByBuff(bool save) = 0;

  // The map itself: animations, decorations, the lead, the view.
  // Starts the animation list; false when its first entry has nothing to act on.
  virtual bool runActions(const std::vector<MyEventAction>& actions) = 0;
  // The index of the decoration sprite on a tile (its decorations placed first when missing).
  virtual std::optional<int> findDecoration(engine::Vec2 tile, bool tileSprite) = 0;
  virtual void playDecorationFrames(engine::Vec2 tile, bool tileSprite, int first, int last, bool loop) = 0;
  // Turns the decoration of a tile; the new rotation, or nothing when no sprite stands there. The
  // last turn asked for ends the step when it is done.
  virtual std::optional<float> rotateDecoration(engine::Vec2 tile, bool by, float angle, float seconds,
                                                bool endsStep) = 0;
  virtual void showRoomFrom(engine::Vec2 tile, int room) = 0;
  virtual void redrawFogAndLight() = 0;
  virtual void jumpLeadTo(engine::Vec2 tile) = 0;
  virtual void stepForward() = 0;
  virtual void lensTransfer(const MyEventLensTransfer& lens) = 0;
  virtual void openListTransfer(const std::vector<MyEventListTransferItem>& targets) = 0;
  // The grid puzzle's tiles go back to their resting frames, and the decoration lists are written.
  virtual void eventGridGameReduction() = 0;
  virtual void startDarkroom() = 0;
  virtual void endDarkroom() = 0;

  // Containers: the opening animation (its length in seconds) and what a trap does to a member.
  virtual float runSpecialAction(engine::Vec2 tile, int direction, const std::string& animFile, int outcome,
                                 int tool) = 0;
  virtual void trapHit(size_t slot, int roll, int outcome) = 0;
  virtual void trapDodged(size_t slot, int roll) = 0;

  // The party display after the party changed, the shake of the illusion, the light put out.
  virtual void refreshPartySlots() = 0;
  virtual void shakeScreen() = 0;
  virtual void putOutLight() = 0;

  // The lead's own figure: hidden or shown (the zither tune), knocked back by the rat.
  virtual void setLeadVisible(bool visible) = 0;
  virtual void ratRunsPast() = 0;
  virtual void stopAllEffects() = 0;

  // The cooking panel; it reports its slider and buttons back to the interpreter.
  virtual void openCooking() = 0;
  virtual void showCookingCount(int count, int percent) = 0;

  // A side game of the event's kind, started with its two numbers; its close reports back.
  virtual void openMiniGame(EventType kind, int first, int second) = 0;

  // Starts the scripted battle of the state's battle event: the approach, the flash and the push.
  virtual void monster_animation_2() = 0;
  // Opens the alchemy furnace over the map; the step stays, so the furnace can be opened again.
  virtual void eventDanLu() = 0;
  // Advances the fifth map's run to its next level and builds it; the start lands in the state's
  // `transferPoint` and `transferDirection`, (0, 0) when the level has none.
  virtual void initNextLevel() = 0;

  // Bookkeeping that leaves the scene: the debug log, achievements, snapshots, sounds, timers.
  virtual void debugLog(float number) = 0;
  virtual void countAchievement(int id, float noticeDelay) = 0;
  virtual void writeSnapshotSet(int set) = 0;
  virtual void playSound(int effect) = 0;
  virtual void runLater(const std::string& key, float seconds, std::function<void()> callback) = 0;
  virtual void cancelLater(const std::string& key) = 0;
};
