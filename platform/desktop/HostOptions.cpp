/*
 * Turns command-line arguments, the environment and input scripts into plain structures for the
 * host. Nothing here prints or opens a file: failures come back as text in the result's error
 * field, for the caller to report. parseHostOptions() starts from the defaults and overwrites them
 * flag by flag, while parseInputScript() feeds each line to parseLine() and sorts what it
 * collected. Both stop at the first error. Numbers go through parseWhole(), so partly numeric text
 * is refused everywhere.
 */
#include "platform/desktop/HostOptions.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"

namespace host {
namespace {

// Succeeds only when the number takes up the entire text: "12x" stops at the x and fails, as do an
// empty text, a leading blank or plus sign, and a value too large for T. On a failure such as
// "12x", out may already hold 12, so callers must go by the return value.
template <typename T>
bool parseWhole(std::string_view text, T& out) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

// Names must match exactly, in lower case; out is left alone when none does.
bool parseLogLevel(std::string_view text, engine::LogLevel& out) {
  static constexpr std::pair<std::string_view, engine::LogLevel> kLevels[] = {{"debug", engine::LogLevel::Debug},
                                                                              {"info", engine::LogLevel::Info},
                                                                              {"warning", engine::LogLevel::Warning},
                                                                              {"error", engine::LogLevel::Error}};
  for (const auto& [name, level] : kLevels) {
    if (text != name) continue;
    out = level;
    return true;
  }
  return false;
}

// The web client fetches only http and https; anything else would fail at the first code sent.
bool isWebAddress(std::string_view text) {
  // Refuses blanks and control characters anywhere. Taking each byte as unsigned keeps those above
  // 127 from counting as negative and so as control characters.
  if (std::any_of(text.begin(), text.end(), [](unsigned char c) { return c <= ' '; })) return false;
  for (std::string_view scheme : {"http://", "https://"}) {
    const bool same = text.size() > scheme.size() &&
                      std::equal(scheme.begin(), scheme.end(), text.begin(),
                                 [](char s, char t) { return s == std::tolower(static_cast<unsigned char>(t)); });
    if (!same) continue;
    std::string_view rest = text.substr(scheme.size());
    return rest.find_first_of("/?#") != 0;
  }
  return false;
}

// The number parser also accepts "inf" and "nan", which are no place on the screen, hence the
// second test.
bool parseCoordinate(std::string_view text, float& out) {
  return parseWhole(text, out) && std::isfinite(out);
}

// Splits at blanks, tabs and carriage returns, so scripts with Windows line ends parse alike. The
// words are views into the line and live only as long as its text.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    // Trailing blanks leave an empty stretch at the end, which must not count as a word.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

// The stores keep times as 32-bit numbers.
constexpr int64_t kLatestClock = INT32_MAX;

using Type = engine::InputEvent::Type;

// Over four years of frames at 30 a second: far beyond any run, and a tap's second half in the
// next frame cannot wrap round.
constexpr uint64_t kLastInputFrame = 4294967295;

struct TouchKind {
  std::string_view name;
  Type type;
};
constexpr TouchKind kTouchKinds[] = {{"down", Type::TouchDown}, {"move", Type::TouchMove}, {"up", Type::TouchUp}};

// One line's inputs or screenshot, or an error text.
std::string parseLine(std::string_view line, std::vector<RecordedInput>& out, std::vector<uint64_t>& shots) {
  // Everything from the first # on is a comment. A line with nothing else yields no words and is
  // accepted as empty.
  if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> w = words(line);
  if (w.empty()) return {};
  uint64_t frame = 0;
  // Frame 0 is refused because the host numbers its frames from 1.
  if (!parseWhole(w[0], frame) || frame == 0 || frame > kLastInputFrame)
    return "the frame must be a whole number from 1 to " + std::to_string(kLastInputFrame) + ", not \"" +
           std::string(w[0]) + "\"";
  if (w.size() < 2) return "an input kind must follow the frame";
  std::string_view kind = w[1];
  if (kind == "key") {
    if (w.size() != 3 || w[2] != "back") return "expected \"<frame> key back\"";
    // Press and release share one frame and rely on being kept in this order.
    out.push_back({frame, engine::InputEvent::keyEvent(Type::KeyDown, engine::KeyCode::Back)});
    out.push_back({frame, engine::InputEvent::keyEvent(Type::KeyUp, engine::KeyCode::Back)});
    return {};
  }
  if (kind == "shot") {
    if (w.size() != 2) return "expected \"<frame> shot\"";
    shots.push_back(frame);
    return {};
  }
  bool tap = kind == "tap";
  auto touch =
      std::find_if(std::begin(kTouchKinds), std::end(kTouchKinds), [&](const TouchKind& k) { return k.name == kind; });
  // Past this check, touch points at a real entry whenever the kind is not a tap, which the last
  // branch below depends on.
  if (!tap && touch == std::end(kTouchKinds))
    return "unknown input \"" + std::string(kind) + "\" (expected tap, down, move, up, key or shot)";
  engine::Vec2 p;
  if (w.size() != 4 || !parseCoordinate(w[2], p.x) || !parseCoordinate(w[3], p.y))
    return "expected \"<frame> " + std::string(kind) + " <x> <y>\" with two numbers";
  if (tap) {
    // A tap is pressed in its frame and released in the next: "10 tap 5 6" gives a down at 10 and
    // an up at 11. The list can therefore be out of order until parseInputScript() sorts it.
    out.push_back({frame, engine::InputEvent::touch(Type::TouchDown, p)});
    out.push_back({frame + 1, engine::InputEvent::touch(Type::TouchUp, p)});
  } else {
    out.push_back({frame, engine::InputEvent::touch(touch->type, p)});
  }
  return {};
}

}  // namespace

HostDefaults defaultsFromEnvironment() {
  HostDefaults d;
  d.assets = std::string(GRAVELIGHT_SOURCE_DIR) + "/assets";
  const char* xdg = std::getenv("XDG_DATA_HOME");
  const char* home = std::getenv("HOME");
  // An empty XDG_DATA_HOME counts as unset. The fallback is HOME, or the current folder without
  // one: HOME=/home/u gives /home/u/.local/share/gravelight/shared_prefs/.
  std::string base = xdg && *xdg ? std::string(xdg) : std::string(home ? home : ".") + "/.local/share";
  d.saveDir = base + "/gravelight/shared_prefs/";
  return d;
}

const char* hostUsage() {
  // Static, so that the pointer returned stays valid after the call; the text is put together
  // once, on first use.
  static const std::string usage =
      std::string(
          "usage: gravelight [options]\n"
          "  --assets DIR       asset root (default: the bundled demo assets)\n"
          "  --save-dir DIR     preference folder for the stores\n"
          "                     (default: $XDG_DATA_HOME/gravelight/shared_prefs/)\n"
          "  --headless         run without a window, as fast as possible\n"
          "  --frames N         run N frames, then exit; without it the game runs until the\n"
          "                     window closes or a signal (Ctrl-C, SIGTERM) arrives, also\n"
          "                     headless and with --input\n"
          "  --seed N           seed the random numbers (default: the wall clock)\n"
          "  --clock SECONDS    start the clock at SECONDS since 1970 and advance it 1/30 s a frame\n"
          "  --input FILE       replay recorded inputs, one per line:\n"
          "                     <frame> tap|down|move|up <x> <y>, <frame> key back,\n"
          "                     <frame> shot (with --screenshot: that frame as FILE-<frame>.png)\n"
          "  --screenshot FILE  write the last frame as a PNG (offscreen with --headless)\n"
          "  --log FILE         write the log to FILE instead of stderr\n"
          "  --trace FILE       write \"<frame> <screen>\" to FILE whenever the running screen changes\n"
          "  --battle-trace FILE  write \"<frame> <pool> <monster> <flee>\" to FILE whenever a battle's\n"
          "                     power pool, the monster it fights or its Flee button (1 shown) changes\n"
          "  --server URL       the http or https server that redeem codes are sent to (default: none)\n"
          "  --log-level LEVEL  the least level logged: debug, info (default), warning or error\n") +
      javaStandInUsage() + "  --help             show this help\n";
  return usage.c_str();
}

// Reads the arguments from left to right, so a repeated flag keeps its last value. --help does not
// end the reading: a bad flag after it is still an error. On failure the result also carries the
// options read so far.
ParsedOptions parseHostOptions(const std::vector<std::string>& args, const HostDefaults& defaults) {
  ParsedOptions r;
  r.options.assets = defaults.assets;
  r.options.saveDir = defaults.saveDir;
  auto fail = [&](std::string message) {
    r.error = std::move(message);
    return r;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& flag = args[i];
    if (flag == "--headless") {
      r.options.headless = true;
      continue;
    }
    if (flag == "--help" || flag == "-h") {
      r.options.help = true;
      continue;
    }
    // Points at the option a plain text flag fills. It stays null for flags whose value needs
    // converting, which the chain below handles, and unknown flags are refused here before a value
    // is looked for.
    std::string* text = nullptr;
    if (flag == "--assets")
      text = &r.options.assets;
    else if (flag == "--save-dir")
      text = &r.options.saveDir;
    else if (flag == "--input")
      text = &r.options.inputFile;
    else if (flag == "--screenshot")
      text = &r.options.screenshot;
    else if (flag == "--log")
      text = &r.options.logFile;
    else if (flag == "--trace")
      text = &r.options.traceFile;
    else if (flag == "--battle-trace")
      text = &r.options.battleTraceFile;
    else if (flag == "--server")
      text = &r.options.server;
    else if (flag != "--frames" && flag != "--seed" && flag != "--clock" && flag != "--log-level" &&
             !isJavaStandInFlag(flag))
      return fail("unknown option \"" + flag + "\"");
    if (i + 1 >= args.size() || args[i + 1].empty()) return fail(flag + " needs a value");
    const std::string& value = args[++i];
    std::string javaError;
    if (parseJavaStandInFlag(flag, value, r.options.java, javaError)) {
      if (!javaError.empty()) return fail(javaError);
    } else if (flag == "--server" && !isWebAddress(value)) {
      return fail("--server needs an http or https address, not \"" + value + "\"");
    } else if (text) {
      *text = value;
    } else if (flag == "--frames") {
      if (!parseWhole(value, r.options.frames) || r.options.frames == 0)
        return fail("--frames needs a whole number from 1 up, not \"" + value + "\"");
    } else if (flag == "--log-level") {
      if (!parseLogLevel(value, r.options.logLevel))
        return fail("--log-level needs debug, info, warning or error, not \"" + value + "\"");
    } else if (flag == "--clock") {
      int64_t seconds = 0;
      // The upper bound is the largest signed 32-bit number: 2147483647 is accepted, 2147483648 is
      // not.
      if (!parseWhole(value, seconds) || seconds < 0 || seconds > kLatestClock)
        return fail("--clock needs whole seconds since 1970, from 0 to 2147483647, not \"" + value + "\"");
      r.options.clock = seconds;
    } else {
      // Only --seed can get here, since the check above let no other flag through. A new flag with
      // a converted value needs its own branch before this one.
      unsigned seed = 0;
      if (!parseWhole(value, seed))
        return fail("--seed needs a whole number from 0 to 4294967295, not \"" + value + "\"");
      r.options.seed = seed;
    }
  }
  // The folder is kept with a closing slash, so "saves" becomes "saves/". An empty one is left
  // empty, as a lone slash would name the root.
  if (!r.options.saveDir.empty() && r.options.saveDir.back() != '/') r.options.saveDir += '/';
  return r;
}

// Gives either the whole script or only an error: a bad line clears what the lines before it had
// added. The error names the source and the line, counted from 1 with blank and comment lines
// included.
ParsedInputs parseInputScript(std::string_view text, std::string_view sourceName) {
  ParsedInputs r;
  size_t lineNumber = 0, start = 0;
  // With <=, an empty text or one ending in a line break gets one last empty line, which parses to
  // nothing. The loop ends because start then moves one past the size.
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    std::string error = parseLine(text.substr(start, end - start), r.inputs, r.shots);
    if (!error.empty()) {
      r.inputs.clear();
      r.shots.clear();
      // The source name is a view that need not end in a null character, so its length is passed
      // along.
      r.error = engine::format("%.*s:%zu: %s", static_cast<int>(sourceName.size()), sourceName.data(), lineNumber,
                               error.c_str());
      return r;
    }
    start = end + 1;
  }
  // Must be stable, so that inputs of one frame stay in script order and a key's press stays
  // before its release. A tap and then a back key, both at frame 5, are listed as 5, 6, 5, 5 and
  // sorted to 5, 5, 5, 6, which puts the tap's release last.
  std::stable_sort(r.inputs.begin(), r.inputs.end(),
                   [](const RecordedInput& a, const RecordedInput& b) { return a.frame < b.frame; });
  std::sort(r.shots.begin(), r.shots.end());
  return r;
}

// Puts the frame number before the extension: "out/last.png" at frame 30 becomes
// "out/last-30.png". A dot before the last slash belongs to a folder, so "out.d/last" becomes
// "out.d/last-30".
std::string shotFile(const std::string& screenshot, uint64_t frame) {
  const size_t slash = screenshot.rfind('/');
  size_t dot = screenshot.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) dot = screenshot.size();
  return screenshot.substr(0, dot) + "-" + std::to_string(frame) + screenshot.substr(dot);
}

}  // namespace host
