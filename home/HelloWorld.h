#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Widget.h"
#include "home/HomeState.h"
#include "home/economy/EconomyOwner.h"
#include "home/economy/JiaoYiPanel.h"
#include "home/expeditions/ExpeditionOwner.h"
#include "home/services/HuoDongPanel.h"
#include "home/story/StoryPresenter.h"
#include "home/story/StoryRunner.h"
#include "screens/ItemScreenOwner.h"
#include "screens/OptionsOwner.h"
#include "screens/RMBShopOwner.h"

namespace engine {
class ActionTimeline;
class FiniteTimeAction;
class Label;
class Sprite;
class Touch;
class Event;
}  // namespace engine
class ChengJiu;
class DuiHuanMa;
class DiaoYuPanel;
class Memorandum;
class MyClass;
class RenWuPanel;
class TanSuoPanel;
class TanSuoXuanRenPanel;
class XiaMuChufaPanel;
class XiaMuXuanRenPanel;
class WuPin;
class hrd;
class hrdM;
class JiShiPanel;
class XuanRenPanel;
class ZhiZaoPanel;

// The home base scene. Its state is the HomeState; this layer holds the nodes, input, timers and
// drawing, with the game's entry points under their own names, split by feature:
// HelloWorld_startup (creation), _return (what a tomb visit hands back), _day (the frame update and
// nightfall), _residents (figures and walks), _menu (main menu, panels, back key), _items (item
// bookkeeping), _texts (texts and popups), _speech (speech bubbles), _sound (sounds and small
// helpers), _pastimes (divination and fishing), expeditions/ (trips, settlement, descent, roster),
// economy/ (workshop, warehouse, merchants, trade, market), services/ (settings, shop,
// achievements, notices, events) and _neighbours (the story it calls).
class HelloWorld : public engine::Layer,
                   public ExpeditionOwner,
                   public ItemScreenOwner,
                   public EconomyOwner,
                   public JiaoYiPanel::Events,
                   public RMBShopOwner,
                   public OptionsOwner,
                   public HuoDongOwner,
                   public StoryPresenter {
 public:
  HelloWorld();
  ~HelloWorld() override;
  static engine::Scene* createScene();
  static HelloWorld* create();
  bool init() override;
  // The panels' pictures are decoded ahead while the home shows, and forgotten when it goes.
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;

  HomeState state;

  // Nodes.
  MyClass* homeUI = nullptr;
  std::array<engine::Node*, kRosterRecords> RW_Node{};
  engine::Node* shuohuaNode = nullptr;
  // Held: an episode may take its figure off the map while the bubble still follows it.
  engine::RefPtr<engine::Node> shuohuaSpeaker;
  engine::Node* exitLayer = nullptr;
  engine::Label* errLabel = nullptr;
  std::string resPath;
  int exitState = 0;
  bool singleTouch = false;

  // Residents (HelloWorld_residents.cpp).
  void RenWu_Run(int id, int code) override;

  // Main menu and panels (HelloWorld_menu.cpp).
  void OpenUI_Edit(int number, bool open) override;
  void OpenAC(engine::Node* node) override;
  // Every phase of a touch sequence with the fingers it involves.
  void onTouches(int touches);
  void closePanel(engine::Node* panel) override;

  // Services (services/HelloWorld_services.cpp).
  void OpenOptions(float how);
  void closeOptions(OptionsPanel& panel) override;
  void optionsControl(OptionsPanel& panel, const std::string& name) override;
  void OpenRMBShop(float how) override;
  int shopMoney() const override;
  int shopDiamonds() const override;
  int64_t shopFreeDiamondTime() const override;
  std::string shopMapBuy() const override;
  void storePurchase(RMBShop& shop, const RMBShopPurchase& purchase) override;
  void storeDiamondGain(const RMBShopDiamondGain& gain) override;
  void OpenChengJiu(float how);
  void OpenGongGao(float how);
  // The events panel (services/HelloWorld_events.cpp).
  void closeHuoDong(HuoDongPanel& panel) override;
  std::array<SignInDay, kSignInWeek> signInDays() const override;
  void claimSignIn(HuoDongPanel& panel) override;
  void redeemCode(HuoDongPanel& panel, const std::string& code) override;
  HuoDongPanel* huodongUI = nullptr;  // the open events panel, or null

  // Pastimes (HelloWorld_pastimes.cpp).
  bool addAchievement(int id, int amount) override;  // also the story's
  DiaoYuPanel* diaoyuUI = nullptr;                   // the open fishing panel, or null

  // Speech bubbles (HelloWorld_speech.cpp).
  void ShuoHua(const std::string& text, engine::Node* speaker, int figureIndex, int mode, float seconds);

  // Items (HelloWorld_items.cpp).
  void SetWuPins(int id, int64_t amount, const std::string& tag) override;
  void TongJi(const std::string& key, int amount) override;
  void CangKuText(const std::string& text, int value, float delay, int place, const engine::Color3B& colour);

  // Texts and popups (HelloWorld_texts.cpp).
  std::string Loadtext(const std::string& key) const override;
  void ERR_Text(const std::string& text, const engine::Vec2& position, float delay) override;
  void msgbox(const std::string& text) override;
  void ChengJiuMsgbox(float delay) override;
  void Openhelp(int height, const std::string& key) override;
  void OpenHuoDe(const std::array<JiaoYiDATA, 5>& list, int titleMode);

  // Sounds and helpers (HelloWorld_sound.cpp).
  void Callsound(int id) override;
  static void split(const std::string& text, const std::string& separator, std::vector<std::string>& list);
  // The wall clock in whole milliseconds (the game's clock, so a fixed clock holds it).
  static double getMillSecond();

  // Home economy (home/economy/HelloWorld_*.cpp): workshop, warehouse, merchants, trade, market.
  WuPin* cangkuLayer = nullptr;
  JiShiPanel* jishiUI = nullptr;
  void ZhiZao_Stop(int id, int place) override;
  void Edit_RW_Zhuangtai(int id, int place);
  void ZhiZao_LvDian() override;
  void OpenCangKu(float);
  void closeItemScreen(engine::Node* screen) override;
  void LaiFangAdd(float);
  void dealDone(const trade::Deal& deal) override;
  void traderLeaves() override;
  void initjishi();
  void Openjishi(float x);
  void openMarketBox() override;
  void hideRedDot(int facility) override;
  void showDecoration(int product) override;

  // Expeditions, settlement, roster and tomb descent (home/expeditions/HelloWorld_*.cpp).
  void TSWP_TO_CangKu(int id) override;
  void OpenTanSuo(float mode) override;
  void OpenTanSuo_xuanren(float mode) override;
  void OpenXiaMu_XuanRen(float mode) override;
  void OpenXiaMu_WuPin(float mode) override;
  void leaveForTomb() override;
  void ShenQiDongHua(engine::Sprite* icon, const std::string& key) override;
  engine::Node* takePartyPanel() override;
  void addChengJiu(int id, int amount) override;
  std::string stringText(const std::string& key) const override;
  RenWuPanel* renwuUI = nullptr;
  TanSuoPanel* tansuoUI = nullptr;
  TanSuoXuanRenPanel* tansuoXuanRenUI = nullptr;

  // Home story, the later episodes (story/HelloWorld_storyLate.cpp): the second visitor beside
  // LF_Node, the full-screen tap, the paper note and the panels of the ending and the epilogue.
  bool figurePosition(int figure, engine::Vec2& at) const override;
  void playFramesOnce(int figure, int first, int last) override;
  void removeFigure(int figure) override;
  void blackout(bool shown) override;
  void caption(const std::string& key) override;
  void showTapButton(const std::string& key) override;
  void startCredits() override;
  void openEndingPanel() override;
  void removeNote() override;
  void showNote() override;
  void openCodePanel() override;

  // The home story (story/HelloWorld_story*.cpp): the runner's ticks, the choice box, the
  // ghost-child story and the figures the episodes move.
  StoryRunner story{state, *this};
  engine::Node* selectBox = nullptr;
  void startEpisode(int id, int startStep);
  void eventStory();
  void eventSelectBox(const std::string& key, int items) override;
  bool hasFigure(int figure) const override;
  bool placeFigure(const StoryRow& row) override;
  void loopFigure(int figure, int range, int lastFrame, bool restart) override;
  void runMoves(int figure, const std::vector<MoveStep>& steps) override;
  void runNodeMoves(const std::string& node, const std::vector<MoveStep>& steps) override;
  void stopFigure(int figure) override;
  void pauseFigures(const std::vector<int>& figures, bool overlay, bool paused) override;
  void speak(const std::string& key, int figure, int index, int mode, float seconds) override;
  void banner(const std::string& key) override;
  void openItemsGained(const std::array<JiaoYiDATA, 5>& list, int titleKind, bool grant) override;
  void itemsChanged() override;
  void walkResident(int character, int code) override;
  void openChoice(const std::string& prefix, int items) override;
  void showMenu(bool shown) override;
  void fadeTradeButton(bool shown) override;
  void addSparkle(const std::string& node) override;
  void removeChildren(const std::string& node) override;
  void showNode(const std::string& node, int opacity) override;
  void revealButton(const std::string& word, bool sparkle) override;
  void showRedDot(const std::string& name, bool blinking) override;
  void memo(const std::string& key, bool done, bool create) override;
  void achievementToast(float delay) override;
  void unscheduleEpisode(int number) override;

 private:
  // Nodes.
  std::array<engine::ActionTimeline*, kRosterRecords> RW_Timeline{};
  engine::Node* LF_Node = nullptr;
  engine::Node* closeUI = nullptr;
  engine::Node* helpUI = nullptr;
  bool errIsSetOff = false;  // the floating line says who walks to a post
  ChengJiu* chengjiu = nullptr;
  float deedNoticeSeconds = 0;  // how long the deed notices asked for still show
  std::unique_ptr<Memorandum> bwlLayer;
  engine::Value::Map textDict;    // "text.xml"
  engine::Value::Map stringDict;  // "fonts/string.xml"
  std::string imgPath;
  // Characters whose arrival waits for the panels to close, oldest first; none is ever dropped.
  std::deque<int> daodalist;
  // Message-box texts waiting for the banner, in the order asked.
  std::deque<std::string> msgQueue;

  // Start-up and return (HelloWorld_startup.cpp, HelloWorld_return.cpp).
  void ShowHomeAn(float dt);
  void bringCarriedItemsHome();
  void walkPartyIn();
  void takeInMoneyAndLosses();
  void catchUpMarketAndTimeAway();

  // Day clock (HelloWorld_day.cpp).
  void TianHei();
  void NextDay(engine::Node* node);
  void TianLiang(engine::Node* node);
  void CallBack_DEL(engine::Node* node);

  // Residents (HelloWorld_residents.cpp).
  void showSetOff(int id, int post);
  void CallBack_DaoDa(engine::Node* figure);
  void CallBack_DelRW(engine::Node* figure);
  void daodalist_loop(float dt);
  void residentStep(int id);

  // Main menu and panels (HelloWorld_menu.cpp).
  void CallBackHome(engine::Node* node);
  void an_downAC(engine::Node* node);
  void ButtonVisible(const std::string& key, const std::string& button);
  void CallBackbwl(engine::Node* node);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  void menuCallbackclose(engine::Ref* sender);
  void menuCallbackok(engine::Ref* sender);
  void showMoney() override;

  // Services (services/HelloWorld_services.cpp).
  void ShowGGHongdian();
  void RMBShopAn(engine::Node* shop);
  void CallBack_ChengJiu(engine::Node* node);
  // The events panel (services/HelloWorld_events.cpp).
  void Openhuodong(float how);
  void tellRedeem(const std::string& key);
  // Today as the sign-in counts days, "YYYY-MM-DD"; empty when the Java side gives no date.
  std::string signInToday() const;
  std::unique_ptr<DuiHuanMa> duihuan;  // made at the first code
  void Openliandong(float how);

  // Pastimes (HelloWorld_pastimes.cpp).
  void Opensuangua(float dt);
  void Opendiaoyu(float dt);

  // Speech bubbles (HelloWorld_speech.cpp).
  void ShuoHua_CallBack(engine::Node* node);

  // Items (HelloWorld_items.cpp).
  void SetWuPinNJ(int id, int durability);
  void SetShWuPins(int id, int64_t amount);

  // Texts and popups (HelloWorld_texts.cpp).
  void CallBack_help(engine::Node* node);
  void OpenShiQu(const std::array<JiaoYiDATA, 5>& list);

  // Sounds and helpers (HelloWorld_sound.cpp).
  static float getARandomNumber(unsigned low, unsigned high);

  // Home economy (home/economy/HelloWorld_*.cpp): workshop, warehouse, merchants, trade, market.
  hrd* hrdLayer = nullptr;
  hrdM* hrdMLayer = nullptr;
  engine::Node* zhizaoUI = nullptr;
  engine::Node* jiaoyiXuanRenUI = nullptr;
  JiaoYiPanel* jiaoyiUI = nullptr;
  engine::ActionTimeline* LF_Timeline = nullptr;
  void ZhiZuoLieBiao();
  void SheShi_UP(int product);
  void ZhiZaoAdd();
  void OpenZhiZao(float facility);
  void OpenJiaoYi_XuanRen(float);
  void LaiFang();
  void LaiFangDaoDa(engine::Node* figure);
  void laifangDelRW(engine::Node* figure);
  void LaiFangRw_zhanli(float);
  void laifang_an_ac(int delay, bool show);
  void InitJiaoYi(int type);
  int Get_jiaoyi_num(int progress, int item);
  void OpenJiaoYi(float);
  void closehrd(engine::Node* node);
  void closehrd2(engine::Node* node);
  void restartMerchantTimeline();
  void showMarketClock();
  void rewardMarketBox();

  // Expeditions, settlement, roster and tomb descent (home/expeditions/HelloWorld_*.cpp).
  void TanSuoShouHuo();
  void TanSuoGongJu();
  void XiaMuWuPin();
  void TSadd(float dt);
  void TanSuoAdd(float dt);
  void TSWP();
  void showSiteProgress(const std::vector<int>& sites);
  void Open_GuaJi_JieSuan(float dt);
  void OpenXiaMu_Chufa(float mode);
  void OpenRenWu(float mode);
  XiaMuChufaPanel* xiamuChufaUI = nullptr;
  XiaMuXuanRenPanel* xiamuXuanRenUI = nullptr;

  // Home story, the later episodes (story/HelloWorld_storyLate.cpp): the second visitor beside
  // LF_Node, the full-screen tap, the paper note and the panels of the ending and the epilogue.
  engine::Node* companionNode = nullptr;
  int companionEntry = 0;  // the model entry of the figure in companionNode, 0 none
  void setFigureNode(int figure, engine::Node* node);
  void juqingButton(engine::Ref* sender, engine::Widget::TouchEventType type);
  void dropNote(int figure);
  // The end credits (story/HelloWorld_credits.cpp): the backdrops' start and end scales and the
  // pages' positions, written when the pages start.
  std::array<float, 4> pianwei_lizi{};
  std::array<engine::Vec2, 14> pianwei_pos{};
  void jieju();
  void step_1(engine::Node* sender, void* data);
  void showBackPictures();
  void addCreditPage(int k);
  void addCreditBackdrop(int k);
  void creditTransition(int k);
  void endCredits();

  // Neighbouring subsystems in their least forms (HelloWorld_neighbours.cpp).
  void ChenMiTimer(float dt);

  // The home story (story/HelloWorld_story*.cpp): the runner's ticks, the choice box, the
  // ghost-child story and the figures the episodes move.
  int storyFigureEntry = 0;      // the model entry of the story figure in LF_Node, 0 none
  void scheduleEpisode(int id);  // every 0.1 s, named "JuQing_<id>"
  void eventStoryCallBack(engine::Node* item);
  void eventSelectBoxCallBack(engine::Node* item);
  void JuQing_zuo_add(float dt);
  void JuQing_WP_to_cangku();
  void JuQing_CallBack_zhanli(engine::Node* figure);
  void JuQing_CallBack_zou(engine::Node* figure);
  void JuQing_CallBack_beibaozou(engine::Node* figure);
  void JuQing_CallBack_beibaozhanli(engine::Node* figure);
  void JuQing_CallBack_beibaozhizuo(engine::Node* figure);
  void JuQing_CallBack_beibaofx(engine::Node* figure);
  void CallBacktemp(engine::Node* node);

  // What the carried items did, kept from the items' step of start-up to its notices' step.
  CarriedItemsReturn lastReturn;

  void addFrameAndCovers();
  void listenForTouchesAndKeys();
  void clearMapHandOver();
  void startCompanionScreens();
  void loadHomeState();
  void buildHomeLayout();
  void applySoundLevels();
  void resumeStory();
  void playWaitingEpisode();
  void welcomePartyHome();
  void showBuildings();
  void startTimers();
  void addToHomeMap(engine::Node* figure);
  engine::Node* homeNode(const char* name) const;
  engine::Node* menuButton(const char* name) const;
  void pressButton(const char* name);
  void staffPost(int post, bool& autoAssign);
  enum class PopupBooking { Grant, Lose, Shown };
  void showItemPopup(const std::array<JiaoYiDATA, 5>& list, const std::string& title, PopupBooking booking);
  void fadeMenuIn();
  engine::Node* figureNode(int figure) const;
  const RW_ActionDATA* figureModel(int figure) const;
  engine::ActionTimeline* freshTimeline(int figure);
  engine::FiniteTimeAction* storyAction(int figure, const MoveStep& step);
  void showBanner(const std::string& text);
  void showQueuedMessage();
};
