#pragma once

// The taps of the memorandum page: the first tap while the entry is being written finishes the
// writing at once; once the page is ready a tap closes it; taps during the opening, the finishing
// or the closing are ignored.
class BwlPage {
 public:
  enum class Tap { Finish, Close, Ignored };

  void open() {
    bwlTapStage = 0;
    bwlSkipRequested = false;
    bwlBusy = true;
  }

  // The writing is done, or the finished characters have settled: a tap may close the page.
  void eventUpdateBwlBgAnimation1() {
    ++bwlTapStage;
    bwlBusy = false;
  }

  Tap PopupBwl() {
    if (bwlTapStage == 0 && !bwlSkipRequested) {
      bwlSkipRequested = true;
      return Tap::Finish;
    }
    if (bwlTapStage < 1 || bwlBusy) return Tap::Ignored;
    bwlBusy = true;
    ++bwlTapStage;
    return Tap::Close;
  }

  int bwlTapStage = 0;
  bool bwlSkipRequested = false;
  bool bwlBusy = false;
};
