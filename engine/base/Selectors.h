#pragma once

namespace engine {

class Ref;
class Node;

// Member-function callbacks, as game objects hand them to the engine (a target plus a member).
using SelSchedule = void (Ref::*)(float);
using SelCallFunc = void (Ref::*)();
using SelCallFuncN = void (Ref::*)(Node*);
using SelCallFuncND = void (Ref::*)(Node*, void*);
using SelCallFuncO = void (Ref::*)(Ref*);
using SelMenuHandler = void (Ref::*)(Ref*);

// Converts `&Class::member` to the engine's selector types.
template <typename T>
SelSchedule scheduleSelector(void (T::*member)(float)) {
  return static_cast<SelSchedule>(member);
}
template <typename T>
SelCallFunc callfuncSelector(void (T::*member)()) {
  return static_cast<SelCallFunc>(member);
}
template <typename T>
SelCallFuncN callfuncNSelector(void (T::*member)(Node*)) {
  return static_cast<SelCallFuncN>(member);
}
template <typename T>
SelCallFuncND callfuncNDSelector(void (T::*member)(Node*, void*)) {
  return static_cast<SelCallFuncND>(member);
}
template <typename T>
SelCallFuncO callfuncOSelector(void (T::*member)(Ref*)) {
  return static_cast<SelCallFuncO>(member);
}
template <typename T>
SelMenuHandler menuSelector(void (T::*member)(Ref*)) {
  return static_cast<SelMenuHandler>(member);
}

}  // namespace engine
