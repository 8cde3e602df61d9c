/*
 * Turns figure XML into FigureData and rejects the whole file at its first fault. readFigureFile
 * finds and loads the text, parseFigure checks the root element, and a Reader walks the children
 * in document order, filling in sheets, bones and animations. That order matters: a bone's parent,
 * and the bones an animation moves, must already have been read. The attribute helpers report a
 * fault through a shared flag and return a usable value, so the loops test the flag to stop.
 */
#include "engine/figure/FigureReader.h"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <unordered_set>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NumberText.h"
#include "engine/io/SearchPaths.h"

namespace engine {

namespace {

// Reads the elements of one file; the first fault stops it and says why.
class Reader {
 public:
  std::optional<FigureData> read(const pugi::xml_node& root) {
    FigureData figure;
    figure.frameRate = number(root, "frameRate", 30);
    // The negated range test also refuses NaN, for which both comparisons are false.
    if (ok_ && !(figure.frameRate > 0 && figure.frameRate <= 1000)) fail("frameRate out of range");
    for (pugi::xml_node node = root.first_child(); node && ok_; node = node.next_sibling()) {
      if (node.type() != pugi::node_element) continue;
      std::string_view kind = node.name();
      if (kind == "sheet") readSheet(node, figure);
      if (kind == "bone") readBone(node, figure);
      if (kind == "animation") readAnimation(node, figure);
    }
    if (ok_ && figure.bones.empty()) fail("no bones");
    if (!ok_) return std::nullopt;
    return figure;
  }

  const std::string& why() const { return why_; }

 private:
  // Keeps the first reason, as later faults may only follow from the defaults returned after it.
  void fail(std::string why) {
    if (ok_) why_ = std::move(why);
    ok_ = false;
  }

  float number(const pugi::xml_node& node, const char* name, float def) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return def;
    std::optional<double> value = parseWholeNumber(attribute.value());
    if (!value || !std::isfinite(*value)) {
      fail(format("<%s> %s=\"%s\" is not a number", node.name(), name, attribute.value()));
      return def;
    }
    return narrowToFloat(*value);
  }

  int whole(const pugi::xml_node& node, const char* name, int def, int low, int high) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return def;
    std::optional<int64_t> value = parseWholeInteger(attribute.value());
    // Tested while still 64 bits wide, so 5000000000 is refused before the cast to int could
    // change it.
    if (!value || *value < low || *value > high) {
      fail(format("<%s> %s=\"%s\" is not a whole number from %d to %d", node.name(), name, attribute.value(), low,
                  high));
      return def;
    }
    return static_cast<int>(*value);
  }

