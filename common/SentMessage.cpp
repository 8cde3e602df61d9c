/*
 * Writes one Info line to the log: the shared prefix, then the words unchanged.
 */
#include "common/SentMessage.h"

#include "engine/base/Log.h"

void logSentMessage(const std::string& words) {
  engine::log(engine::LogLevel::Info, "%s%s", kSentMessagePrefix, words.c_str());
}
