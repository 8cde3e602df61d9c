/*
 * Runs Store against real files in a temporary folder, following a value from a set in memory
 * through the writer to disk and back. A set changes memory only; a flush, waitForWrites, closeAll
 * or a change of folder brings it to the file, and a select after closeAll reads the file again.
 * Beside a store's file may lie a .prev copy of the version before and .damaged copies of files
 * that could not be read whole. Many tests loop over cases that share the fixture's folder, so
 * each round has to clear its files, the open stores and the memory of lines logged once.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Store;
using testing_support::readFile;
using testing_support::TempFolder;

// Store keeps its folder, its selection and its open stores for the whole process, so the fixture
// sets them before each test and puts them back after. A test starts with the default store
// selected in a folder of its own.
class StoreTest : public ::testing::Test {
 protected:
  // The log-once memory is cleared because a line already said in an earlier test would otherwise
  // stay unsaid here. The sink comes last, so logLines starts without anything the set-up itself
  // may log.
  void SetUp() override {
    Store::setFolder(folder.path());
    Store::select();
    engine::resetLogOnce();
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }
  // The sink captures this fixture and must go before the fixture does. Changing the folder writes
  // the open stores, and here the TempFolder member is still alive for that.
  void TearDown() override {
    engine::setLogSink({});
    Store::setFolder("");
    Store::select();
  }
  // The default store is named UserDefault, and .xml is added to a store's name to form its file.
  std::string defaultFile() const { return folder / "UserDefault.xml"; }

  TempFolder folder;
  std::vector<std::string> logLines;
};

TEST_F(StoreTest, ValuesSurviveAReopenFromDisk) {
  Store& store = Store::select();
  store.setInt("money", -150);
  store.setFloat("speed", 0.25f);
  store.setDouble("precise", 1234567.891);
  store.setDouble("plain", 0.5);
  store.setBool("TeXiao", true);
  store.setString("WP_List", "1,2_3,4 中文 <&>");
  // Closing writes the changes and forgets the loaded values, so the reads below can only be
  // answered from the file.
  Store::closeAll();

  Store& again = Store::select();
  EXPECT_EQ(again.getInt("money"), -150);
  EXPECT_EQ(again.getFloat("speed"), 0.25f);
  EXPECT_EQ(again.getDouble("precise"), 1234567.891) << "a double no float holds keeps every digit";
  EXPECT_EQ(again.getDouble("plain"), 0.5);
  EXPECT_TRUE(again.getBool("TeXiao"));
  EXPECT_EQ(again.getString("WP_List"), "1,2_3,4 中文 <&>");
  std::string file = readFile(defaultFile());
  EXPECT_NE(file.find("<int name=\"money\" value=\"-150\" />"), std::string::npos) << file;
  // A double becomes a float entry when a float holds it exactly, as 0.5 does. The float nearest
  // to 1234567.891 is 1234567.875, so that one is stored as text to keep its digits.
  EXPECT_NE(file.find("<float name=\"plain\" value=\"0.5\" />"), std::string::npos) << file;
  EXPECT_NE(file.find("<string name=\"precise\">1234567.891</string>"), std::string::npos) << file;
  EXPECT_NE(file.find("<boolean name=\"TeXiao\" value=\"true\" />"), std::string::npos) << file;
}

TEST_F(StoreTest, AWideWholeNumberIsAnIntWhileItFitsAndALongBeyond) {
  struct Case {
    int64_t value;
    const char* written;
  };
  // The limits of 32 bits decide the kind: 2147483647 is still an int, while 2147483748 and
  // -2147483649 are one side or the other beyond it and become longs. An int entry out of range
  // would be unreadable to the parser.
  const Case cases[] = {
      {1767225600, "<int name=\"k\" value=\"1767225600\" />"},
      {INT32_MAX, "<int name=\"k\" value=\"2147483647\" />"},
      {int64_t{INT32_MAX} + 101, "<long name=\"k\" value=\"2147483748\" />"},
      {int64_t{INT32_MIN} - 1, "<long name=\"k\" value=\"-2147483649\" />"},
      {INT64_MAX, "<long name=\"k\" value=\"9223372036854775807\" />"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Store::select().setInt64("k", c.value);
    Store::closeAll();
    EXPECT_EQ(Store::select().getInt64("k"), c.value);
    const std::string file = readFile(defaultFile());
    EXPECT_NE(file.find(c.written), std::string::npos) << file;
  }
  // The key held a long until now; the set replaces its kind, and text that is no number yields
  // the caller's fallback.
  Store::select().setString("k", "not a number");
  EXPECT_EQ(Store::select().getInt64("k", -7), -7);
}

// The selection is shared state: select changes what current returns for later calls, and select
// without a name goes back to the default store. Code that relies on current must know which store
// was named last.
TEST_F(StoreTest, NamingAStoreSelectsItForTheCallsThatFollow) {
  Store::select("map1_UserDefault.xml").setInt("guancai_3_opened", 1);
  EXPECT_EQ(Store::current().selectedName(), "map1_UserDefault.xml");
  EXPECT_EQ(Store::current().getInt("guancai_3_opened"), 1);
  Store::current().setString("current_map_name", "map1");
  EXPECT_EQ(Store::select().selectedName(), "UserDefault");
  EXPECT_FALSE(Store::current().hasKey("guancai_3_opened"));
  EXPECT_FALSE(Store::current().hasKey("current_map_name"));
  Store::select("tongji.xml").setInt("won", 2);
  Store::waitForWrites();
  // The name is used whole and .xml is added after it, so a name that already ends in .xml gets
  // the ending twice.
  EXPECT_EQ(Store::filePathFor("map1_UserDefault.xml"), folder / "map1_UserDefault.xml.xml");
  EXPECT_TRUE(engine::Files::exists(folder / "map1_UserDefault.xml.xml"));
  EXPECT_TRUE(engine::Files::exists(folder / "tongji.xml.xml"));
  // The default store was selected and asked for keys, but reading alone creates no file.
  EXPECT_FALSE(engine::Files::exists(defaultFile())) << "nothing was set in the default store";
}

// A getter converts from whatever kind is stored and gives its fallback when the text has no such
// meaning or the key is missing. Conversion to int cuts the fraction off, so 2.75 gives 2 and the
// text 3.5 gives 3.
TEST_F(StoreTest, ReadsConvertBetweenTypes) {
  Store& store = Store::select();
  store.setInt("int", 7);
  store.setFloat("float", 2.75f);
  store.setFloat("tenth", 0.1f);
  store.setBool("bool", true);
  store.setString("numeric", "42");
  store.setString("real text", "3.5");
  store.setString("word", "hello");
  store.setString("true text", "true");
  store.setDouble("huge", 1e300);

  EXPECT_EQ(store.getFloat("int"), 7.0f);
  EXPECT_EQ(store.getDouble("int"), 7.0);
  EXPECT_EQ(store.getString("int"), "7");
  EXPECT_TRUE(store.getBool("int"));
  EXPECT_EQ(store.getInt("float"), 2);
  EXPECT_EQ(store.getString("float"), "2.75");
  // A float is turned to text with just enough digits to identify it: 0.1f widened to a double
  // would print as 0.10000000149.
  EXPECT_EQ(store.getString("tenth"), "0.1");
  EXPECT_EQ(store.getInt("bool"), 1);
  EXPECT_EQ(store.getString("bool"), "true");
  EXPECT_EQ(store.getInt("numeric"), 42);
  EXPECT_EQ(store.getFloat("real text"), 3.5f);
  EXPECT_EQ(store.getInt("real text"), 3);
  EXPECT_EQ(store.getInt("word", -1), -1);
  EXPECT_EQ(store.getFloat("word", -1), -1);
  EXPECT_TRUE(store.getBool("true text"));
  // No float can hold 1e300, so the same stored value reads exactly as a double, as infinity for a
  // float, and as the largest int rather than an overflowed one.
  EXPECT_EQ(store.getDouble("huge"), 1e300);
  EXPECT_TRUE(std::isinf(store.getFloat("huge")));
  EXPECT_EQ(store.getInt("huge"), std::numeric_limits<int>::max());
  EXPECT_EQ(store.getInt("missing", 9), 9);
  EXPECT_EQ(store.getString("missing", "d"), "d");

  store.setString("int", "now text");  // a set replaces the type too
  EXPECT_EQ(store.getString("int"), "now text");
  EXPECT_EQ(store.getInt("int", -5), -5);
}

TEST_F(StoreTest, SetsAreWrittenOnlyByAFlushAndOnlyWhenSomethingChanged) {
  Store& store = Store::select();
  store.setInt("a", 1);
  EXPECT_FALSE(engine::Files::exists(defaultFile()));
  // No flush was asked for before this, so waitForWrites has to start the write itself as well as
  // wait for it.
  Store::waitForWrites();
  ASSERT_TRUE(engine::Files::exists(defaultFile()));

  // With the file gone, a needless rewrite would show up as a new file. Setting the value already
  // held and removing an unknown key must both count as no change.
  std::filesystem::remove(defaultFile());
  store.setInt("a", 1);
  store.removeKey("never set");
  Store::waitForWrites();
  EXPECT_FALSE(engine::Files::exists(defaultFile())) << "an unchanged store is not rewritten";

  // Removing the last key is a change like any other: the store is written as an empty map and its
  // file is not deleted.
  store.removeKey("a");
  store.flush();
  Store::waitForWrites();
  ASSERT_TRUE(engine::Files::exists(defaultFile()));
  EXPECT_EQ(readFile(defaultFile()), "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n</map>\n");
}

TEST_F(StoreTest, ChangingTheFolderWritesTheOpenStoresFirst) {
  Store::select("tansuo.xml").setInt("trip", 3);
  TempFolder other;
  // The trip value is still in memory only at this point, so it has to reach the old folder before
  // the new one takes over.
  Store::setFolder(other.path());
  EXPECT_TRUE(engine::Files::exists(folder / "tansuo.xml.xml"));
  EXPECT_EQ(Store::folder(), other.path());
  // The selected name outlives the change of folder, but the values behind it are those of the new
  // folder.
  EXPECT_EQ(Store::current().selectedName(), "tansuo.xml");
  EXPECT_FALSE(Store::current().hasKey("trip")) << "the new folder has its own stores";
  // Going back here also means that no store belongs to the other folder when that object is
  // destroyed at the end of the test.
  Store::setFolder(folder.path());
  EXPECT_EQ(Store::select("tansuo.xml").getInt("trip"), 3);
}

// A store with neither a file nor a previous version is the normal first start, not damage, so it
// must stay silent.
TEST_F(StoreTest, MissingFileReadsAsEmptyWithoutALogLine) {
  EXPECT_FALSE(Store::select("never_written").hasKey("x"));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(StoreTest, DamagedFileIsReportedOnceKeptAndNotOverwrittenUntilASet) {
  struct Case {
    const char* content;
    const char* keptKey;  // an entry that could still be read, or null
  };
  // In the third case the second int is cut inside its value, so a stays missing although a digit
  // of it is there. The fourth is complete but has one bad value, which counts as damage all the
  // same.
  const Case cases[] = {
      {"", nullptr},
      {"\x01\x02 not xml", nullptr},
      {"<map><int name=\"good\" value=\"5\" /><int name=\"a\" value=\"1", "good"},
      {"<map><int name=\"good\" value=\"5\" /><int name=\"bad\" value=\"x\" /></map>", "good"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    // SetUp has already selected this store, yet the content written here must be what gets read,
    // so selecting a store must not fix its values before they are first asked for.
    std::string path = folder.write("UserDefault.xml", c.content);
    logLines.clear();
    EXPECT_EQ(Store::select().getInt("a", -1), -1);
    if (c.keptKey) {
      EXPECT_EQ(Store::current().getInt(c.keptKey), 5);
    }
    EXPECT_EQ(logLines.size(), 1u);

    // Reading damage does not mark the store as changed. Waiting and closing both leave the file
    // byte for byte, and no copy is put aside until something is really set.
    Store::waitForWrites();
    Store::closeAll();
    EXPECT_EQ(readFile(path), c.content) << "nothing was set, so the file stays as it is";
    EXPECT_FALSE(engine::Files::exists(path + ".damaged"));
    Store::select().getInt("a");
    EXPECT_EQ(logLines.size(), 1u) << "reported once";

    // The first set leads to a rewrite, so the damaged bytes have to be saved under .damaged
    // before the new file takes their place.
    Store::current().setInt("a", 2);
    Store::waitForWrites();
    EXPECT_EQ(readFile(path + ".damaged"), c.content);
    Store::closeAll();
    EXPECT_EQ(Store::select().getInt("a"), 2);
    if (c.keptKey) {
      // An entry rescued from the damaged file must also be part of the rewritten one.
      EXPECT_EQ(Store::current().getInt(c.keptKey), 5);
    }
    Store::closeAll();
    std::filesystem::remove(path + ".damaged");
    // Without this the next round's damage would go unlogged, since the path is the same.
    engine::resetLogOnce();
  }
}

// After the values 1, 2 and 3 the file holds 3 and .prev holds 2: one step back is kept, not the
// whole history.
TEST_F(StoreTest, EachWriteKeepsThePreviousVersionBesideTheStore) {
  Store& store = Store::select();
  store.setInt("a", 1);
  Store::waitForWrites();
  std::string first = readFile(defaultFile());
  EXPECT_FALSE(engine::Files::exists(defaultFile() + ".prev")) << "there was no earlier version";
  store.setInt("a", 2);
  Store::waitForWrites();
  EXPECT_EQ(readFile(defaultFile() + ".prev"), first);
  std::string second = readFile(defaultFile());
  store.setInt("a", 3);
  Store::waitForWrites();
  EXPECT_EQ(readFile(defaultFile() + ".prev"), second);
}

// Whatever makes the main file unreadable, the player goes on from the version before it.
TEST_F(StoreTest, ADamagedStoreReadsItsPreviousVersion) {
  const std::string good = "<map><int name=\"a\" value=\"1\" /><int name=\"b\" value=\"7\" /></map>";
  struct Case {
    const char* what;
    std::function<void(const std::string&)> damage;
  };
  // The damage ranges from bad content to things that are no regular file. A blocking open of a
  // pipe with no writer never returns, so a store that opened it that way would hang this test.
  const Case cases[] = {
      {"cut short", [](const std::string& path) { std::ofstream(path) << "<map><int name=\"a\" va"; }},
      {"empty", [](const std::string& path) { std::ofstream{path}; }},
      {"a pipe", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The previous version goes in place anew each round, because the writes of the round before
    // may have replaced it.
    folder.write("UserDefault.xml.prev", good);
    c.damage(defaultFile());
    logLines.clear();
    EXPECT_EQ(Store::select().getInt("a"), 1);
    EXPECT_EQ(Store::current().getInt("b"), 7);
    ASSERT_EQ(logLines.size(), 1u);
    // The one line must name the previous version, so that the log tells where the values came
    // from.
    EXPECT_NE(logLines[0].find("UserDefault.xml.prev"), std::string::npos) << logLines[0];

    Store::current().setInt("a", 2);
    Store::waitForWrites();
    Store::closeAll();
    EXPECT_TRUE(engine::Files::exists(defaultFile() + ".damaged")) << "the damaged file is kept aside";
    // The write must not turn the damaged file into the new previous version, or the only good
    // copy would be lost.
    EXPECT_EQ(readFile(defaultFile() + ".prev"), good) << "the previous version stays the last good one";
    EXPECT_EQ(Store::select().getInt("a"), 2);
    EXPECT_EQ(Store::current().getInt("b"), 7);
    Store::closeAll();
    // The copy put aside can be a folder, so remove_all is used. The main file goes too, since
    // mkfifo and create_directory need a free path in the next round.
    std::filesystem::remove_all(defaultFile() + ".damaged");
    std::filesystem::remove(defaultFile());
    engine::resetLogOnce();
  }
}

// A damaged store keeps its newer values unless its previous version holds more.
TEST_F(StoreTest, ADamagedStoreIsReadAsFarAsItGoes) {
  using namespace std::string_literals;
  // The previous version holds 1 for each key and the main file 2, so a value read back tells
  // which file it came from.
  const std::string older =
      "<map><int name=\"a\" value=\"1\" /><int name=\"b\" value=\"1\" />"
      "<int name=\"c\" value=\"1\" /></map>";
  const std::string newer =
      "<map><int name=\"a\" value=\"2\" /><int name=\"b\" value=\"2\" />"
      "<int name=\"c\" value=\"2\" />";
  struct Case {
    const char* what;
    std::string file;
    int a, b, c, d;  // -1: missing
  };
  // The count of entries decides when the file breaks off: three read against three in the
  // previous version keeps the newer 2, 2, 2, while one against three falls back to 1, 1, 1 for
  // all. A single unreadable value in a complete file is different: b alone comes from the
  // previous version, and the newer a, c and d stay.
  const Case cases[] = {
      {"cut short after its last entry", newer + "</ma", 2, 2, 2, -1},
      {"cut inside a later entry", newer + "<int name=\"d\" value=\"4", 2, 2, 2, -1},
      {"a NUL byte after its entries", newer + "\0<int name=\"d\" value=\"4\" /></map>"s, 2, 2, 2, -1},
      {"one unreadable entry, which the previous version reads",
       "<map><int name=\"a\" value=\"2\" /><int name=\"b\" value=\"abc\" />"
       "<int name=\"c\" value=\"2\" /><int name=\"d\" value=\"4\" /></map>",
       2, 1, 2, 4},
      {"cut short early: the previous version holds more", "<map><int name=\"a\" value=\"2\" /><in", 1, 1, 1, -1},
      {"a NUL byte early", "<map><int name=\"a\" value=\"2\" />\0\0\0\0"s, 1, 1, 1, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("UserDefault.xml.prev", older);
    folder.write("UserDefault.xml", c.file);
    logLines.clear();
    Store& store = Store::select();
    EXPECT_EQ(store.getInt("a", -1), c.a);
    EXPECT_EQ(store.getInt("b", -1), c.b);
    EXPECT_EQ(store.getInt("c", -1), c.c);
    EXPECT_EQ(store.getInt("d", -1), c.d);
    EXPECT_EQ(logLines.size(), 1u);
    // Any set will do here; it makes the store changed, so that the write puts the damaged file
    // aside.
    store.setInt("e", 5);
    Store::waitForWrites();
    // The comparison includes the NUL bytes and what follows them, so the copy must be made of the
    // file's bytes and not of what was parsed.
    EXPECT_EQ(readFile(defaultFile() + ".damaged"), c.file) << "the damaged file is kept aside whole";
    Store::closeAll();
    std::filesystem::remove(defaultFile() + ".damaged");
    engine::resetLogOnce();
  }
}

// A value the main file holds but cannot read is taken from the previous version where that reads
// it, and the writes after keep it, in the store and in its previous version alike.
TEST_F(StoreTest, AValueTheStoreCannotReadComesFromItsPreviousVersion) {
  const std::string damaged =
      "<map><int name=\"Qian\" value=\"900\" /><int name=\"grade\" value=\"3x\" />"
      "<int name=\"level\" value=\"12\" /></map>";
  struct Case {
    const char* what;
    std::string file;
    std::string previous;  // empty: none
    int grade;             // -1: missing
  };
  // The previous version may itself be cut short, as long as the wanted entry was read before the
  // cut. A readable grade later in the main file beats the older 3, because the store then has a
  // value of its own.
  const Case cases[] = {
      {"the previous version reads it", damaged, "<map><int name=\"grade\" value=\"3\" /></map>", 3},
      {"a previous version cut short after it", damaged, "<map><int name=\"grade\" value=\"3\" /><int na", 3},
      {"a value the store reads later in the file",
       "<map><int name=\"grade\" value=\"x\" /><int name=\"grade\" value=\"4\" /></map>",
       "<map><int name=\"grade\" value=\"3\" /></map>", 4},
      {"the previous version cannot read it either", damaged, "<map><int name=\"grade\" value=\"y\" /></map>", -1},
      {"no previous version", damaged, "", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    folder.write("UserDefault.xml", c.file);
    if (!c.previous.empty()) folder.write("UserDefault.xml.prev", c.previous);
    logLines.clear();
    EXPECT_EQ(Store::select().getInt("grade", -1), c.grade);
    ASSERT_EQ(logLines.size(), 1u);
    // Only the cases that take the value from the previous version expect 3, so the number also
    // tells whether the log must name that file.
    const bool taken = c.grade == 3;
    EXPECT_EQ(logLines[0].find("UserDefault.xml.prev") != std::string::npos, taken) << logLines[0];
    // Two writes are needed. The first makes a new main file but leaves the previous version as it
    // was; the second moves that new file's version into .prev, so both files then show whether
    // the rescued value was kept.
    for (int qian : {901, 902}) {
      Store::current().setInt("Qian", qian);
      Store::waitForWrites();
    }
    for (const std::string& file : {defaultFile(), defaultFile() + ".prev"})
      EXPECT_EQ(readFile(file).find("\"grade\" value=\"3\"") != std::string::npos, taken) << readFile(file);
    Store::closeAll();
    // This read comes from the rewritten file, so a grade taken once from the previous version has
    // become a value of the store itself.
    EXPECT_EQ(Store::select().getInt("grade", -1), c.grade);
    Store::closeAll();
    // All three files go, or the case without a previous version would find the one left by the
    // round before.
    for (const char* name : {"UserDefault.xml", "UserDefault.xml.prev", "UserDefault.xml.damaged"})
      std::filesystem::remove(folder / name);
    engine::resetLogOnce();
  }
}

// Opens that fail for the files of a store and what undoes them. Root opens a file whatever its
// mode, so a mode that shuts a player out is checked with the file system's permissions of one.
struct OpenFailure {
  const char* what;
  // Starts the failure for the store file at this path and returns the function that ends it. The
  // caller has to run that function before it touches files again.
  std::function<std::function<void()>(const std::string& path)> start;
  bool previousRead;  // whether the previous version still opens
};

// Drops root's right to pass over file modes and returns the way back. For any other user mode 000
// is enough, so nothing is changed. On Linux setfsuid affects the calling thread alone, so this
// covers reads made on the test's own thread and not work done on others.
std::function<void()> checkedAsAPlayer() {
  if (::geteuid() != 0) return [] {};
  ::setfsuid(65534);
  return [] { ::setfsuid(0); };
}

const OpenFailure kOpenFailures[] = {
    {"mode 000",
     [](const std::string& path) {
       // The other user must be able to enter the folder, or the previous version would be shut
       // off together with the main file.
       std::filesystem::permissions(std::filesystem::path(path).parent_path(), std::filesystem::perms(0755));
       ::chmod(path.c_str(), 0);
       // The switch comes after both mode changes, which need the rights of the files' owner.
       std::function<void()> back = checkedAsAPlayer();
       return [path, back] {
         // The rights come back first, for the same reason: the other user could not restore the
         // mode of a file it does not own.
         back();
         ::chmod(path.c_str(), 0644);
       };
     },
     true},
    {"no file descriptor left",
     [](const std::string&) {
       rlimit saved{};
       ::getrlimit(RLIMIT_NOFILE, &saved);
       rlimit none = saved;
       // An open returns the lowest free descriptor, so this probe finds that number and gives it
       // back at once.
       const int lowestFree = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
       ::close(lowestFree);
       // The limit is one above the highest number allowed. If 5 is the lowest free one, a limit
       // of 5 leaves 0 to 4, which are all taken, so each further open fails.
       none.rlim_cur = static_cast<rlim_t>(lowestFree);
       ::setrlimit(RLIMIT_NOFILE, &none);
       // Only the soft limit was lowered, so the process may raise it again without special
       // rights.
       return [saved] { ::setrlimit(RLIMIT_NOFILE, &saved); };
     },
     false},
};

// A store file that is there but cannot be opened is no damage: it may hold the whole save. It is
// left as it is, nothing is written over it, the trouble names it, and the next start reads it.
TEST_F(StoreTest, AStoreFileThatCannotBeOpenedIsLeftAsItIs) {
  const std::string save = "<map><int name=\"Qian\" value=\"900\" /></map>\n";
  const std::string older = "<map><int name=\"Qian\" value=\"800\" /></map>\n";
  for (const OpenFailure& c : kOpenFailures) {
    SCOPED_TRACE(c.what);
    const std::string path = folder.write("UserDefault.xml", save);
    folder.write("UserDefault.xml.prev", older);
    logLines.clear();
    std::function<void()> undo = c.start(path);
    // The value is read while the failure lasts and checked after undo, since the checks and the
    // writes below need to open files themselves.
    const int qian = Store::select().getInt("Qian");
    undo();
    EXPECT_EQ(qian, c.previousRead ? 800 : 0) << "the previous version is read meanwhile where it opens";
    EXPECT_EQ(Store::trouble(), (engine::StoreTrouble{engine::StoreTrouble::Kind::CannotRead, path}));
    // Only lines that name the main file are counted, so a line about the previous version would
    // not disturb the check.
    const auto said = std::count_if(logLines.begin(), logLines.end(), [&](const std::string& line) {
      return line.find("store " + path + " cannot be read") != std::string::npos;
    });
    EXPECT_EQ(said, 1);

    // The file could be opened again by now, but this store was loaded from the older 800 or from
    // nothing. Writing it would replace the 900 that was never read, so the store stays unwritten
    // until it is loaded afresh.
    Store::current().setInt("Qian", 1);
    Store::flushAll();
    Store::select("tansuo.xml").setInt("shuaxin_cishu", 2);
    EXPECT_FALSE(Store::waitForWrites()) << "the store's changes are not on disk";
    EXPECT_EQ(readFile(path), save);
    EXPECT_EQ(readFile(path + ".prev"), older);
    EXPECT_FALSE(engine::Files::exists(path + ".damaged"));
    EXPECT_TRUE(engine::Files::exists(Store::filePathFor("tansuo.xml"))) << "the other stores are written";

    Store::setFolder(folder.path());  // the next start
    EXPECT_EQ(Store::select().getInt("Qian"), 900);
    // A default StoreTrouble means there is none; loading the file successfully has to clear the
    // earlier report.
    EXPECT_EQ(Store::trouble(), engine::StoreTrouble{});
    Store::closeAll();
    // Removed so that the next round's check on this file proves a new write.
    std::filesystem::remove(Store::filePathFor("tansuo.xml"));
    engine::resetLogOnce();
  }
}

TEST_F(StoreTest, ARepeatedKeyKeepsItsLastValueWithOneLogLine) {
  folder.write("UserDefault.xml",
               "<map><int name=\"a\" value=\"1\" /><int name=\"a\" value=\"2\" /><int name=\"a\" value=\"3\" />"
               "<string name=\"s\">x</string><string name=\"s\">y</string></map>");
  EXPECT_EQ(Store::select().getInt("a"), 3);
  EXPECT_EQ(Store::current().getString("s"), "y");
  // Two keys are repeated, one of them three times, and still the whole file gives a single line.
  ASSERT_EQ(logLines.size(), 1u);
  EXPECT_NE(logLines[0].find("\"a\""), std::string::npos) << logLines[0];
}

TEST_F(StoreTest, EntriesTheGameDoesNotUseSurviveARewrite) {
  folder.write("UserDefault.xml",
               "<map><long name=\"l\" value=\"1099511627776\" /><set name=\"tags\"><string>x</string>"
               "<string>y</string></set><null name=\"n\" /><set name=\"none\" /></map>");
  Store& store = Store::select();
  // Sets and nulls count as present, although no getter can turn them into a value: the fallbacks
  // below are returned for keys that exist.
  EXPECT_TRUE(store.hasKey("tags"));
  EXPECT_TRUE(store.hasKey("n"));
  EXPECT_EQ(store.getString("tags", "d"), "d");
  EXPECT_EQ(store.getInt("n", -1), -1);
  // The new key forces a rewrite of the whole file, which is where entries of kinds without a
  // setter could get lost.
  store.setInt("played", 1);
  Store::closeAll();
  std::string file = readFile(defaultFile());
  for (const char* entry :
       {"<long name=\"l\" value=\"1099511627776\" />", "<set name=\"tags\">\n        <string>x</string>\n",
        "<string>y</string>\n    </set>", "<null name=\"n\" />", "<set name=\"none\" />"})
    EXPECT_NE(file.find(entry), std::string::npos) << entry << "\n" << file;
  EXPECT_TRUE(logLines.empty());
}

TEST_F(StoreTest, AnEarlierDamagedCopyIsNotLost) {
  std::string path = folder.write("UserDefault.xml", "first damage");
  Store::select().setInt("a", 1);
  Store::closeAll();
  folder.write("UserDefault.xml", "second damage");
  // The name .damaged is taken by the first copy, so the second has to move on to .damaged.2
  // instead of replacing it.
  Store::select().setInt("a", 2);
  Store::closeAll();
  EXPECT_EQ(readFile(path + ".damaged"), "first damage");
  EXPECT_EQ(readFile(path + ".damaged.2"), "second damage");
}

TEST_F(StoreTest, UnwritableFolderLogsOncePerChangeAndKeepsTheValues) {
  // A folder cannot be created below a regular file, which holds for root as well, unlike a folder
  // closed by its mode.
  std::string blocker = folder.write("blocker", "a file where the folder should be");
  Store::setFolder(blocker + "/prefs");
  Store& store = Store::select();
  store.setInt("a", 1);
  // Cleared after the set, so that only what the flushes log is counted.
  logLines.clear();
  for (int frame = 0; frame < 10; ++frame) {
    // The same unsaved change is flushed ten times, and each round drains the writer so that a
    // failure would have been logged before the next one begins.
    Store::flushAll();
    engine::StoreWriter::instance().drain();
  }
  EXPECT_EQ(logLines.size(), 1u);
  EXPECT_EQ(store.getInt("a"), 1);
}

// A missing store file beside a whole previous version (a cleaner, a hand, a file manager took it):
// the previous version is read, with one log line, and written back as the store's file.
TEST_F(StoreTest, AMissingStoreReadsItsPreviousVersionAndWritesItBack) {
  for (const char* name : {"UserDefault", "tansuo.xml"}) {
    SCOPED_TRACE(name);
    // Two writes are needed to get a previous version: it holds 5 while the main file, removed
    // below, held 7.
    Store::select(name).setInt("Qian", 5);
    Store::waitForWrites();
    Store::select(name).setInt("Qian", 7);
    Store::closeAll();
    const std::string path = Store::filePathFor(name);
    const std::string previous = readFile(path + ".prev");
    ASSERT_NE(previous.find("\"Qian\" value=\"5\""), std::string::npos);
    std::filesystem::remove(path);
    logLines.clear();

    EXPECT_EQ(Store::select(name).getInt("Qian"), 5);
    EXPECT_EQ(logLines.size(), 1u);
    // Nothing was set since the file went missing, so having read the previous version must by
    // itself mark the store for writing.
    Store::flushAll();
    engine::StoreWriter::instance().drain();
    EXPECT_EQ(readFile(path), previous);
    // With no main file there was nothing to move into .prev, so the good copy stays as it was and
    // both files end up equal.
    EXPECT_EQ(readFile(path + ".prev"), previous) << "the previous version is not overwritten";
    Store::closeAll();
  }
}

// A previous version stands in for a missing file only when it is whole. This one breaks off
// inside its first entry, so the store starts empty, and neither file is touched as long as
// nothing is set.
TEST_F(StoreTest, AMissingStoreWithADamagedPreviousVersionReadsAsEmpty) {
  folder.write("UserDefault.xml.prev", "<map><int name=\"Qian\" va");
  EXPECT_FALSE(Store::select().hasKey("Qian"));
  Store::waitForWrites();
  EXPECT_FALSE(engine::Files::exists(defaultFile())) << "nothing is written before something changes";
  EXPECT_EQ(readFile(defaultFile() + ".prev"), "<map><int name=\"Qian\" va");
}

}  // namespace
