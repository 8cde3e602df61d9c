#pragma once

#include <array>
#include <string>

#include "engine/core/Node.h"
#include "home/services/QianDao.h"

class MyClass;
class HuoDongPanel;

// One day of the sign-in calendar as the events panel shows it.
struct SignInDay {
  std::string reward;  // the item's name
  int amount = 0;
  bool claimed = false;
  bool today = false;  // the day today's claim takes
};

// What the events panel asks of the home: the calendar, today's claim, a code to redeem and the
// close.
class HuoDongOwner {
 public:
  virtual std::array<SignInDay, kSignInWeek> signInDays() const = 0;
  virtual void claimSignIn(HuoDongPanel& panel) = 0;
  virtual void redeemCode(HuoDongPanel& panel, const std::string& code) = 0;
  virtual void closeHuoDong(HuoDongPanel& panel) = 0;
  virtual std::string Loadtext(const std::string& key) const = 0;

 protected:
  ~HuoDongOwner() = default;
};

// The events panel "res/huodong.csb": the week of sign-in days with today's claim, and the
// redeem-code box with its button and message line.
class HuoDongPanel : public engine::Node {
 public:
  static HuoDongPanel* create(HuoDongOwner& owner);
  void CallBack_an(engine::Node* node);

  // Shows the calendar again, after a claim.
  void showDays();
  void showMessage(const std::string& words);
  std::string typedCode() const;

  MyClass* root = nullptr;  // not retained: this node holds it

 private:
  explicit HuoDongPanel(HuoDongOwner& owner) : owner(owner) {}
  bool build();

  HuoDongOwner& owner;
};
