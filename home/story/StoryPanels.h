#pragma once

#include <string>

#include "common/MyClass.h"

// The two panels the last episodes open over the home map. Each is one layout whose named
// widgets all report to the owner's close handler (the episodes' CallBacktemp), which removes it.
namespace story_panels {

// The ending panel "tongguan.csb", added to `layer` at once. Null when the layout gives no root.
MyClass* openTongGuan(engine::Node* layer, const std::string& resPath, engine::Ref* owner, engine::SelCallFuncN close);

// The code plate "complete.csb" showing `code` in "Text_1": it slides up 200 points and fades in.
MyClass* openComplete(engine::Node* layer, const std::string& resPath, const std::string& code, engine::Ref* owner,
                      engine::SelCallFuncN close);

}  // namespace story_panels
