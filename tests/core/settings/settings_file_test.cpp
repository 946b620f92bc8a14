#include "settings/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/messages.h"
#include "settings/settings_limits.h"
#include "settings_samples.h"
#include "support/scripted_host.h"

namespace rowsmith {
namespace {

namespace fs = std::filesystem;
using testing::HostCall;
using testing::ScriptedHost;

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("rowsmith_settings_" + std::to_string(getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }

  std::string PathOf(const std::string& name) const { return (dir_ / name).string(); }

  static std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void Spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // The names in the folder, so that a left-over temporary file shows.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  ScriptedHost host_;
};

HostCall Message(std::string_view text, MessageIcon icon) {
  return {HostCall::Message, std::string(text), icon};
}

TEST_F(SettingsFileTest, SavesTheWorkedExampleAndSaysSo) {
  EXPECT_TRUE(SaveSettingsFile(PathOf("ROWSMITH.ini"), testing::WorkedExampleSetup(), host_));
  EXPECT_EQ(Slurp(PathOf("ROWSMITH.ini")), testing::kWorkedExampleFile);
  EXPECT_EQ(host_.Calls(),
            std::vector<HostCall>{Message(msg::kSettingsSaved, MessageIcon::Information)});
  EXPECT_EQ(Names(), std::vector<std::string>{"ROWSMITH.ini"});
}

TEST_F(SettingsFileTest, ReplacesAnExistingFileKeepingItsPermissions) {
  std::string path = PathOf("old.ini");
  Spit(path, std::string(500, 'x'));
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                  fs::perm_options::replace);
  ASSERT_TRUE(SaveSettingsFile(path, testing::WorkedExampleSetup(), host_));
  EXPECT_EQ(Slurp(path), testing::kWorkedExampleFile);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Names(), std::vector<std::string>{"old.ini"});
}

TEST_F(SettingsFileTest, WritesThroughASymbolicLinkAndKeepsIt) {
  Spit(PathOf("real.ini"), "old");
  fs::create_symlink("real.ini", PathOf("link.ini"));
  ASSERT_TRUE(SaveSettingsFile(PathOf("link.ini"), testing::WorkedExampleSetup(), host_));
  EXPECT_TRUE(fs::is_symlink(PathOf("link.ini")));
  EXPECT_EQ(Slurp(PathOf("real.ini")), testing::kWorkedExampleFile);
}

TEST_F(SettingsFileTest, ReportsAPlaceThatCannotBeWritten) {
  fs::create_directory(PathOf("folder.ini"));
  fs::create_symlink("missing-target.ini", PathOf("dangling.ini"));
  for (std::string path :
       {PathOf("no-such-folder/x.ini"), PathOf("folder.ini"), PathOf("dangling.ini")}) {
    ScriptedHost host;
    EXPECT_FALSE(SaveSettingsFile(path, testing::WorkedExampleSetup(), host)) << path;
    EXPECT_EQ(host.Calls(),
              std::vector<HostCall>{Message(msg::kSettingsOpenForWriteFailed, MessageIcon::Error)})
        << path;
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"dangling.ini", "folder.ini"}));
}

TEST_F(SettingsFileTest, LeavesAReadOnlyFileAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "root may write any file";
  std::string path = PathOf("locked.ini");
  Spit(path, "old");
  fs::permissions(path, fs::perms::owner_read, fs::perm_options::replace);
  EXPECT_FALSE(SaveSettingsFile(path, testing::WorkedExampleSetup(), host_));
  EXPECT_EQ(Slurp(path), "old");
  EXPECT_EQ(host_.Messages(),
            std::vector<std::string>{std::string(msg::kSettingsOpenForWriteFailed)});
}

// A file size limit makes every write past it fail with EFBIG, as a full disk would.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  rlimit saved_{};
  void (*oldHandler_)(int) = nullptr;
};

TEST_F(SettingsFileTest, AFailedWriteLeavesTheOldFileWholeAndNoTemporaryFile) {
  std::string path = PathOf("keep.ini");
  Spit(path, "previous contents");
  {
    FileSizeLimit limit(40);  // the header fits, lines 2 to 5 do not
    EXPECT_FALSE(SaveSettingsFile(path, testing::WorkedExampleSetup(), host_));
  }
  EXPECT_EQ(Slurp(path), "previous contents");
  EXPECT_EQ(Names(), std::vector<std::string>{"keep.ini"});
  EXPECT_EQ(host_.Calls(), std::vector<HostCall>{Message(msg::kWriteError, MessageIcon::Error)});
}

