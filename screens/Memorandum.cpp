#include "screens/Memorandum.h"

std::unique_ptr<Memorandum> Memorandum::createMemorandum() {
  return std::make_unique<Memorandum>();
}
