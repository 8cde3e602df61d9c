/*
 * Turns a StrikeFrames run into something the scene can show: a still sprite or a one-pass
 * animation. Both public functions first go through the sheet table, which loads the plist into
 * the shared SpriteFrameCache on first need, and then fetch frames from that cache by name. The
 * order matters, since a name looked up before its sheet is loaded would come out as a
 * placeholder.
 */
#include "battle/BattleStrikes.h"

#include "engine/base/Log.h"
#include "engine/render/Animate.h"
#include "engine/render/Animation.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/Texture.h"

using namespace engine;

namespace {

struct SheetRow {
  StrikeSheet sheet;
  // Path of the plist, which is also the key by which the cache is asked whether the sheet is
  // already loaded.
  const char* file;
  const char* firstFrame;
  // Must hold exactly one int conversion. With "shouji000%d.png" index 3 gives "shouji0003.png",
  // while "zhuahen.swf/00%02d" pads, so 3 gives "zhuahen.swf/0003" and 12 gives
  // "zhuahen.swf/0012".
  const char* pattern;  // printf, with the frame's index
};

constexpr SheetRow kSheets[] = {
    {StrikeSheet::Shouji, "qzr_donghua/new_combat/shouji.plist", "shouji0001.png", "shouji000%d.png"},
    {StrikeSheet::Daohen, "qzr_donghua/new_combat/daohen_0.plist", "daohen_0_0001.png", "daohen_0_000%d.png"},
    {StrikeSheet::Zhuahen, "qzr_donghua/new_combat/zhuahen.plist", "zhuahen.swf/0001", "zhuahen.swf/00%02d"},
    {StrikeSheet::Dapan, "qzr_donghua/new_combat/dapan.plist", "shengui_0001.png", "shengui_000%d.png"},
    {StrikeSheet::Zan, "qzr_donghua/new_combat/zan.plist", "zan001.png", "zan00%d.png"},
    {StrikeSheet::Attack, "qzr_donghua/new_combat/Attack_100_7.plist", "Attack_107_0001.png", "Attack_107_000%d.png"},
    {StrikeSheet::Xuewu, "qzr_donghua/new_combat/xuewu.plist", "sm_gs_superskill1_46_hit_0001.png",
     "sm_gs_superskill1_46_hit_000%d.png"},
    {StrikeSheet::Zhansha, "qzr_donghua/new_combat/zhansha.plist", "daoguang_0001.png", "daoguang_000%d.png"},
    {StrikeSheet::Qiangji, "qzr_donghua/new_combat/qiangji.plist", "qiangji.swf/0001", "qiangji.swf/00%02d"},
    {StrikeSheet::Feizhen, "qzr_donghua/new_combat/feizhen.plist", "feizhen001.png", "feizhen00%d.png"},
    {StrikeSheet::Attack102, "qzr_donghua/new_combat/Attack_100_3.plist", "Attack_102_0001.png",
     "Attack_102_000%d.png"},
    {StrikeSheet::Attack105, "qzr_donghua/new_combat/Attack_100_5.plist", "Attack_105_0001.png",
     "Attack_105_000%d.png"},
    {StrikeSheet::Daji, "qzr_donghua/new_combat/daji.plist", "sm_gs_superskill1_45_hit_0001.png",
     "sm_gs_superskill1_45_hit_000%d.png"},
    {StrikeSheet::Nao, "qzr_donghua/new_combat/nao.plist", "1837-1.png", "1837-%d.png"},
};

const SheetRow& loaded(StrikeSheet sheet) {
  // A sheet without a row falls back to the first row, so the result always refers to an entry of
  // the static table and stays valid after the call.
  const SheetRow* row = &kSheets[0];
  for (const SheetRow& r : kSheets) {
    if (r.sheet == sheet) row = &r;
  }
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  if (!cache->isSpriteFramesWithFileLoaded(row->file)) cache->addSpriteFramesWithFile(row->file);
  return *row;
}

SpriteFrame* frameOrPlaceholder(const std::string& name) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  if (cache->hasSpriteFrame(name)) return cache->getSpriteFrameByName(name);
  // The key contains the frame name, so each missing frame is logged once rather than at every
  // strike.
  logOnce(LogLevel::Warning, "strike:" + name, "battle: no frame %s; a placeholder shows", name.c_str());
  Texture* placeholder = Texture::createPlaceholder(name);
  return SpriteFrame::createWithTexture(placeholder, Rect(0, 0, Texture::kPlaceholderSize, Texture::kPlaceholderSize));
}

}  // namespace

Sprite* strikePicture(const StrikeFrames& frames) {
  // Uses the sheet's own first frame, not frames.first, so a run starting later still gets the
  // same still picture.
  return Sprite::createWithSpriteFrame(frameOrPlaceholder(loaded(frames.sheet).firstFrame));
}

Animate* strikeAnimate(const StrikeFrames& frames) {
  const SheetRow& row = loaded(frames.sheet);
  std::vector<SpriteFrame*> list;
  // Both ends are included, and a missing frame still adds an entry. A run from 1 to 6 at 0.05 s
  // gives six entries and 0.3 s, in step with StrikeFrames::length().
  for (int i = frames.first; i <= frames.last; ++i) list.push_back(frameOrPlaceholder(format(row.pattern, i)));
  return Animate::create(Animation::createWithSpriteFrames(list, frames.frameTime));
}