TEST_F(SettingsFileTest, ARefusedSetUpWritesNothing) {
  std::string path = PathOf("keep.ini");
  Spit(path, "previous contents");
  rowsmith::Setup setup = testing::WorkedExampleSetup();
  setup.outputNameText = std::string(300, 'n');
  EXPECT_FALSE(SaveSettingsFile(path, setup, host_));
  EXPECT_EQ(Slurp(path), "previous contents");
  EXPECT_EQ(host_.Calls(),
            std::vector<HostCall>{
                Message("設定内容を保存できません。\n\nファイル名が長すぎます（253バイトまで）。",
                        MessageIcon::Warning)});
}

TEST_F(SettingsFileTest, OpensWhatItSaved) {
  std::string path = PathOf("ROWSMITH.ini");
  ASSERT_TRUE(SaveSettingsFile(path, testing::WorkedExampleSetup(), host_));
  ScriptedHost host;
  auto opened = OpenSettingsFile(path, host);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(host.Calls().empty());  // the caller shows the closing message
  EXPECT_EQ(OpenedMessage(opened->variant), msg::kSettingsOpened);
  rowsmith::Setup setup;
  ApplyOpenedSettings(*opened, setup);
  EXPECT_EQ(setup, testing::WorkedExampleSetup());
}

TEST_F(SettingsFileTest, TellsAboutThePreviousFormatAndConvertsIt) {
  std::string path = PathOf("old.ini");
  Spit(path, "[ROWSMITH_DEFINE_FILE1]\r\n1\r\n1\r\nx\r\n7\r\n1\r\n15\r\nn\r\nt\r\n0\r\n0\r\n0\r\n");
  auto opened = OpenSettingsFile(path, host_);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->items.At(0).nTypeNo, 17);
  EXPECT_EQ(host_.Calls(),
            std::vector<HostCall>{Message(msg::kSettingsPreviousVersion, MessageIcon::Question)});
  EXPECT_EQ(OpenedMessage(opened->variant), msg::kSettingsOpenedUpgrade);
}

TEST_F(SettingsFileTest, AsksBeforeOpeningAFileWithoutHeader) {
  std::string path = PathOf("bare.ini");
  Spit(path, "500\r\n3\r\nout\r\n4\r\n");
  const HostCall question{HostCall::Question, std::string(msg::kSettingsNoHeaderQuestion),
                          MessageIcon::Question};

  EXPECT_FALSE(OpenSettingsFile(path, host_));  // the script answers No
  EXPECT_EQ(host_.Calls(), std::vector<HostCall>{question});

  ScriptedHost yes;
  yes.AnswerNext(true);
  auto opened = OpenSettingsFile(path, yes);
  ASSERT_TRUE(opened);
  EXPECT_EQ(yes.Calls(), std::vector<HostCall>{question});
  EXPECT_EQ(opened->recordCountText, "500");
  EXPECT_EQ(opened->genType, 4);
  EXPECT_EQ(OpenedMessage(opened->variant), msg::kSettingsOpenedUpgrade);
}

// A file saved as UTF-8 with a byte-order mark is told so, not asked about as
// a file without header; without the mark, the first text that is not code
// page 932 is.
TEST_F(SettingsFileTest, SaysWhenAFileWasSavedAsUtf8) {
  const std::string hint =
      "このファイルはUTF-8で保存されているようです。Shift_JISに変換してから開いて下さい"
      "（例：iconv -f UTF-8 -t CP932 元のファイル > 新しいファイル）。";
  struct Case {
    std::string bytes;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"\xEF\xBB\xBF[ROWSMITH_DEFINE_FILE2]\r\n500\r\n3\r\n出力\r\n4\r\n",
       "設定ファイルが開けません。\n\nファイルの先頭にUTF-"
       "8のバイト順マーク（BOM）があります。\n\n" +
           hint},
      {"[ROWSMITH_DEFINE_FILE2]\n500\n3\n出力\n4\n",
       "設定ファイルが開けません。\n\n4行目にShift_"
       "JIS（コードページ932）の文字でないバイトがあります。"
       "\n\n" +
           hint},
  };
  for (const Case& c : cases) {
    std::string path = PathOf("utf8.ini");
    Spit(path, c.bytes);
    ScriptedHost host;
    EXPECT_FALSE(OpenSettingsFile(path, host));
    EXPECT_EQ(host.Calls(), std::vector<HostCall>{Message(c.message, MessageIcon::Warning)});
  }
}

TEST_F(SettingsFileTest, CannotOpenMissingFilesOrFolders) {
  for (std::string path : {PathOf("missing.ini"), dir_.string()}) {
    ScriptedHost host;
    EXPECT_FALSE(OpenSettingsFile(path, host));
    EXPECT_EQ(host.Calls(),
              std::vector<HostCall>{Message(msg::kSettingsCannotOpen, MessageIcon::Error)});
  }
}

