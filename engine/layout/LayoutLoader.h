#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/layout/LayoutData.h"

namespace engine {

class ActionTimeline;
class Node;
class NodeReader;
class WidgetCallbackHandler;

// Builds node trees and timelines from layout files (docs/layout-format.md), read by the names
// the game gives through the search paths. Node types and custom classes are made by readers
// registered by name: "<type>Reader" (the engine's own types are there from the start; particles
// and figures register theirs) or "<class>Reader" for a node with a custom class.
class LayoutLoader {
 public:
  using ReaderFactory = std::function<NodeReader*()>;

  static LayoutLoader& getInstance();

  // Adds or replaces a reader; the factory runs whenever the reader is needed and keeps the
  // reader alive itself (a reader is usually a single instance).
  void registerReader(const std::string& name, ReaderFactory factory);
  NodeReader* findReader(const std::string& name) const;

  // The layout's root, not yet in any tree. A missing or unreadable file logs one line and gives
  // an empty node.
  Node* createNode(const std::string& file);
  // The same from text already in memory; `nameForLog` stands for the file in log lines.
  Node* createNodeFromText(std::string_view text, const std::string& nameForLog);
  // A fresh timeline of the file's key frames, to run on a node built from the same file. A file
  // without a timeline gives one that plays nothing.
  ActionTimeline* createTimeline(const std::string& file);
  // The picture files (not sheet frames) a build of the file loads, nested files' included, each
  // once: what a panel can have decoded before it first opens.
  std::vector<std::string> pictures(const std::string& file);

  // Files are read once and kept; this forgets them (tests, or assets that changed).
  void clearCache() { cache_.clear(); }

 private:
  LayoutLoader();

  struct Build {
    std::string file;
    std::vector<WidgetCallbackHandler*> handlers;  // custom-class ancestors, nearest last
  };

  std::shared_ptr<const LayoutDocument> document(const std::string& file);
  Node* buildRoot(const LayoutDocument* document, const std::string& file);
  Node* buildNode(const LayoutNodeData& data, Build& build);
  Node* buildNestedFile(const LayoutNodeData& data, const Build& build);
  void addPictures(const LayoutNodeData& data, std::vector<std::string>& pictures);
  void bindCallback(Node* node, const LayoutNodeData& data, const Build& build);
  void addToParent(Node* parent, Node* child);

  std::map<std::string, ReaderFactory, std::less<>> readers_;
  std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>> cache_;
  std::vector<std::string> filesInProgress_;  // nested files being built, to stop loops
};

}  // namespace engine
