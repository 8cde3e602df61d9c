/*
 * Checks how the texture cache loads pictures by name, calls back after a deferred load, builds
 * textures from raw pixels and lets go of them again. A picture that cannot be loaded still yields
 * a texture, a placeholder, so most checks tell the two apart by isPlaceholder and by size. The
 * cache is a shared instance tied to the director's back end, and some tests swap in a back end of
 * their own to watch that link. Deferred loads need a frame to run before their results can be
 * read.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Director.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Size;
using engine::Texture;
using engine::TextureCache;

class TextureCacheTest : public testing_support::RenderTest {};

TEST_F(TextureCacheTest, SizesComeFromThePictureHeaderOnTheHeadlessBackEnd) {
  Texture* texture = TextureCache::getInstance()->addImage("sheet.png");
  ASSERT_NE(texture, nullptr);
  EXPECT_FALSE(texture->isPlaceholder());
  EXPECT_EQ(texture->getContentSize(), Size(128, 64));
  EXPECT_EQ(texture->getName(), "sheet.png");
  // Asking again must return the same object, not a second load of the same file.
  EXPECT_EQ(TextureCache::getInstance()->addImage("sheet.png"), texture);
  EXPECT_EQ(TextureCache::getInstance()->getTextureForKey("sheet.png"), texture);
}

TEST_F(TextureCacheTest, MissingAndUndecodablePicturesGivePlaceholdersLoggedOncePerName) {
  // One name has no file and the other has a file that cannot be decoded; both must end the same
  // way.
  for (const char* name : {"nowhere.png", "broken.png"}) {
    SCOPED_TRACE(name);
    Texture* first = TextureCache::getInstance()->addImage(name);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isPlaceholder());
    EXPECT_EQ(first->getContentSize(), Size(Texture::kPlaceholderSize, Texture::kPlaceholderSize));
    EXPECT_EQ(first->getPlaceholderColor(), Texture::placeholderColorFor(name));
    // Emptying the cache forces a second attempt at loading. The log must still hold one line, so
    // the record of reported names outlives the cached textures.
    TextureCache::getInstance()->removeAllTextures();
    TextureCache::getInstance()->addImage(name);
    EXPECT_EQ(linesMentioning(name), 1u);
  }
  EXPECT_NE(Texture::placeholderColorFor("a.png"), Texture::placeholderColorFor("b.png"));
}

TEST_F(TextureCacheTest, APictureMissingEarlierIsFoundOnceItsFolderHasIt) {
  EXPECT_TRUE(TextureCache::getInstance()->addImage("digits.png")->isPlaceholder());
  // The failed attempt above must not settle the matter: after a new search path, the same name
  // has to be looked up again.
  engine::SearchPaths::instance().addSearchPath("fonts");
  Texture* found = TextureCache::getInstance()->addImage("digits.png");
  EXPECT_FALSE(found->isPlaceholder());
  EXPECT_EQ(found->getContentSize(), Size(64, 32));
}

TEST_F(TextureCacheTest, AsyncCompletionRunsInTheNextFrameWithTheTexture) {
  std::vector<std::pair<std::string, Size>> done;
  // Makes a callback that notes the given name and the texture's size. It holds done by reference,
  // so done must live until the frame that runs the callbacks.
  auto record = [&](const char* name) {
    return [&done, name](Texture* texture) { done.emplace_back(name, texture->getContentSize()); };
  };
  TextureCache::getInstance()->addImageAsync("sheet.png", record("sheet"));
  TextureCache::getInstance()->addImageAsync("missing.png", record("missing"));
  // Neither callback may run inside the request itself, even for a file that is missing.
  EXPECT_TRUE(done.empty());
  uint64_t requested = director->getTotalFrames();
  runFrames(1);
  ASSERT_EQ(done.size(), 2u);
  EXPECT_EQ(director->getTotalFrames(), requested + 1);
  EXPECT_EQ(done[0], std::make_pair(std::string("sheet"), Size(128, 64)));
  // A failed load calls back too, in its turn, and passes the 64 x 64 placeholder instead of null.
  EXPECT_EQ(done[1], std::make_pair(std::string("missing"), Size(64, 64)));
  EXPECT_NE(TextureCache::getInstance()->getTextureForKey("sheet.png"), nullptr);
}

// A reference-counted target for the form of the request that takes an object and a method. It
// keeps the bare pointer and does not retain the texture.
class Loader : public engine::Ref {
 public:
  void loaded(engine::Ref* texture) { got = static_cast<Texture*>(texture); }
  Texture* got = nullptr;
};

TEST_F(TextureCacheTest, AsyncTargetIsKeptAliveUntilItsCallback) {
  auto* loader = new Loader();
  TextureCache::getInstance()->addImageAsync("button.png", loader, engine::callfuncOSelector(&Loader::loaded));
  loader->release();  // only the pending load holds it now
  // Creation gives 1, the request adds 1 and the release takes 1 away, which leaves the request's
  // own.
  EXPECT_EQ(loader->getReferenceCount(), 1u);
  // Without this reference the loader would be destroyed when the load finishes, and the reads
  // below would touch freed memory.
  loader->retain();
  runFrames(1);
  ASSERT_NE(loader->got, nullptr);
  EXPECT_EQ(loader->got->getContentSize(), Size(100, 40));
  // The request has given up its reference after the callback, so the last release below deletes
  // the loader.
  EXPECT_EQ(loader->getReferenceCount(), 1u);
  loader->release();
}

TEST_F(TextureCacheTest, RemovalDropsTexturesFromTheCache) {
  TextureCache* cache = TextureCache::getInstance();
  Texture* sheet = cache->addImage("sheet.png");
  cache->addImage("button.png");
  // The pointer is not used after this, since the cache may have held the last reference to it.
  cache->removeTexture(sheet);
  EXPECT_EQ(cache->getTextureForKey("sheet.png"), nullptr);
  EXPECT_EQ(cache->getTextureCount(), 1u);
  cache->removeTextureForKey("button.png");
  EXPECT_EQ(cache->getTextureCount(), 0u);
}

// A back end always made in the same place, as a new one can land where the last one stood.
class SamePlaceBackend : public engine::HeadlessBackend {
 public:
  // Ignores the size asked for and returns the one static block, so two of these must never be
  // alive at once.
  static void* operator new(size_t) { return place; }
  // The block is not from the heap, so there is nothing to free; the destructor still runs before
  // this.
  static void operator delete(void*) {}

 private:
  alignas(std::max_align_t) static inline unsigned char place[256];
};
// The operator new above cannot check the size, so a back end that outgrows the block stops the
// build here.
static_assert(sizeof(SamePlaceBackend) <= 256);

TEST_F(TextureCacheTest, ABackEndMadeWhereTheLastOneStoodStartsANewCache) {
  engine::Director* director = engine::Director::getInstance();
  director->setBackend(std::unique_ptr<engine::Backend>(new SamePlaceBackend));
  const engine::Backend* first = director->getBackend();
  TextureCache* cache = TextureCache::getInstance();
  cache->addImage("sheet.png");
  ASSERT_EQ(cache->getTextureCount(), 1u);
  // Destroys the first back end before the second is built. Otherwise the new one would be
  // constructed over an object still in use.
  director->setBackend(nullptr);
  director->setBackend(std::unique_ptr<engine::Backend>(new SamePlaceBackend));
  // Makes sure the setup worked: with equal addresses, comparing pointers cannot show that the
  // back end is a new one, yet the cache must start empty.
  ASSERT_EQ(director->getBackend(), first);
  EXPECT_EQ(cache->getTextureForKey("sheet.png"), nullptr);
  EXPECT_EQ(cache->getTextureCount(), 0u);
}

// Records what the cache asks it to decode ahead and to forget.
class DecodingAheadBackend : public engine::HeadlessBackend {
 public:
  // Copies the paths and appends them, because the span only borrows the caller's strings.
  void decodeAhead(std::span<const std::string> paths) override {
    asked.insert(asked.end(), paths.begin(), paths.end());
  }
  void forgetDecodedAhead() override { ++forgotten; }
  std::vector<std::string> asked;
  int forgotten = 0;
};

TEST_F(TextureCacheTest, OnlyPicturesFoundAndNotYetLoadedAreDecodedAhead) {
  // The director owns this back end; the raw pointer is kept to read what it recorded.
  auto* backend = new DecodingAheadBackend;
  engine::Director::getInstance()->setBackend(std::unique_ptr<engine::Backend>(backend));
  TextureCache* cache = TextureCache::getInstance();
  cache->addImage("sheet.png");
  const std::string names[] = {"sheet.png", "nowhere.png", "button.png", "button_pressed.png"};
  cache->decodeAhead(names);
  // Of four names, sheet.png is already loaded and nowhere.png is not found, which leaves two.
  // They arrive in the order asked and as full paths.
  ASSERT_EQ(backend->asked.size(), 2u);
  EXPECT_EQ(backend->asked[0], engine::SearchPaths::instance().fullPathFor("button.png"));
  EXPECT_EQ(backend->asked[1], engine::SearchPaths::instance().fullPathFor("button_pressed.png"));
  cache->forgetDecodedAhead();
  EXPECT_EQ(backend->forgotten, 1);
}

TEST_F(TextureCacheTest, PicturesMadeFromPixelsAreKeptByKeyAndReplacedByANewOne) {
  // Four bytes a pixel, so 6 x 4 takes 96.
  std::vector<uint8_t> mask(6 * 4 * 4, 255);
  TextureCache* cache = TextureCache::getInstance();
  Texture* first = cache->addImageFromPixels("minimap:mask", 6, 4, mask);
  EXPECT_FALSE(first->isPlaceholder());
  EXPECT_EQ(first->getContentSize(), Size(6, 4));
  EXPECT_EQ(cache->getTextureForKey("minimap:mask"), first);
  EXPECT_EQ(cache->addImage("minimap:mask"), first);  // what sprites made by name reach

  // Holding the old texture also keeps its address taken, so the new one cannot land there and the
  // comparison below means something.
  engine::RefPtr<Texture> held(first);  // a sprite still showing the old mask keeps it
  std::vector<uint8_t> bigger(8 * 8 * 4, 0);
  Texture* second = cache->addImageFromPixels("minimap:mask", 8, 8, bigger);
  EXPECT_NE(second, first);
  EXPECT_EQ(cache->getTextureForKey("minimap:mask"), second);
  EXPECT_EQ(held->getContentSize(), Size(6, 4));
  // A key that names no file must not be reported as a missing picture.
  EXPECT_EQ(linesMentioning("minimap"), 0u);
}

// The ten bytes fit none of the sizes: 2 x 2 needs 16, 0 x 3 has no pixels, and -1 x -10 has a
// positive product although neither side is valid.
TEST_F(TextureCacheTest, PixelsThatDoNotMatchTheirSizeGiveAPlaceholderAndOneLogLine) {
  std::vector<uint8_t> pixels(10, 0);
  struct Case {
    int w, h;
  } cases[] = {{2, 2}, {0, 3}, {-1, -10}};
  for (const Case& c : cases) {
    Texture* texture = Texture::createFromPixels(c.w, c.h, pixels, "odd");
    EXPECT_TRUE(texture->isPlaceholder()) << c.w << "x" << c.h;
  }
  // Each of the three calls logs a line, even under the same name, unlike missing files, which are
  // logged once.
  EXPECT_EQ(linesMentioning("odd"), 3u);
}

}  // namespace
