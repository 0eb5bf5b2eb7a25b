// Faults that involve a second running copy of the program: one that holds
// the library, and one that is killed while it rewrites it; and an export
// onto a disk that fills up.
#include "library_fixture.h"

#include "file_access.h"
#include "library_transfer.h"

#include <csignal>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A child process and two pipes: the child tells when it is ready, and
// waits until the parent lets it go (or kills it).
class Child {
public:
    template <typename Body>
    explicit Child(Body body)
    {
        if (::pipe(ready_) != 0 || ::pipe(release_) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(ready_[0]);
            ::close(release_[1]);
            body(*this);
            ::_exit(0);
        }
        ::close(ready_[1]);
        ::close(release_[0]);
    }

    ~Child()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        ::close(ready_[0]);
        ::close(release_[1]);
    }

    // In the child.
    void SignalReady() { (void)!::write(ready_[1], "r", 1); }
    void WaitForRelease()
    {
        char c;
        (void)!::read(release_[0], &c, 1);
    }

    // In the parent.
    bool WaitUntilReady()
    {
        char c;
        return pid_ > 0 && ::read(ready_[0], &c, 1) == 1;
    }
    void Kill()
    {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

private:
    pid_t pid_ = -1;
    int ready_[2] = {-1, -1};
    int release_[2] = {-1, -1};
};

using ProcessTest = LibraryTest;

TEST_F(ProcessTest, LibraryHeldByAnotherProcessIsLeftAlone)
{
    WriteBytes(Records(2));
    PuzzleStore store;
    ASSERT_TRUE(store.LoadPuzzleFile());
    store.Remove(0);

    Child holder([](Child& self) {
        FileReader held("sudoku.db");
        if (!held.IsOpen())
            ::_exit(1);
        self.SignalReady();
        self.WaitForRelease();
    });
    ASSERT_TRUE(holder.WaitUntilReady());
    EXPECT_FALSE(store.WritePuzzleFile());
    EXPECT_FALSE(store.AddPuzzle(std::string(81, '9'), "nine"));
    EXPECT_FALSE(store.LoadPuzzleFile());
    EXPECT_TRUE(store.PuzzleList().empty());
    holder.Kill();

    EXPECT_EQ(ReadBytes(), Records(2));
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));
}

TEST_F(ProcessTest, ARecordSavedByAnotherProcessSinceTheLoadIsKept)
{
    WriteBytes(Records(3));
    PuzzleStore listWindow;
    ASSERT_TRUE(listWindow.LoadPuzzleFile());

    Child saver([](Child& self) {
        PuzzleStore store;
        if (!store.AddPuzzle(std::string(81, '9'), "saved by the other copy"))
            ::_exit(1);
        self.SignalReady();
        self.WaitForRelease();
    });
    ASSERT_TRUE(saver.WaitUntilReady());
    saver.Kill();
    const std::string saved = Records(3) + Record('9', "saved by the other copy");
    ASSERT_EQ(ReadBytes(), saved);

    listWindow.Swap(1, 2);
    EXPECT_FALSE(listWindow.WritePuzzleFile());
    EXPECT_EQ(ReadBytes(), saved);
}

class KilledRewriteTest : public LibraryTest, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(KilledRewriteTest, LeavesTheOldLibraryWhole)
{
    const std::size_t killAt = GetParam();
    WriteBytes(Records(3));
    Child writer([killAt](Child& self) {
        SetRewriteHookForTesting([&self, killAt](std::size_t written) {
            if (written == killAt) {
                self.SignalReady();
                ::pause();
            }
            return true;
        });
        PuzzleStore store;
        store.LoadPuzzleFile();
        store.Remove(0);
        store.WritePuzzleFile();
    });
    ASSERT_TRUE(writer.WaitUntilReady());
    writer.Kill();
    EXPECT_EQ(ReadBytes(), Records(3));

    // What the dead copy left behind does not stand in the way.
    PuzzleStore store;
    ASSERT_TRUE(store.AddPuzzle(std::string(81, '9'), "nine"));
    EXPECT_EQ(ReadBytes(), Records(3) + Record('9', "nine"));
    EXPECT_FALSE(Exists(TemporaryPathFor("sudoku.db")));
}

// Before the first write, in the middle, and before the file is replaced.
INSTANTIATE_TEST_SUITE_P(KillPoints, KilledRewriteTest,
                         ::testing::Values(0u, kRecordBytes, 2 * kRecordBytes));

TEST_F(ProcessTest, RewriteKilledAtAnyMomentLeavesOneWholeLibrary)
{
    const std::string shorter = Records(2);
    const std::string longer = Records(3);
    WriteBytes(shorter);
    for (int attempt = 0; attempt < 12; ++attempt) {
        // The child switches the library between two and three records for
        // as long as it lives; it tells once it has done so a first time.
        Child writer([](Child& self) {
            for (bool told = false;; ) {
                PuzzleStore store;
                if (!store.LoadPuzzleFile())
                    continue;
                bool written = false;
                if (store.PuzzleList().size() == 2) {
                    written = store.AddPuzzle(std::string(81, '3'), "comment 3");
                } else {
                    store.Remove(2);
                    written = store.WritePuzzleFile();
                }
                if (written && !told) {
                    self.SignalReady();
                    told = true;
                }
            }
        });
        ASSERT_TRUE(writer.WaitUntilReady());
        ::usleep(static_cast<useconds_t>(200 + attempt * 350));
        writer.Kill();
        const std::string bytes = ReadBytes();
        EXPECT_TRUE(bytes == shorter || bytes == longer) << "attempt " << attempt << ": " << bytes.size()
                                                         << " bytes";
    }
}

// The disk fills up during an export: here a limit on the size of the files
// the process may write, which cuts the write short the same way.
TEST_F(ProcessTest, AnExportOntoAFullDiskLeavesTheOlderFileAsItWas)
{
    WriteBytes(Records(3)); // exported as 3 lines of 95 bytes
    const std::string older = "an older export\r\n";
    WriteBytes(older, "out.txt");
    Child exporter([](Child& self) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{200, 200};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(1);
        PuzzleStore store;
        if (ExportLibrary(store, "out.txt").status == ExportResult::Status::FileNotWritten)
            self.SignalReady();
    });
    ASSERT_TRUE(exporter.WaitUntilReady());
    EXPECT_EQ(ReadBytes("out.txt"), older);
    EXPECT_EQ(ReadBytes(), Records(3));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("."))
        ++files;
    EXPECT_EQ(files, 2u);
}

} // namespace