  bool flag(const pugi::xml_node& node, const char* name, bool def) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return def;
    std::string_view text = attribute.value();
    if (text != "true" && text != "false")
      fail(format("<%s> %s=\"%s\" is neither true nor false", node.name(), name, attribute.value()));
    return text == "true";
  }

  // The pose attributes present on the element; the others keep `base`.
  BonePose pose(const pugi::xml_node& node, const BonePose& base) {
    BonePose p = base;
    p.position = {number(node, "x", base.position.x), number(node, "y", base.position.y)};
    p.rotation = number(node, "rotation", base.rotation);
    p.scale = {number(node, "scaleX", base.scale.x), number(node, "scaleY", base.scale.y)};
    // Opacity is clamped, not refused: 300 becomes 255 and -5 becomes 0.
    p.opacity = std::clamp(number(node, "opacity", base.opacity), 0.0f, 255.0f);
    if (pugi::xml_attribute picture = node.attribute("picture")) p.picture = picture.value();
    return p;
  }

  void readSheet(const pugi::xml_node& node, FigureData& figure) {
    std::string plist = node.attribute("plist").value();
    if (plist.empty()) return fail("<sheet> without a plist");
    figure.sheets.push_back({plist, node.attribute("image").value()});
  }

  int boneIndex(const FigureData& figure, std::string_view name) const {
    for (size_t i = 0; i < figure.bones.size(); ++i)
      if (figure.bones[i].name == name) return static_cast<int>(i);
    return -1;
  }

  // Parents are looked up among the bones read so far, so a parent's index is lower than its
  // child's and no cycle can form. With body, arm and hand in that order, the hand may name the
  // arm (index 1), but the body can name neither.
  void readBone(const pugi::xml_node& node, FigureData& figure) {
    FigureBone bone;
    bone.name = node.attribute("name").value();
    if (bone.name.empty()) return fail("a bone without a name");
    if (boneIndex(figure, bone.name) >= 0) return fail("bone \"" + bone.name + "\" twice");
    // Tested before the push: the 512th bone passes and the 513th fails.
    if (figure.bones.size() >= kFigureMaxBones) return fail("too many bones");
    if (pugi::xml_attribute parent = node.attribute("parent"); parent && *parent.value()) {
      bone.parent = boneIndex(figure, parent.value());
      if (bone.parent < 0) return fail("bone \"" + bone.name + "\" has an unknown parent");
    }
    bone.z = whole(node, "z", 0, -1000000, 1000000);
    bone.rest = pose(node, BonePose{});
    figure.bones.push_back(std::move(bone));
  }

  void readAnimation(const pugi::xml_node& node, FigureData& figure) {
    FigureAnimationData animation;
    animation.name = node.attribute("name").value();
    if (animation.name.empty()) return fail("an animation without a name");
    if (!animationNames_.insert(animation.name).second) return fail("animation \"" + animation.name + "\" twice");
    if (figure.animations.size() >= kFigureMaxAnimations) return fail("too many animations");
    // whole() would quietly supply 1 for an absent duration, so its presence is tested separately.
    if (!node.attribute("duration")) return fail("animation \"" + animation.name + "\" without a duration");
    animation.duration = whole(node, "duration", 1, 1, 10000000);
    animation.loop = flag(node, "loop", false);
    animation.blend = whole(node, "blend", 0, 0, 10000000);
    std::unordered_set<size_t> bonesWithTracks;
    for (pugi::xml_node track = node.child("track"); track && ok_; track = track.next_sibling("track")) {
      int bone = boneIndex(figure, track.attribute("bone").value());
      if (bone < 0) return fail(format("animation \"%s\" moves an unknown bone", animation.name.c_str()));
      if (!bonesWithTracks.insert(static_cast<size_t>(bone)).second)
        return fail(format("animation \"%s\" has two tracks of one bone", animation.name.c_str()));
      // readTrack leaves the bone index at 0, so it is filled in after the push. A fault inside it
      // ends the loop, and the animation still added below is dropped when read() returns nothing.
      animation.tracks.push_back(readTrack(track, figure.bones[static_cast<size_t>(bone)], animation));
      animation.tracks.back().bone = static_cast<size_t>(bone);
    }
    figure.animations.push_back(std::move(animation));
  }

  FigureTrack readTrack(const pugi::xml_node& node, const FigureBone& bone, const FigureAnimationData& animation) {
    FigureTrack track;
    // A key inherits the attributes it omits from the key before it, the first one from the rest
    // pose. With a rest x of 5 and y of 0, a first key setting y to 3 stands at (5, 3), and a
    // second setting only rotation stays there.
    const BonePose* previous = &bone.rest;
    for (pugi::xml_node frame = node.child("frame"); frame && ok_; frame = frame.next_sibling("frame")) {
      // The count runs over all tracks of the file, so they share the one limit.
      if (++keyFrames_ > kFigureMaxKeyFrames) {
        fail("too many key frames");
        break;
      }
      FigureKeyFrame key;
      if (!frame.attribute("at")) fail("a key frame without \"at\"");
      key.at = whole(frame, "at", 0, 0, animation.duration);
      // Positions must strictly increase: trackPoseAt searches them as sorted and divides by the
      // gap between neighbours, which two keys at 7 would make zero.
      if (!track.frames.empty() && key.at <= track.frames.back().at)
        fail(format("key frames of animation \"%s\" out of order", animation.name.c_str()));
      key.tween = flag(frame, "tween", true);
      key.pose = pose(frame, *previous);
      track.frames.push_back(std::move(key));
      // push_back may move the stored keys, so the pointer is taken again after each push.
      previous = &track.frames.back().pose;
    }
    return track;
  }

  bool ok_ = true;
  std::string why_;
  std::unordered_set<std::string> animationNames_;
  size_t keyFrames_ = 0;
};

}  // namespace

std::optional<FigureData> parseFigure(std::string_view xml, std::string& why) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    why = format("not readable XML: %s at byte %lld", parsed.description(), static_cast<long long>(parsed.offset));
    return std::nullopt;
  }
  pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != "figure") {
    why = "the root is not <figure>";
    return std::nullopt;
  }
  Reader reader;
  // The reader copies names and paths into strings, so the result does not depend on the document,
  // which is destroyed on return.
  std::optional<FigureData> figure = reader.read(root);
  if (!figure) why = reader.why();
  return figure;
}

std::optional<FigureData> readFigureFile(const std::string& fileName) {
  std::string path = SearchPaths::instance().fullPathFor(fileName);
  if (path.empty()) {
    logOnce(LogLevel::Warning, "figure:" + fileName, "figure: \"%s\" not found", fileName.c_str());
    return std::nullopt;
  }
  std::optional<std::string> text = Files::readText(path);
  if (!text) return std::nullopt;
  std::string why;
  std::optional<FigureData> figure = parseFigure(*text, why);
  if (!figure) {
    logOnce(LogLevel::Warning, "figure:" + fileName, "figure: \"%s\" is malformed: %s", fileName.c_str(), why.c_str());
    return std::nullopt;
  }
  figure->name = figureNameOf(fileName);
  return figure;
}

// The last dot ends the name, unless it is the first character: "a/k1.v2.xml" gives "k1.v2", and
// ".k1" stays ".k1".
std::string figureNameOf(const std::string& fileName) {
  size_t slash = fileName.find_last_of('/');
  std::string base = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
  size_t dot = base.find_last_of('.');
  return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

}  // namespace engine
