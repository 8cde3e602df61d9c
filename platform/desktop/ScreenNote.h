#pragma once

#include <string>

namespace host {

// The phone opens some pages of its own (the privacy policy, the licence, account cancellation);
// the desktop has none of them, and says so in one line over the running screen instead.
void showPhonePageNote(const std::string& line);

}  // namespace host
