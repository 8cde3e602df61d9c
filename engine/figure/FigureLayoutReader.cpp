/*
 * Builds a figure node from layout attributes, loading its file into the data manager before
 * creating the figure under the same base name.
 */
#include "engine/figure/FigureLayoutReader.h"

#include <string>

#include "engine/figure/Figure.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/figure/FigureReader.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/layout/NodeReader.h"

namespace engine {

namespace {

class FigureLayoutReader : public NodeReader {
 public:
  Node* createNodeWithData(const LayoutNodeData& data) override {
    std::string file = data.getString("file");
    FigureDataManager::getInstance()->addFigureFileInfo(file);
    Figure* figure = Figure::create(figureNameOf(file));
    applyNodeProperties(figure, data);
    if (data.has("animation")) figure->getAnimation()->play(data.getString("animation"));
    return figure;
  }
};

}  // namespace

void registerFigureLayoutReader(LayoutLoader& loader) {
  // Static, so the pointer the lambda returns stays valid after this call; one reader can serve
  // every node because it holds no state.
  static FigureLayoutReader reader;
  loader.registerReader("FigureReader", [] { return &reader; });
}

}  // namespace engine