TEST_F(SettingsFileTest, RefusesContentItCannotHoldWithTheReason) {
  std::string path = PathOf("bad.ini");
  Spit(path, "[ROWSMITH_DEFINE_FILE2]\r\n1\r\n1\r\nx\r\n1\r\n1\r\n1\r\n" + std::string(128, 'n') +
                 "\r\n");
  EXPECT_FALSE(OpenSettingsFile(path, host_));
  EXPECT_EQ(host_.Calls(),
            std::vector<HostCall>{Message(
                "設定ファイルが開けません。\n\n8行目の文字列が長すぎます（127バイトまで）。",
                MessageIcon::Warning)});
}

TEST_F(SettingsFileTest, RefusesAFileLargerThanAnyValidOneBeforeAsking) {
  std::string path = PathOf("huge.ini");
  Spit(path, std::string(kMaxSettingsFileBytes + 1, '\n'));
  EXPECT_FALSE(OpenSettingsFile(path, host_));
  ASSERT_EQ(host_.Calls().size(), 1u);
  EXPECT_EQ(host_.Calls()[0].kind, HostCall::Message);
  EXPECT_EQ(host_.Calls()[0].icon, MessageIcon::Warning);
  EXPECT_NE(host_.Calls()[0].text.find("ファイルが大きすぎます"), std::string::npos);
}

TEST_F(SettingsFileTest, OpensFile3WithoutAQuestionAndWithTheShortMessage) {
  std::string path = PathOf("new.ini");
  Spit(path, testing::File3ExampleFile());
  auto opened = OpenSettingsFile(path, host_);
  ASSERT_TRUE(opened);
  EXPECT_TRUE(host_.Calls().empty());
  EXPECT_EQ(OpenedMessage(opened->variant), msg::kSettingsOpened);
  rowsmith::Setup setup;
  ApplyOpenedSettings(*opened, setup);
  EXPECT_EQ(setup, testing::File3ExampleSetup());
}

// Each format's cap applies once the header is known: a file without header
// is refused for FILE2's cap before the question, a FILE3 file may be larger.
TEST_F(SettingsFileTest, AppliesTheCapOfTheFormatTheHeaderAnnounces) {
  const std::string tooLargeForFile2 = "設定ファイルが開けません。\n\nファイルが大きすぎます（" +
                                       std::to_string(kMaxFile2Bytes) + "バイトまで）。";
  const std::string lines(kMaxFile2Bytes + 1 - kFile2Header.size(), '\n');
  for (const std::string& bytes :
       {std::string(kFile2Header) + lines, std::string(kFile1Header) + lines,
        "1" + std::string(kMaxFile2Bytes, '\n')}) {
    ASSERT_EQ(bytes.size(), kMaxFile2Bytes + 1);
    std::string path = PathOf("big.ini");
    Spit(path, bytes);
    ScriptedHost host;
    EXPECT_FALSE(OpenSettingsFile(path, host));
    EXPECT_EQ(host.Calls(), std::vector<HostCall>{Message(tooLargeForFile2, MessageIcon::Warning)});
  }

  rowsmith::Setup large;
  for (int32_t n = 1; n <= ItemTable::kCapacity; ++n) {
    large.items.Add(
        {n, 22, "c", "", 0, 0, 0, testing::Params({{"choices", std::string(2000, 'c')}})});
  }
  std::string path = PathOf("large.ini");
  ASSERT_TRUE(SaveSettingsFile(path, large, host_));
  ASSERT_GT(fs::file_size(path), kMaxFile2Bytes);
  ScriptedHost host;
  auto opened = OpenSettingsFile(path, host);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->items.Count(), ItemTable::kCapacity);
}

TEST_F(SettingsFileTest, RefusesToSaveAnItemWithoutATypeInFile3AndWritesNothing) {
  std::string path = PathOf("keep.ini");
  Spit(path, "previous contents");
  rowsmith::Setup setup = testing::WorkedExampleSetup();
  setup.itemCountText = "3";
  setup.items.Add({3, 19, "old", "", 0, 0, 0, {}, true});
  ASSERT_TRUE(SaveSettingsFile(path, setup, host_));  // FILE2 keeps its code
  setup.options.seed = 42;
  ScriptedHost host;
  EXPECT_FALSE(SaveSettingsFile(path, setup, host));
  ASSERT_EQ(host.Calls().size(), 1u);
  EXPECT_EQ(host.Calls()[0].icon, MessageIcon::Warning);
  EXPECT_TRUE(
      host.Calls()[0].text.starts_with("設定内容を保存できません。\n\n項目番号3（種類コード19）"));
  ScriptedHost reader;
  auto opened = OpenSettingsFile(path, reader);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->variant, SETTINGS_FILE2);
  EXPECT_EQ(opened->items.At(2), setup.items.At(2));
}

}  // namespace
}  // namespace rowsmith
