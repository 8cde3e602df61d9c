// The warehouse: the item screen opened on a copy of the home's items, merged back on its close.
#include "home/HelloWorld.h"
#include "home/economy/Warehouse.h"
#include "screens/WuPin.h"

namespace {

constexpr int kWarehousePanel = 2;
constexpr int kScreenZ = 99999;

}  // namespace

void HelloWorld::OpenCangKu(float) {
  OpenUI_Edit(kWarehousePanel, true);
  cangkuLayer = WuPin::create();
  addChild(cangkuLayer, kScreenZ);
  const std::vector<WuPinDATA> rows = warehouse::open(state);
  std::copy(rows.begin(), rows.end(), cangkuLayer->wupinList.begin());
  cangkuLayer->rowCount = state.WuPinNum;
  cangkuLayer->OpenCangKu(-1);
  cangkuLayer->setCallBackFunc(this);
  cangkuLayer->setPosition(-360, -640);
  OpenAC(cangkuLayer);
}

void HelloWorld::closeItemScreen(engine::Node* screen) {
  if (!cangkuLayer || screen != cangkuLayer || cangkuLayer->closeButtonName != "an_X") return;
  // A second report of the same close finds the warehouse already merged.
  if (!warehouse::merge(state, cangkuLayer->wupinList)) return;
  closeUI = cangkuLayer;
  cangkuLayer = nullptr;
  OpenUI_Edit(kWarehousePanel, false);
}
