// The later episodes' rows: the courier's gift, the waits on where a figure stands, the
// blackout and the taps, the credits and the panels of the ending and the epilogue.
#include "engine/base/Log.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/story/SongGift.h"
#include "home/story/StoryPresenter.h"
#include "home/story/StoryRunner.h"

namespace {

constexpr int kLeavingEpisode = 11;
constexpr int kLeavingCharacter = 20;

}  // namespace

bool StoryRunner::reached(const StoryRow& row) const {
  if (row.kind == RowKind::FigureWindow) return state.story.JQ_step >= row.step && state.story.JQ_step <= row.until;
  return row.step == state.story.JQ_step;
}

bool StoryRunner::tapToGoOn() {
  state.story.JQ_pause = false;
  if (state.story.JuQing_ID != kLeavingEpisode) return false;
  state.RW_DATA[kLeavingCharacter].obtained = 0;
  state.save().setCharacterObtained(kLeavingCharacter, false);
  return true;
}

void StoryRunner::runLate(const StoryEpisode& episode, int index, const StoryRow& row) {
  switch (row.kind) {
    case RowKind::SongGift: {
      // The gift is made from the visit the key names before it moves on to the next.
      ++state.story.JQ_step;
      const int song = state.save().songStage();
      state.merchants.HuoDe_list = songGift(state, song >= 1);
      state.save().setSongStage(song + 1);
      const bool grant = !taken(episode.number, index);
      if (grant) markTaken(episode.number, index);
      presenter.openItemsGained(state.merchants.HuoDe_list, 1, grant);
      break;
    }
    case RowKind::FigureWindow: {
      engine::Vec2 at;
      const bool there = presenter.figurePosition(row.figure, at);
      const bool inside = there && (row.range == 0 ? at.x != 0 && at.x < row.value : at.y < row.value);
      if (inside) {
        if (row.lastFrame >= 0) {
          presenter.stopFigure(row.figure);
          presenter.loopFigure(row.figure, row.lastFrame, -1, false);
        }
        state.story.JQ_step = row.amount;
      } else if (row.flag && state.story.JQ_step == row.until) {
        // Held: the next tick meets the window's last step again.
        --state.story.JQ_step;
      }
      break;
    }
    case RowKind::PlayOnce:
      presenter.playFramesOnce(row.figure, row.range, row.lastFrame);
      if (!isStoryFigure(row.figure)) state.RW_DATA[row.figure].state = 6;
      break;
    case RowKind::RemoveFigure:
      presenter.removeFigure(row.figure);
      break;
    case RowKind::Blackout:
      presenter.blackout(row.flag);
      break;
    case RowKind::Caption:
      presenter.caption(row.key);
      break;
    case RowKind::TapToGoOn:
      state.story.JQ_pause = true;
      presenter.showTapButton(row.key);
      break;
    case RowKind::Credits:
      // The credits hold the counter as an open panel would, until they let it go.
      state.panels.isOpenUI = true;
      state.story.JQ_step = row.value;
      presenter.startCredits();
      break;
    case RowKind::EndingPanel:
      presenter.openEndingPanel();
      break;
    case RowKind::RemoveNote:
      presenter.removeNote();
      break;
    case RowKind::ShowNote:
      state.story.JQ_pause = true;
      presenter.showNote();
      break;
    case RowKind::CodePanel:
      presenter.openCodePanel();
      break;
    default:
      break;
  }
}
