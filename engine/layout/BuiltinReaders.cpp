/*
 * Gives a layout loader one reader per row of a table that pairs a type name with the function
 * making that node. Each row is wrapped in a reader object, and the factory registered for it
 * hands out that same object on each call.
 */
#include "engine/layout/BuiltinReaders.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodeReader.h"
#include "engine/layout/WidgetReaders.h"

namespace engine {
namespace {

struct BuiltinType {
  const char* type;
  Node* (*make)(const LayoutNodeData& data);
};

constexpr BuiltinType kBuiltinTypes[] = {
    {"Node", makeNode},
    {"Panel", makePanel},
    {"ScrollView", makeScrollView},
    {"ListView", makeListView},
    {"Sprite", makeSprite},
    {"Button", makeButton},
    {"ImageView", makeImageView},
    {"Text", makeText},
    {"TextBMFont", makeTextBMFont},
    {"TextField", makeTextField},
    {"Slider", makeSlider},
    {"CheckBox", makeCheckBox},
    {"LoadingBar", makeLoadingBar},
};

class FunctionReader : public NodeReader {
 public:
  explicit FunctionReader(Node* (*make)(const LayoutNodeData&)) : make_(make) {}
  Node* createNodeWithData(const LayoutNodeData& data) override { return make_(data); }

 private:
  Node* (*make_)(const LayoutNodeData&);
};

}  // namespace

void registerBuiltinReaders(LayoutLoader& loader) {
  // Static because the factories registered below hold raw pointers to these readers and may run
  // long after this call.
  static std::vector<std::unique_ptr<FunctionReader>> readers;
  for (const BuiltinType& builtin : kBuiltinTypes) {
    readers.push_back(std::make_unique<FunctionReader>(builtin.make));
    // Points at the heap object, not the vector slot, so growth of the vector leaves it valid.
    NodeReader* reader = readers.back().get();
    loader.registerReader(std::string(builtin.type) + "Reader", [reader] { return reader; });
  }
}

}  // namespace engine
