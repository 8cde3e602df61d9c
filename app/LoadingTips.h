#pragma once

#include <string>

// Picks the loading tip: a number of the pool that the list of shown numbers ("3_7_1") does not
// hold yet, or a fresh cycle when every tip was shown. Returns the tip and the new list.
struct LoadingTipChoice {
  int tip;
  std::string shown;
};

// The pool grows with the first map's exploration: 7 tips, then 11, then 17.
int loadingTipPoolSize(int exploration);
LoadingTipChoice chooseLoadingTip(int poolSize, const std::string& shown);
