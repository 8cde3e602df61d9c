/*
 * Builds nodes from layout data: each maker creates one node, fills it in and returns it, leaving
 * parenting to the caller. The shared helpers are layered, with scroll properties calling panel
 * ones, panel calling widget ones and those the plain node ones, and each layer runs the one
 * beneath it before adding its own. Absent values mostly become defaults, and unknown words fall
 * back to a fixed choice without a log line. Order matters between pictures and size: picture
 * widgets load their pictures before the shared properties, sprites after them.
 */
#include "engine/layout/WidgetReaders.h"

#include "engine/layout/NodeReader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"

namespace engine {
namespace {

// A missing or unknown word gives vertical, so a misspelt direction still yields a view that
// scrolls.
ScrollView::Direction directionOf(const LayoutNodeData& data) {
  std::string direction = data.getString("direction", "vertical");
  if (direction == "none") return ScrollView::Direction::None;
  if (direction == "horizontal") return ScrollView::Direction::Horizontal;
  if (direction == "both") return ScrollView::Direction::Both;
  return ScrollView::Direction::Vertical;
}

// An explicit gravity is taken as written, without checking that it suits the list's direction.
// The fallback centres items across the scroll axis: a vertical list gets CenterHorizontal, a
// horizontal one CenterVertical.
ListView::Gravity gravityOf(const LayoutNodeData& data, bool vertical) {
  std::string gravity = data.getString("gravity");
  if (gravity == "left") return ListView::Gravity::Left;
  if (gravity == "right") return ListView::Gravity::Right;
  if (gravity == "top") return ListView::Gravity::Top;
  if (gravity == "bottom") return ListView::Gravity::Bottom;
  if (gravity == "centerVertical") return ListView::Gravity::CenterVertical;
  if (gravity == "centerHorizontal") return ListView::Gravity::CenterHorizontal;
  return vertical ? ListView::Gravity::CenterHorizontal : ListView::Gravity::CenterVertical;
}

// Calls `load(path, source)` with the node's picture of that role, or with nothing.
template <typename Load>
void loadPicture(const LayoutNodeData& data, const char* role, Load load) {
  // When the role is missing, load is not called at all, so the widget keeps whatever it had for
  // that picture.
  const LayoutPicture* picture = data.picture(role);
  if (picture) load(picture->path, picture->source);
}

// A size in the file stretches a picture widget's pictures; without one it takes the picture's.
void applyPictureWidgetProperties(Widget* widget, const LayoutNodeData& data) {
  NodeReader::applyWidgetProperties(widget, data);
  if (data.has("size")) widget->ignoreContentAdaptWithSize(false);
}

// The file's colour has no alpha, so it is widened to four channels by the Color4B constructor;
// the fallback is used whole, with its own alpha.
Color4B textColorOf(const LayoutNodeData& data, const char* key, Color4B fallback) {
  return data.has(key) ? Color4B(data.getColor(key)) : fallback;
}

// Words other than "center" and "right" mean left, as does a missing hAlign.
TextHAlignment hAlignOf(const LayoutNodeData& data) {
  std::string align = data.getString("hAlign", "left");
  return align == "center" ? TextHAlignment::Center : align == "right" ? TextHAlignment::Right : TextHAlignment::Left;
}

// Words other than "center" and "bottom" mean top, as does a missing vAlign.
TextVAlignment vAlignOf(const LayoutNodeData& data) {
  std::string align = data.getString("vAlign", "top");
  return align == "center" ? TextVAlignment::Center : align == "bottom" ? TextVAlignment::Bottom : TextVAlignment::Top;
}

// The caller picks the clipping default because plain panels let children show outside their
// bounds while scrolling views cut them off; a clipping value in the file overrides either.
void applyPanelProperties(Layout* panel, const LayoutNodeData& data, bool clipsByDefault) {
  NodeReader::applyWidgetProperties(panel, data);
  loadPicture(data, "background",
              [&](const std::string& path, TextureResType source) { panel->setBackGroundImage(path, source); });
  // Giving a backgroundColor is enough to get a fill: with no explicit type, its presence selects
  // "solid". An explicit type wins, so "none" beside a colour turns the fill off, and so does a
  // word that is not "solid".
  std::string colorType = data.getString("backgroundColorType", data.has("backgroundColor") ? "solid" : "none");
  panel->setBackGroundColorType(colorType == "solid" ? Layout::BackGroundColorType::Solid
                                                     : Layout::BackGroundColorType::None);
  // Colour and opacity are set even when the fill is off, so switching the type on later shows the
  // file's values, or opaque white where it gave none.
  panel->setBackGroundColor(data.getColor("backgroundColor", Color3B::WHITE));
  panel->setBackGroundColorOpacity(static_cast<uint8_t>(data.getInt("backgroundOpacity", 255)));
  panel->setClippingEnabled(data.getBool("clipping", clipsByDefault));
}

// Also serves list views. The panel step runs first, so the view has its own size before the inner
// container's size is set.
void applyScrollProperties(ScrollView* view, const LayoutNodeData& data) {
  applyPanelProperties(view, data, true);
  view->setDirection(directionOf(data));
  view->setBounceEnabled(data.getBool("bounce", false));
  view->setInertiaScrollEnabled(data.getBool("inertia", true));
  // Without an innerSize the inner container is left as the view made it.
  if (data.has("innerSize")) view->setInnerContainerSize(data.getSize("innerSize"));
}

}  // namespace

Node* makeNode(const LayoutNodeData& data) {
  Node* node = Node::create();
  NodeReader::applyNodeProperties(node, data);
  return node;
}

Node* makePanel(const LayoutNodeData& data) {
  Layout* panel = Layout::create();
  applyPanelProperties(panel, data, false);
  return panel;
}

Node* makeScrollView(const LayoutNodeData& data) {
  ScrollView* view = ScrollView::create();
  applyScrollProperties(view, data);
  return view;
}

Node* makeListView(const LayoutNodeData& data) {
  ListView* list = ListView::create();
  applyScrollProperties(list, data);
  // The direction is read back from the list, so it has to follow applyScrollProperties. Only
  // horizontal counts as not vertical: a list set to "both" or "none" gets the vertical default
  // gravity, CenterHorizontal.
  bool vertical = list->getDirection() != ScrollView::Direction::Horizontal;
  list->setItemsMargin(data.getFloat("itemMargin", 0));
  list->setGravity(gravityOf(data, vertical));
  return list;
}

Node* makeSprite(const LayoutNodeData& data) {
  Sprite* sprite = Sprite::create();
  // The shared properties go first here, unlike in the picture widgets, so a size from the file
  // lasts only when there is no "normal" picture to replace it.
  NodeReader::applyNodeProperties(sprite, data);
  // The picture sets the sprite's size.
  loadPicture(data, "normal", [&](const std::string& path, TextureResType source) {
    // The same choice of setter as in setNodePicture, which changes the picture later on.
    if (source == TextureResType::Plist)
      sprite->setSpriteFrame(path);
    else
      sprite->setTexture(path);
  });
  sprite->setFlippedX(data.getBool("flipX", false));
  sprite->setFlippedY(data.getBool("flipY", false));
  return sprite;
}

// Pictures go in before applyPictureWidgetProperties, so that a size in the file is applied to a
// button that already has them and is not overwritten by a later load.
Node* makeButton(const LayoutNodeData& data) {
  Button* button = Button::create();
  auto normal = [&](const std::string& p, TextureResType t) { button->loadTextureNormal(p, t); };
  auto pressed = [&](const std::string& p, TextureResType t) { button->loadTexturePressed(p, t); };
  auto disabled = [&](const std::string& p, TextureResType t) { button->loadTextureDisabled(p, t); };
  loadPicture(data, "normal", normal);
  loadPicture(data, "pressed", pressed);
  loadPicture(data, "disabled", disabled);
  applyPictureWidgetProperties(button, data);
  // Title settings are touched only when present, leaving the button's own defaults otherwise. The
  // 24 below is therefore not the size of a title whose titleSize is omitted.
  if (data.has("titleFont")) button->setTitleFontName(data.getString("titleFont"));
  if (data.has("titleSize")) button->setTitleFontSize(data.getFloat("titleSize", 24));
  if (data.has("titleColor")) button->setTitleColor(data.getColor("titleColor"));
  if (data.has("title")) button->setTitleText(data.getString("title"));
  button->setPressedActionEnabled(data.getBool("zoomOnPress", false));
  // Set whether or not zoomOnPress is on, so code that enables the press action later gets the
  // file's scale.
  button->setZoomScale(data.getFloat("zoomScale", 0.1f));
  return button;
}

Node* makeImageView(const LayoutNodeData& data) {
  ImageView* image = ImageView::create();
  loadPicture(data, "normal", [&](const std::string& p, TextureResType t) { image->loadTexture(p, t); });
  applyPictureWidgetProperties(image, data);
  return image;
}

Node* makeText(const LayoutNodeData& data) {
  // The text is created with its string, font and size at once; colour and alignment follow as
  // separate calls.
  Text* text = Text::create(data.getString("text"), data.getString("font"), data.getFloat("fontSize", 20));
  text->setTextColor(textColorOf(data, "textColor", {255, 255, 255, 255}));
  text->setTextHorizontalAlignment(hAlignOf(data));
  text->setTextVerticalAlignment(vAlignOf(data));
  NodeReader::applyWidgetProperties(text, data);
  // areaSize is a key apart from size: it sets the area the text is laid out in, and is applied
  // after any size from the shared properties.
  if (data.has("areaSize")) text->setTextAreaSize(data.getSize("areaSize"));
  return text;
}

// Only the string and the font are read specially; fontSize, textColor and the alignments are not
// looked at, so tinting comes from the node's "color".
Node* makeTextBMFont(const LayoutNodeData& data) {
  TextBMFont* text = TextBMFont::create(data.getString("text"), data.getString("font"));
  NodeReader::applyWidgetProperties(text, data);
  return text;
}

Node* makeTextField(const LayoutNodeData& data) {
  TextField* field =
      TextField::create(data.getString("placeholder"), data.getString("font"), data.getFloat("fontSize", 20));
  field->setTextColor(textColorOf(data, "textColor", {255, 255, 255, 255}));
  field->setPlaceHolderColor(textColorOf(data, "placeholderColor", {166, 166, 166, 255}));
  // The length limit and password mode are in place before the starting text is set below.
  field->setMaxLength(data.getInt("maxLength", 0));
  field->setPasswordEnabled(data.getBool("password", false));
  field->setString(data.getString("text"));
  NodeReader::applyWidgetProperties(field, data);
  return field;
}

Node* makeSlider(const LayoutNodeData& data) {
  Slider* slider = Slider::create();
  loadPicture(data, "bar", [&](const std::string& p, TextureResType t) { slider->loadBarTexture(p, t); });
  loadPicture(data, "progress", [&](const std::string& p, TextureResType t) { slider->loadProgressBarTexture(p, t); });
  // The ball's three pictures go in with one call that takes a single source, so the pressed and
  // disabled pictures must come from the same kind of source as the normal one. A missing one is
  // passed as an empty path, and without a normal ball the other two are not used.
  const LayoutPicture* ball = data.picture("ball");
  const LayoutPicture* pressed = data.picture("ballPressed");
  const LayoutPicture* disabled = data.picture("ballDisabled");
  if (ball)
    slider->loadSlidBallTextures(ball->path, pressed ? pressed->path : "", disabled ? disabled->path : "",
                                 ball->source);
  applyPictureWidgetProperties(slider, data);
  // A whole number, unlike the loading bar's percent, and 0 when omitted.
  slider->setPercent(data.getInt("percent", 0));
  return slider;
}

// Each of the five pictures is optional and loaded on its own, so a box may have, say, a
// background and a cross but no disabled look.
Node* makeCheckBox(const LayoutNodeData& data) {
  CheckBox* box = CheckBox::create();
  loadPicture(data, "background", [&](const std::string& p, TextureResType t) { box->loadTextureBackGround(p, t); });
  loadPicture(data, "backgroundSelected",
              [&](const std::string& p, TextureResType t) { box->loadTextureBackGroundSelected(p, t); });
  loadPicture(data, "backgroundDisabled",
              [&](const std::string& p, TextureResType t) { box->loadTextureBackGroundDisabled(p, t); });
  loadPicture(data, "cross", [&](const std::string& p, TextureResType t) { box->loadTextureFrontCross(p, t); });
  loadPicture(data, "crossDisabled",
              [&](const std::string& p, TextureResType t) { box->loadTextureFrontCrossDisabled(p, t); });
  applyPictureWidgetProperties(box, data);
  box->setSelected(data.getBool("selected", false));
  return box;
}

Node* makeLoadingBar(const LayoutNodeData& data) {
  LoadingBar* bar = LoadingBar::create();
  loadPicture(data, "bar", [&](const std::string& p, TextureResType t) { bar->loadTexture(p, t); });
  applyPictureWidgetProperties(bar, data);
  // Only "right" selects Right; a missing or different word gives Left.
  bar->setDirection(data.getString("barDirection") == "right" ? LoadingBar::Direction::Right
                                                              : LoadingBar::Direction::Left);
  // A bar without a percent starts full, while a slider starts at 0.
  bar->setPercent(data.getFloat("percent", 100));
  return bar;
}

}  // namespace engine
