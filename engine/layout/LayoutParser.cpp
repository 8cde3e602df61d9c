/*
 * Reads layout XML into a document of nodes and a timeline, checking values on the way so that
 * later code can use them directly. The entry function finds the root element and hands it to a
 * parser object, which descends through child nodes and then reads the animations and tracks.
 * Damage is contained at the smallest piece that can go: a bad key frame, track, animation or
 * child node is logged and left out while the rest stays. Only unreadable XML, a missing root or a
 * bad root node fails the whole file.
 */
#include "engine/layout/LayoutParser.h"

#include <algorithm>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/NumberText.h"
#include "engine/layout/LayoutAttributes.h"

namespace engine {
namespace {

// Deeper trees than this are not editor layouts; refusing them keeps the recursion bounded.
constexpr int kMaxDepth = 64;

struct TrackPropertyName {
  const char* name;
  TrackProperty property;
};

// Property names as tracks write them. A name not listed here makes the whole track drop out, and
// a new property also needs its case in readValue.
constexpr TrackPropertyName kTrackProperties[] = {
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale}, {"rotation", TrackProperty::Rotation},
    {"opacity", TrackProperty::Opacity},   {"color", TrackProperty::Color}, {"visible", TrackProperty::Visible},
    {"picture", TrackProperty::Picture},   {"event", TrackProperty::Event},
};

// Keeps a reference to the file name for its log lines, so the string passed in must outlive the
// parser.
class Parser {
 public:
  explicit Parser(const std::string& file) : file_(file) {}

  // Reads one element and, through recursion, its subtree. The root has depth 0, so depth 64 is
  // still read and 65 refused. Nothing returned means the element was logged and its whole subtree
  // goes with it.
  std::optional<LayoutNodeData> node(const pugi::xml_node& element, int depth) {
    std::string name = element.attribute("name").value();
    if (depth > kMaxDepth) return reject(name, "is nested too deeply");
    LayoutNodeData data;
    data.type = element.attribute("type").value();
    if (data.type.empty()) return reject(name, "has no type");
    for (const pugi::xml_attribute& attribute : element.attributes()) {
      std::string key = attribute.name(), value = attribute.value();
      // The type has its own field; the other attributes, the name included, stay in the list
      // where the getters find them.
      if (key == "type") continue;
      // An attribute without a rule is kept unchecked. One with a bad value costs the whole node:
      // opacity "300" is outside 0 to 255, so the node and its children are left out.
      if (const AttributeRule* rule = findAttributeRule(key); rule && !attributeValueIsValid(*rule, value))
        return reject(name, format("has a bad %s value '%s'", key.c_str(), value.c_str()));
      data.attributes.emplace_back(std::move(key), std::move(value));
    }
    for (const pugi::xml_node& child : element.children()) {
      std::string_view tag = child.name();
      if (tag == "picture") {
        auto picture = this->picture(child, name);
        // A bad picture drops the node that owns it; the reason has already been logged.
        if (!picture) return std::nullopt;
        data.pictures.push_back(std::move(*picture));
      } else if (tag == "node") {
        // A refused child is just not added, so its parent and siblings remain.
        if (auto childData = node(child, depth + 1)) data.children.push_back(std::move(*childData));
      }
    }
    return data;
  }

  TimelineData timeline(const pugi::xml_node& element) {
    TimelineData data;
    // A file without a timeline element gets the defaults: 60 frames per second, duration 0 and no
    // tracks.
    if (!element) return data;
    // A missing rate is read as "60" and passes quietly. An unreadable, zero or negative one is
    // logged and leaves the default in place.
    if (auto rate = parseLayoutNumber(element.attribute("frameRate").as_string("60")); rate && *rate > 0)
      data.frameRate = *rate;
    else
      complain("timeline has a bad frame rate; 60 used");
    // A negative duration is raised to 0.
    data.duration = std::max(0, element.attribute("duration").as_int(0));
    for (const pugi::xml_node& child : element.children("animation")) {
      TimelineAnimation animation{child.attribute("name").value(), child.attribute("start").as_int(-1),
                                  child.attribute("end").as_int(-1)};
      // Missing bounds were read as -1, so they fail here: without a start the first test catches
      // it, and without an end -1 is below any start of 0 or more. Equal bounds pass as a range of
      // one frame.
      if (animation.name.empty() || animation.start < 0 || animation.end < animation.start) {
        complain(format("animation '%s' has a bad frame range; left out", animation.name.c_str()));
        continue;
      }
      data.animations.push_back(std::move(animation));
    }
    for (const pugi::xml_node& child : element.children("track"))
      if (auto track = this->track(child)) data.tracks.push_back(std::move(*track));
    return data;
  }

 private:
  // Returns nullopt_t rather than one optional type, so both node and picture can log and give up
  // in a single return.
  std::nullopt_t reject(const std::string& name, const std::string& why) {
    complain(format("node '%s' %s; left out", name.c_str(), why.c_str()));
    return std::nullopt;
  }

  void complain(const std::string& line) { log(LogLevel::Warning, "layout %s: %s", file_.c_str(), line.c_str()); }

  // A missing role counts as "normal" and a missing source as "file". The path is not checked, so
  // a picture with an empty path is kept.
  std::optional<LayoutPicture> picture(const pugi::xml_node& element, const std::string& owner) {
    LayoutPicture picture;
    picture.role = element.attribute("role").as_string("normal");
    picture.path = element.attribute("path").value();
    std::string_view source = element.attribute("source").as_string("file");
    if (source == "frame")
      picture.source = TextureResType::Plist;
    else if (source != "file")
      return reject(owner, format("has a picture with a bad source '%s'", std::string(source).c_str()));
    return picture;
  }

