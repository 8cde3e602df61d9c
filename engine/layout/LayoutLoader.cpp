/*
 * Turns layout files into node trees, timelines and picture lists. A file is parsed once into a
 * shared, constant document kept under the name it was asked for, and builds walk that document
 * top down: a reader makes the node, its callback is bound, then its children are built and
 * attached. Nested files re-enter the same walk. Two stacks steer it: the files in progress,
 * shared by the whole loader, stop loops, while the handlers in each build say who answers
 * callbacks. Both must be popped as they were pushed.
 */
#include "engine/layout/LayoutLoader.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/io/Files.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/BuiltinReaders.h"
#include "engine/layout/LayoutParser.h"
#include "engine/layout/NodeReader.h"
#include "engine/layout/WidgetCallbackHandler.h"
#include "engine/ui/ListView.h"

namespace engine {
namespace {

// Nested files deeper than this are taken for a loop the name check did not catch.
constexpr size_t kMaxNestedFiles = 16;

}  // namespace

LayoutLoader& LayoutLoader::getInstance() {
  static LayoutLoader loader;
  return loader;
}

// Runs while the static instance is still being constructed, so the registration works on the
// reference passed in; calling getInstance from there would re-enter the initialisation.
LayoutLoader::LayoutLoader() {
  registerBuiltinReaders(*this);
}

void LayoutLoader::registerReader(const std::string& name, ReaderFactory factory) {
  readers_[name] = std::move(factory);
}

// An empty factory counts as no reader, since calling an empty std::function throws. Otherwise the
// factory runs on each lookup, and its result may be null too.
NodeReader* LayoutLoader::findReader(const std::string& name) const {
  auto it = readers_.find(name);
  return it == readers_.end() || !it->second ? nullptr : it->second();
}

// The cache key is the name as given, not the resolved path, so two names for one file are parsed
// separately. Failures are not cached: a later call tries again and logs again.
std::shared_ptr<const LayoutDocument> LayoutLoader::document(const std::string& file) {
  if (auto it = cache_.find(file); it != cache_.end()) return it->second;
  std::string path = SearchPaths::instance().fullPathFor(file);
  if (path.empty()) {
    log(LogLevel::Warning, "layout %s: not found", file.c_str());
    return nullptr;
  }
  auto text = Files::readText(path);
  if (!text) return nullptr;  // the reader logged it
  auto parsed = parseLayout(*text, file);
  if (!parsed) return nullptr;
  auto document = std::make_shared<const LayoutDocument>(std::move(*parsed));
  cache_[file] = document;
  return document;
}

Node* LayoutLoader::createNode(const std::string& file) {
  // Holding the shared pointer here keeps the document alive through the build, even if a reader
  // or handler clears the cache meanwhile.
  auto doc = document(file);
  return buildRoot(doc.get(), file);
}

Node* LayoutLoader::createNodeFromText(std::string_view text, const std::string& nameForLog) {
  auto parsed = parseLayout(text, nameForLog);
  return buildRoot(parsed ? &*parsed : nullptr, nameForLog);
}

// The pointer handed over aims at the timeline inside the document but shares ownership of the
// whole document, so the key frames need no copy.
ActionTimeline* LayoutLoader::createTimeline(const std::string& file) {
  auto doc = document(file);
  if (!doc) return ActionTimeline::create(nullptr);
  // The timeline shares the cached document, so it outlives a clearCache.
  return ActionTimeline::create(std::shared_ptr<const TimelineData>(doc, &doc->timeline));
}

std::vector<std::string> LayoutLoader::pictures(const std::string& file) {
  std::vector<std::string> pictures;
  if (auto doc = document(file)) {
    // The outermost file goes on the stack too, so a nested file that names it is recognised as a
    // loop.
    filesInProgress_.push_back(file);
    addPictures(doc->root, pictures);
    filesInProgress_.pop_back();
  }
  return pictures;
}

// Collects paths in the order they are first met, by a linear search of the list so far. Sheet
// frames and empty paths are skipped. A looping or too deep nested file is passed over without a
// log line, whereas the build logs it.
void LayoutLoader::addPictures(const LayoutNodeData& data, std::vector<std::string>& pictures) {
  if (data.type == "File") {
    const std::string file = data.getString("file");
    const bool looping = std::find(filesInProgress_.begin(), filesInProgress_.end(), file) != filesInProgress_.end();
    auto doc = file.empty() || looping || filesInProgress_.size() >= kMaxNestedFiles ? nullptr : document(file);
    if (!doc) return;
    filesInProgress_.push_back(file);
    addPictures(doc->root, pictures);
    filesInProgress_.pop_back();
    return;
  }
  for (const LayoutPicture& picture : data.pictures)
    if (picture.source == TextureResType::Local && !picture.path.empty() &&
        std::find(pictures.begin(), pictures.end(), picture.path) == pictures.end())
      pictures.push_back(picture.path);
  for (const LayoutNodeData& child : data.children) addPictures(child, pictures);
}

// Null stands for a document that could not be had. That case and a root that could not be made
// both end in an empty node, so callers need no null test for them.
Node* LayoutLoader::buildRoot(const LayoutDocument* document, const std::string& file) {
  Node* root = nullptr;
  if (document) {
    // A build starts with no handlers, so callbacks stay unbound until a custom-class node that
    // takes them is entered.
    Build build{file, {}};
    filesInProgress_.push_back(file);
    root = buildNode(document->root, build);
    filesInProgress_.pop_back();
  }
  return root ? root : Node::create();
}

// Returns null when the node can't be made, and the caller then leaves out the whole subtree,
// since children are built only after their parent exists.
Node* LayoutLoader::buildNode(const LayoutNodeData& data, Build& build) {
  std::string name = data.getString("name");
  Node* node = nullptr;
  std::string customClass = data.getString("class");
  if (data.type == "File") {
    node = buildNestedFile(data, build);
    if (!node) return nullptr;  // already logged
  } else {
    NodeReader* reader = customClass.empty() ? nullptr : findReader(customClass + "Reader");
    if (!customClass.empty() && !reader)
      log(LogLevel::Warning, "layout %s: no reader for class '%s' of node '%s'; built as a %s", build.file.c_str(),
          customClass.c_str(), name.c_str(), data.type.c_str());
    // Used when there is no class or its reader is missing: a "Panel" node of an unregistered
    // class falls back to "PanelReader" and is still built.
    if (!reader) reader = findReader(data.type + "Reader");
    if (!reader) {
      log(LogLevel::Warning, "layout %s: unknown node type '%s' of node '%s'; left out", build.file.c_str(),
          data.type.c_str(), name.c_str());
      return nullptr;
    }
    node = reader->createNodeWithData(data);
    if (!node) {
      log(LogLevel::Warning, "layout %s: node '%s' could not be made; left out", build.file.c_str(), name.c_str());
      return nullptr;
    }
  }
  // Done before the node joins the handlers, so its own callback is looked up in an ancestor, not
  // in itself.
  bindCallback(node, data, build);
  // A custom-class node that takes callbacks answers for the widgets below it.
  auto* handler = customClass.empty() ? nullptr : dynamic_cast<WidgetCallbackHandler*>(node);
  if (handler) build.handlers.push_back(handler);
  for (const LayoutNodeData& child : data.children)
    if (Node* childNode = buildNode(child, build)) addToParent(node, childNode);
  // Popped once the children are done, so the node's siblings don't see this handler.
  if (handler) build.handlers.pop_back();
  // Waits until the children have been added, so the list lays out its full set of items.
  if (auto* list = dynamic_cast<ListView*>(node)) list->doLayout();
  return node;
}

// The stack holds only files that are still open, so one file may be nested twice side by side but
// not inside itself. The outermost file counts toward the limit: with 16 files open, a further one
// is refused.
Node* LayoutLoader::buildNestedFile(const LayoutNodeData& data, const Build& build) {
  std::string file = data.getString("file");
  bool looping = std::find(filesInProgress_.begin(), filesInProgress_.end(), file) != filesInProgress_.end();
  if (file.empty() || looping || filesInProgress_.size() >= kMaxNestedFiles) {
    log(LogLevel::Warning, "layout %s: nested file '%s' %s; left out", build.file.c_str(), file.c_str(),
        file.empty() ? "has no name" : "would nest itself");
    return nullptr;
  }
  auto doc = document(file);
  if (!doc) return nullptr;
  filesInProgress_.push_back(file);
  // Widgets of the nested file may answer to the custom classes around it.
  Build nested{file, build.handlers};
  // The nested build works on its own copy of the handlers, so its pushes leave the outer list
  // alone.
  Node* root = buildNode(doc->root, nested);
  filesInProgress_.pop_back();
  // The outer element's properties are applied after the nested root is complete with its own.
  if (root) NodeReader::applyNodeProperties(root, data);
  return root;
}

// Asks the nearest handler only; if that one returns no callback for the name, the widget stays
// unbound and no handler further out is tried. Nodes that are not widgets, or lack the type or the
// name, are skipped silently.
void LayoutLoader::bindCallback(Node* node, const LayoutNodeData& data, const Build& build) {
  auto* widget = dynamic_cast<Widget*>(node);
  std::string type = data.getString("callbackType"), name = data.getString("callbackName");
  if (!widget || type.empty() || name.empty() || build.handlers.empty()) return;
  WidgetCallbackHandler* handler = build.handlers.back();
  if (type == "touch") {
    if (auto callback = handler->onLocateTouchCallback(name)) widget->addTouchEventListener(std::move(callback));
  } else if (type == "click") {
    if (auto callback = handler->onLocateClickCallback(name)) widget->addClickEventListener(std::move(callback));
  } else if (type == "event") {
    if (auto callback = handler->onLocateEventCallback(name)) widget->addEventCallback(std::move(callback));
  }
}

// Only a widget can become a list item; another kind of node under a list is added as an ordinary
// child.
void LayoutLoader::addToParent(Node* parent, Node* child) {
  auto* list = dynamic_cast<ListView*>(parent);
  auto* item = dynamic_cast<Widget*>(child);
  if (list && item)
    list->pushBackCustomItem(item);
  else
    parent->addChild(child);
}

}  // namespace engine
