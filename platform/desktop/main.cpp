#include "engine/base/Log.h"

int main() {
  engine::log(engine::LogLevel::Info, "gravelight %s", GRAVELIGHT_VERSION);
  return 0;
}
