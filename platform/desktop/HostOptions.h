#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/Backend.h"
#include "engine/base/Log.h"
#include "platform/desktop/JavaStandIn.h"

namespace host {

struct HostOptions {
  std::string assets;
  std::string saveDir;
  bool headless = false;
  uint64_t frames = 0;  // 0: until the window closes or a signal arrives
  std::optional<unsigned> seed;
  // Seconds since the epoch at the start; set, the engine clock runs on game time (1/30 s a frame).
  std::optional<int64_t> clock;
  std::string inputFile;
  std::string screenshot;
  std::string logFile;
  std::string traceFile;        // where each change of the running screen is written; empty: nowhere
  std::string battleTraceFile;  // where each change of a battle's pool or monster is written
  std::string server;           // the maker's web server for the redeem codes; empty: none
  // The least level the log shows; debug lines only when asked for.
  engine::LogLevel logLevel = engine::LogLevel::Info;
  bool help = false;
  JavaStandInOptions java;
  // For a caller that looks at the scene: called with the frame once each shot frame and the last
  // frame have run; and, when set, the back end in place of the host's own.
  std::function<void(uint64_t)> afterShot;
  std::function<std::unique_ptr<engine::Backend>()> backend;
};

// Defaults that depend on the machine, passed in so that parsing stays a pure function.
struct HostDefaults {
  std::string assets;
  std::string saveDir;
};

// The bundled asset pack, and $XDG_DATA_HOME/gravelight/shared_prefs/ (or under
// ~/.local/share when XDG_DATA_HOME is unset or empty).
HostDefaults defaultsFromEnvironment();

// Parses the arguments after the program name. On failure `error` says what is wrong.
struct ParsedOptions {
  HostOptions options;
  std::string error;
  bool ok() const { return error.empty(); }
};
ParsedOptions parseHostOptions(const std::vector<std::string>& args, const HostDefaults& defaults);

const char* hostUsage();

// One recorded input, handled in the given frame (the first frame run is 1).
struct RecordedInput {
  uint64_t frame;
  engine::InputEvent event;
};

// Reads a recording: one input per line, `<frame> tap <x> <y>`, `<frame> down|move|up <x> <y>` or
// `<frame> key back`, in design points with the origin at the bottom left; blank lines and `#`
// comments are skipped. A tap is a down in its frame and an up in the next. The inputs come out
// ordered by frame, keeping the file's order within a frame. `<frame> shot` asks for a picture
// of that frame once it is drawn. On a bad line `error` names it.
struct ParsedInputs {
  std::vector<RecordedInput> inputs;
  std::vector<uint64_t> shots;  // ascending
  std::string error;
  bool ok() const { return error.empty(); }
};
ParsedInputs parseInputScript(std::string_view text, std::string_view sourceName);

// Where the shot of `frame` goes beside the last frame's `screenshot`: "a/b.png" -> "a/b-<frame>.png".
std::string shotFile(const std::string& screenshot, uint64_t frame);

}  // namespace host
