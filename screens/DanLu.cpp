#include "screens/DanLu.h"

#include "engine/base/Log.h"

DanLu* DanLu::create() {
  return engine::createAutoreleased<DanLu>();
}

bool DanLu::init() {
  return Layer::init();
}

void DanLu::OpenDanLu(float mode) {
  if (mode >= 0) return;
  engine::log(engine::LogLevel::Info, "furnace: the brewing panel comes with the side features; closed at once");
  scheduleOnce([this](float) { closeDanLu(); }, 0, "DanLu_close");
}

void DanLu::setCallBackFunc(engine::Node* owner, engine::SelCallFuncN callback) {
  closeOwner = owner;
  closeCallback = callback;
}

void DanLu::closeDanLu() {
  if (closeOwner && closeCallback) (closeOwner->*closeCallback)(this);
}
