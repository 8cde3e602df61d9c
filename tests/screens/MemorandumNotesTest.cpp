/*
 * Opens notes from the memorandum's note tab and checks the picture and text of each tip. The
 * fixture writes an item table with twelve notes into a temporary pack, stores a carried list
 * naming the same notes, and only then creates the book, which finds its data through the search
 * paths and the store. Tests look up a note's menu item by its id, tap it and inspect the named
 * tip nodes below rootNode. A tip has to be closed before the next note is opened.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "engine/ui/MenuItem.h"
#include "screens/Memorandum.h"
#include "tests/support/ScreenFixtureTest.h"
#include "tests/support/TestPaths.h"

namespace {

// The table is one flat run of fields: field f of item id stands at id * 37 + f, so the rows must
// cover the highest note id, 236.
constexpr int kRows = 447;
constexpr int kFields = 37;
const std::string kTipFolder = "map/event/special_tips_bg/";

// A note of the item table's fixture: its id, picture kind and the picture its tip shows.
struct Note {
  int id;
  int kind;
  const char* picture;  // "" for no picture of the seven
};

// The notes at the first twelve places of the tab, one per picture kind and two outside them.
const Note kNotes[] = {
    {90, 1, "special_tips_bg_boshu.jpg"},
    {233, 3, "special_tips_bg_boshu.jpg"},
    {234, 4, "special_tips_bg_boshu.jpg"},
    {85, 6, "special_tips_bg_boshu.jpg"},
    {102, 2, "special_tips_bg_zhujian.jpg"},
    {104, 5, "special_tips_bg_shu.jpg"},
    {81, 7, "special_tips_bg_yuanpan.jpg"},
    {235, 8, "special_tips_bg_zitiao.jpg"},
    {236, 9, "special_tips_bg_lingpai.jpg"},
    {97, 10, "special_tips_bg_guijia.jpg"},
    {178, 0, ""},
    {232, 11, ""},
};

// Used both to write the table and to check the tip, so the two cannot drift apart.
std::string noteText(int id) {
  return "note " + std::to_string(id);
}

// An item table of empty rows but for the notes' names, picture kinds and texts.
void writeItemTable(const std::filesystem::path& root) {
  // Name, picture kind and text are fields 1, 9 and 23. For note 90 the row starts at 90 * 37 =
  // 3330, which puts them at 3331, 3339 and 3353.
  std::vector<std::string> fields(kRows * kFields, "0");
  for (const Note& note : kNotes) {
    fields[note.id * kFields + 1] = "Note" + std::to_string(note.id);
    fields[note.id * kFields + 9] = std::to_string(note.kind);
    fields[note.id * kFields + 23] = noteText(note.id);
  }
  std::string table;
  // Each field is followed by "@", the last one included.
  for (const std::string& field : fields) table += field + "@";
  std::filesystem::create_directories(root / "qzr");
  engine::Value::Map file;
  file.set("a0", engine::Value(table));
  ASSERT_TRUE(engine::writePropertyListFile((root / "qzr/wp_new.xml").string(), engine::Value(file)));
}

class MemorandumNotesTest : public testing_support::ScreenFixtureTest {
 protected:
  // The pack is the search root and the assets are added behind it, so the table comes from the
  // pack and the pictures from the assets. The root is set only after the table is written.
  void SetUp() override {
    ScreenFixtureTest::SetUp();
    const std::filesystem::path table = folder / "pack";
    writeItemTable(table);
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(table.string() + "/");
    paths.addSearchPath(std::string(GRAVELIGHT_ASSETS) + "/");
    paths.addSearchPath(std::string(GRAVELIGHT_ASSETS) + "/res/");
    std::string stock;
    // One "0.0," entry for each row of the item table.
    for (int id = 0; id < kRows; ++id) stock += "0.0,";
    engine::Store::select().setString("WP_Sum", stock);
    std::string carried;
    // Builds "90,1_233,1_234,1" and so on: id and count by a comma, items by an underscore, with
    // none in front of the first.
    for (const Note& note : kNotes) carried += (carried.empty() ? "" : "_") + std::to_string(note.id) + ",1";
    engine::Store::select().setString("WP_List", carried);
    book = Memorandum::createMemorandum();
    scene->addChild(book->init("note"), 10);
    runFrames(2);
  }
  // Searches depth first below rootNode. Type and tag must both match, so another kind of node
  // with the same tag is passed over; null means that no such name is shown. The lambda calls
  // itself through the std::function, which is why its type is spelled out.
  engine::MenuItem* nameOf(int id) {
    std::function<engine::MenuItem*(engine::Node*)> seek = [&](engine::Node* node) -> engine::MenuItem* {
      for (engine::Node* child : node->getChildren()) {
        if (auto* item = dynamic_cast<engine::MenuItemLabel*>(child); item && item->getTag() == id) return item;
        if (engine::MenuItem* found = seek(child)) return found;
      }
      return nullptr;
    };
    return seek(book->rootNode);
  }
  engine::Node* tip() { return book->rootNode->getChildByName("event_special_tips_bg"); }
  // The picture the open tip shows.
  engine::Texture* tipPicture() {
    // Goes from the tip's menu to its first item and on to that item's normal image. A closed tip,
    // an empty menu or another node type ends in null, which the notes without a picture accept.
    engine::Node* menu = tip();
    if (!menu || menu->getChildren().empty()) return nullptr;
    auto* item = dynamic_cast<engine::MenuItemImage*>(menu->getChildren().front());
    auto* picture = item ? dynamic_cast<engine::Sprite*>(item->getNormalImage()) : nullptr;
    return picture ? picture->getTexture() : nullptr;
  }
  // Taps the middle of the label, converted from its own coordinates to the screen's.
  void tapName(int id) {
    engine::MenuItem* name = nameOf(id);
    ASSERT_NE(name, nullptr) << id;
    const engine::Size size = name->getContentSize();
    tap(name->convertToWorldSpace({size.width / 2, size.height / 2}));
  }

  std::unique_ptr<Memorandum> book;
};

TEST_F(MemorandumNotesTest, ANoteOpensOnThePictureOfItsKindWithItsText) {
  engine::TextureCache& textures = *engine::TextureCache::getInstance();
  for (const Note& note : kNotes) {
    SCOPED_TRACE(note.id);
    tapName(note.id);
    ASSERT_NE(tip(), nullptr);
    auto* words = dynamic_cast<engine::Label*>(book->rootNode->getChildByName("event_special_tips_label"));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getString(), noteText(note.id));
    engine::Texture* shown = tipPicture();
    // Tests the first character, so the empty string of kinds 0 and 11 takes the other branch.
    if (*note.picture) {
      ASSERT_NE(shown, nullptr);
      // Textures are compared by pointer: loading a path already in the cache returns the same
      // texture object.
      EXPECT_EQ(shown, textures.addImage(kTipFolder + note.picture));
    } else {
      for (const char* other : {"special_tips_bg_boshu.jpg", "special_tips_bg_zhujian.jpg", "special_tips_bg_shu.jpg",
                                "special_tips_bg_yuanpan.jpg", "special_tips_bg_zitiao.jpg",
                                "special_tips_bg_lingpai.jpg", "special_tips_bg_guijia.jpg"}) {
        EXPECT_NE(shown, textures.addImage(kTipFolder + other)) << "a kind outside 1 to 10 has no picture";
      }
    }
    runFrames(30);
    tap({360, 640});  // the picture closes the tip
    // Picture and text must both be gone, or the next round could find the old ones.
    EXPECT_EQ(tip(), nullptr);
    EXPECT_EQ(book->rootNode->getChildByName("event_special_tips_label"), nullptr);
  }
}

// The callback is called directly, since a tap might miss a scrolled name for other reasons.
// Moving the list back and calling again shows that the position alone made the difference.
TEST_F(MemorandumNotesTest, ANameScrolledOutOfTheBandOpensNothing) {
  engine::MenuItem* name = nameOf(90);
  ASSERT_NE(name, nullptr);
  engine::Node* list = name->getParent()->getParent();  // the names' menu in the scrolled content
  list->setPositionY(list->getPositionY() + 200);       // the first row above the band's top at 1085
  book->menuNoteOpenCallBack(name);
  EXPECT_EQ(tip(), nullptr);
  list->setPositionY(list->getPositionY() - 200);
  book->menuNoteOpenCallBack(name);
  EXPECT_NE(tip(), nullptr);
}

}  // namespace
