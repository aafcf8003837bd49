/*
 * Checks the log files on disk: their header, the switches that gate lines, the ring of files,
 * uploads, and writes from two threads. Lines go in through Log or FileLog and are read back
 * through File, which flushes the writer before it opens the file.
 */
#include "core/log/FileLog.h"

#include <thread>

#include "base/FileUtils.h"
#include "base/Files.h"
#include "base/Text.h"
#include "core/log/Log.h"
#include "core/log/LoggerManager.h"
#include "support/EngineTest.h"

namespace felt::test {
namespace {

using namespace LogFrame;
using testing::EndsWith;
using testing::StartsWith;

class LogFiles : public EngineTest {
protected:
    static std::string Name(int index) { return "data/Log/log_" + std::to_string(index); }

    std::string File(int index) const {
        FileLog::FlushWriterStream();
        return Files::Read(folder / Name(index));
    }

    const std::string header = "\xEF\xBB\xBFlogger Start, time: ";
};

using LogFilesThreads = LogFiles;

TEST_F(LogFiles, LinesFollowTheHeaderAndObeyTheSwitches) {
    LoggerManager* manager = LoggerManager::Instance();
    Log::Error("before the start");
    manager->Init();
    Log::Debug("plain");
    Log::isLog = false;
    Log::Warning("gated");
    // With isLog off the warning is dropped but the error is still written. The last empty element
    // in the split comes from the newline that ends the file.
    Log::Error("error");
    EXPECT_THAT(Text::Split(File(0), '\n'),
                ElementsAre(StartsWith(header), HasSubstr(" deviceModel："), "plain", "error", ""));
    EXPECT_EQ(File(4), "");

    FileUtils::SetEncodingKey("0123456789");
    FileLog::IsEnCry = true;
    Log::Error("zz");
    manager->OnApplicationQuit();
    Log::Error("after the end");
    // The encrypted line is stored as hex digits, two per byte, so zz takes four. The message
    // logged after quitting leaves nothing behind.
    EXPECT_THAT(File(0), EndsWith("\nerror\n4B4A\n"));
}

TEST_F(LogFiles, ARunGoesOnInTheFirstFileWithRoomAndTheRingWraps) {
    // Files 0 to 3 are full, and file 4 has room for two bytes. Writing "a" and its newline fills
    // it exactly, and b still goes there. With the file now over the limit, c wraps round to file
    // 0, whose old content gives way to a new header.
    for (int i = 0; i < 4; ++i) folder.Write(Name(i), std::string(FileLog::MaxLength, 'x'));
    folder.Write(Name(4), std::string(FileLog::MaxLength - 2, 'x'));
    FileLog::Init();
    for (const char* line : {"a", "b", "c"}) FileLog::WriteFile(line);

    EXPECT_THAT(File(4), EndsWith("xa\nb\n"));
    EXPECT_THAT(File(0), testing::AllOf(StartsWith(header), EndsWith("\nc\n")));
}

TEST_F(LogFiles, AnUploadNeedsAUserAndAnAddress) {
    Trace uploads;
    // The replaced hook records the call instead of sending anything. At Init there is a user but
    // no address yet, so the single entry comes after the address is set.
    LoggerManager::startUpload = [&](auto&, auto& user, auto& version, auto&) {
        uploads.push_back(user + " " + version);
    };
    LoggerManager* manager = LoggerManager::Instance();
    manager->SetUserID("42");
    manager->Init();
    manager->SetUploadUrl("http://127.0.0.1/upload");
    manager->PutFileToSever();
    EXPECT_THAT(uploads, ElementsAre("42 1.6.0"));
}

TEST_F(LogFilesThreads, NoLineIsLostWhileAnotherThreadClosesTheFile) {
    LoggerManager::Instance()->Init();
    const auto work = [] {
        for (int i = 0; i < 50; ++i) {
            Log::Debug("line");
            FileLog::FlushWriterStream();
        }
    };
    std::jthread other(work);
    work();
    // The other thread has to end before the file is read, or its last lines could be missing from
    // the 2 x 50 expected.
    other.join();
    const auto lines = Text::Split(File(0), '\n');
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "line"), 100);
}

}  // namespace
}  // namespace felt::test
