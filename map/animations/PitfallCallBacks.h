#pragma once

namespace engine {
class FiniteTimeAction;
class Node;
}  // namespace engine

// The later visual steps of the map-event animations. Each acts on its data node only; the
// receiver is the map's root node, which only the blue-soul ending uses.
struct PitfallCallBacks {
  using CallBack = void (*)(engine::Node* receiver, engine::Node* node, engine::Node* data);

  static void pitfall_CallBack3(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack4(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack5(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack6(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack7(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack8(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack9(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack10(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack11(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack12(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack13(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack_huishou(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack_White_Soul(engine::Node* receiver, engine::Node* node, engine::Node* data);
  static void pitfall_CallBack_Blue_Soul(engine::Node* receiver, engine::Node* node, engine::Node* data);

  // A call-with-data step: the call-back on the receiver with the running node and the data, which
  // the step keeps alive until it has run.
  static engine::FiniteTimeAction* step(engine::Node* receiver, CallBack callBack, engine::Node* data);
};