  // An unknown property loses the track, but a bad frame loses only itself, so a track may come
  // back with no frames at all.
  std::optional<TimelineTrack> track(const pugi::xml_node& element) {
    TimelineTrack track;
    track.nodePath = element.attribute("node").value();
    std::string_view property = element.attribute("property").value();
    auto known = std::find_if(std::begin(kTrackProperties), std::end(kTrackProperties),
                              [&](const TrackPropertyName& p) { return property == p.name; });
    if (known == std::end(kTrackProperties)) {
      complain(format("track of '%s' has an unknown property '%s'; left out", track.nodePath.c_str(),
                      std::string(property).c_str()));
      return std::nullopt;
    }
    track.property = known->property;
    for (const pugi::xml_node& child : element.children("frame"))
      if (auto frame = keyFrame(child, track)) track.frames.push_back(std::move(*frame));
    // Frames may stand in any order in the file. The stable sort keeps file order among equal
    // indexes: 10, 0, 10 becomes 0, then the two 10s as written. Duplicates are not removed.
    std::stable_sort(track.frames.begin(), track.frames.end(),
                     [](const KeyFrame& a, const KeyFrame& b) { return a.index < b.index; });
    return track;
  }

  std::optional<KeyFrame> keyFrame(const pugi::xml_node& element, const TimelineTrack& track) {
    KeyFrame frame;
    std::string value = element.attribute("value").value();
    auto index = parseWholeInteger(element.attribute("index").value());
    // Visibility, pictures and events have no values in between, so their frames are never
    // blended, even when the file asks for it.
    bool blends = track.property != TrackProperty::Visible && track.property != TrackProperty::Picture &&
                  track.property != TrackProperty::Event;
    frame.tween = blends && element.attribute("tween").as_bool(true);
    // The range is tested before the cast to int, and the value is read only once the index is
    // good.
    bool ok = index && *index >= 0 && *index <= INT32_MAX;
    if (ok) {
      frame.index = static_cast<int>(*index);
      ok = readValue(track.property, value, frame);
    }
    if (!ok) {
      complain(format("key frame '%s' of '%s' is bad; left out", element.attribute("index").value(),
                      track.nodePath.c_str()));
      return std::nullopt;
    }
    // Any other source, or none, leaves the default Local.
    if (std::string_view(element.attribute("source").value()) == "frame") frame.source = TextureResType::Plist;
    return frame;
  }

  // Stores the value in the slots its property uses: position "10,20" fills the first two, colour
  // "255,128,0" all three, and "true" puts 1 in the first. Unused slots stay 0. On false the
  // caller throws the frame away.
  static bool readValue(TrackProperty property, const std::string& value, KeyFrame& frame) {
    switch (property) {
      case TrackProperty::Position:
      case TrackProperty::Scale: {
        auto pair = parseLayoutPair(value);
        if (!pair) return false;
        frame.values[0] = pair->x;
        frame.values[1] = pair->y;
        return true;
      }
      case TrackProperty::Rotation:
      case TrackProperty::Opacity: {
        auto number = parseLayoutNumber(value);
        // Opacity is parsed as a number here, so a fraction such as 127.5 is accepted, unlike in
        // the node attribute, which must be whole.
        if (!number || (property == TrackProperty::Opacity && (*number < 0 || *number > 255))) return false;
        frame.values[0] = *number;
        return true;
      }
      case TrackProperty::Color: {
        auto color = parseLayoutColor(value);
        if (!color) return false;
        frame.values[0] = color->r;
        frame.values[1] = color->g;
        frame.values[2] = color->b;
        return true;
      }
      case TrackProperty::Visible: {
        auto visible = parseLayoutBool(value);
        if (!visible) return false;
        frame.values[0] = *visible ? 1 : 0;
        return true;
      }
      case TrackProperty::Picture:
      case TrackProperty::Event:
        frame.text = value;
        // An empty path or event name makes the frame bad.
        return !value.empty();
    }
    return false;
  }

  const std::string& file_;
};

}  // namespace

// Returns a document only when the root could be read. Problems below the root and in the timeline
// are logged but do not stop it.
std::optional<LayoutDocument> parseLayout(std::string_view text, const std::string& fileForLog) {
  pugi::xml_document xml;
  // The size is passed along, so the text needs no terminating zero, and pugixml parses its own
  // copy.
  pugi::xml_parse_result result = xml.load_buffer(text.data(), text.size());
  if (!result) {
    log(LogLevel::Warning, "layout %s: not readable (%s at byte %lld)", fileForLog.c_str(), result.description(),
        static_cast<long long>(result.offset));
    return std::nullopt;
  }
  pugi::xml_node layout = xml.child("layout");
  // Asking a null pugixml node for a child gives another null node, so the one test below covers
  // both a missing layout element and a missing root.
  pugi::xml_node rootElement = layout.child("node");
  if (!rootElement) {
    log(LogLevel::Warning, "layout %s: no <layout> element with a root <node>", fileForLog.c_str());
    return std::nullopt;
  }
  Parser parser(fileForLog);
  auto root = parser.node(rootElement, 0);
  // The root comes first, so a file refused here has its timeline neither read nor logged.
  if (!root) return std::nullopt;
  LayoutDocument document;
  document.root = std::move(*root);
  document.timeline = parser.timeline(layout.child("timeline"));
  return document;
}

}  // namespace engine
