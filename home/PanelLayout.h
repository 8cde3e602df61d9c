#pragma once

#include <string>

#include "common/MyClass.h"
#include "engine/base/Selectors.h"

// How the home's panels are made: the panel built or freed, and its layout attached under it.

// A new panel made and built: autoreleased, or freed and null when it cannot be built.
template <typename Panel, typename Build>
Panel* finishPanel(Panel* panel, Build build) {
  if (!panel->init() || !build(panel)) {
    panel->release();
    return nullptr;
  }
  panel->autorelease();
  return panel;
}

// The layout's root added under the panel with its callbacks sent to `handler`; null when the
// file gives no root.
template <typename Panel>
MyClass* attachLayout(Panel* panel, const std::string& file, void (Panel::*handler)(engine::Node*)) {
  MyClass* root = loadMyClassRoot(file, "home");
  if (!root) return nullptr;
  panel->addChild(root);
  root->setCallBackFunc(panel, engine::callfuncNSelector(handler));
  return root;
}
