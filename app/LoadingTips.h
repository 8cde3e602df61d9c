#pragma once

#include <string>
#include <vector>

// Picks the loading tip: a number of the pool that the list of shown numbers ("3_7_1") does not
// hold yet, or a fresh cycle when every tip was shown. Returns the tip and the new list.
struct LoadingTipChoice {
  int tip;
  std::string shown;
};

// The pool grows with the first map's exploration: 7 tips, then 11, then 17.
int loadingTipPoolSize(int exploration);
LoadingTipChoice chooseLoadingTip(int poolSize, const std::string& shown);

// Appends the pieces between separators, empty ones included, and always the remainder after the
// last separator. The search resumes one character after each separator found (for a
// one-character separator, just after it).
void splitShownList(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
