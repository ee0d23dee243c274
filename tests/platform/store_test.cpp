/*
 * Puts `Store` through closing, killing, damage, a missing folder and a refused file, and checks
 * what a later store reads from the same path. Each test has a scratch folder of its own, and
 * mostly uses stores as temporaries, so that one is closed before the next opens the file. Where a
 * warning is due, standard error is captured around the calls that may give it. The last test
 * checks `FolderLock`, which keeps a folder to one holder.
 */
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <tuple>

#include "drive/scratch_folder.h"
#include "engine/folder_lock.h"
#include "support/game.h"

namespace pomvale {
namespace {

using testing::HasSubstr;

struct Stores : testing::Test {
    ScratchFolder folder;
    std::string file = folder.path() / "store.db";
};

TEST_F(Stores, KeepWhatWasFlushedUnderAnyKey) {
    // Would break the statement if the key were pasted into the SQL text.
    const std::string oddKey = "it's\"; DROP TABLE entries; --";
    {
        Store first(file);
        first.set(oddKey, "text");
        first.set("real", 0.25);
        // Flushes the values set before it as well as its own.
        first.save("flag", true);
        // Nothing flushes after this, so the value is lost when `first` closes, and reads as 0
        // below.
        first.set("unflushed", 1);
    }
    const Store second(file);
    EXPECT_EQ(second.getString(oddKey), "text");
    EXPECT_EQ(second.getFloat("real"), 0.25f);
    EXPECT_TRUE(second.getBool("flag"));
    EXPECT_EQ(second.getInt("unflushed"), 0);
}

TEST_F(Stores, LoseNoFlushedValueWhenKilledAtRandomMoments) {
    // Shared memory outlives the fork, so the parent sees how far the child came, even after
    // killing it.
    void* shared = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& flushed = *new (shared) std::atomic<int>(0);
    // The fixed seed repeats the same delays in each run, though where in the child's work they
    // fall still varies.
    std::mt19937 chance(1);

    // The counter hides the function of the same name, hence `::kill` below.
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Store own(file);
            // `flushed` is set after `save` has returned, so it never runs ahead of the file. A
            // child killed between the two leaves 5 in the file and 4 here, which is why the check
            // below allows more but not less.
            for (int count = own.getInt("count") + 1;; flushed = count++) {
                // Set without a flush of its own, so it must reach the file together with the
                // count, or not at all.
                own.set("twin", count);
                own.save("count", count);
            }
        }
        usleep(chance() % 20000);
        ::kill(child, SIGKILL);
        // The child must be gone before its file is opened and `flushed` is compared.
        waitpid(child, nullptr, 0);

        const Store after(file);
        ASSERT_GE(after.getInt("count"), flushed);
        ASSERT_EQ(after.getInt("twin"), after.getInt("count"));
    }
    // Without a single finished save, the rounds above would have shown nothing.
    EXPECT_GT(flushed, 0);
    EXPECT_FALSE(std::filesystem::exists(file + ".damaged"));
    munmap(shared, sizeof(std::atomic<int>));
}

TEST_F(Stores, ThatAreDamagedAreSetAsideAndBeginAfresh) {
    const std::function<void()> cutShort = [&] { std::filesystem::resize_file(file, 5000); };
    const std::function<void()> fillWithNoise = [&] { std::ofstream(file) << std::string(9000, '\xa7'); };
    // Both rounds damage the same path, so the order matters: the second finds the first name
    // taken and gets `-2`.
    for (const auto& [damage, aside] : {std::pair{cutShort, ".damaged"}, {fillWithNoise, ".damaged-2"}}) {
        Store(file).save("stars", 7);
        damage();
        testing::internal::CaptureStderr();
        Store(file).save("after", 1);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("damaged"));
        EXPECT_TRUE(std::filesystem::exists(file + aside));
        // The stars saved before the damage must not come back.
        EXPECT_THAT(Store(file).values(), ElementsAre(testing::Key("after")));
    }

    // An empty file must work as a new store.
    std::filesystem::resize_file(file, 0);
    Store(file).save("stars", 1);
    EXPECT_EQ(Store(file).getInt("stars"), 1);
}

TEST_F(Stores, ThatCannotBeWrittenSaySoOnceAndWorkFromMemory) {
    testing::internal::CaptureStderr();
    // The folder `nowhere` is not there, so the file can't be made.
    Store homeless(folder.path() / "nowhere/store.db");
    homeless.save("stars", 3);
    homeless.save("stars", 4);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_THAT(messages, HasSubstr("cannot be saved"));
    // One line in all, for the opening and both saves together.
    EXPECT_EQ(std::ranges::count(messages, '\n'), 1);
    EXPECT_EQ(homeless.getInt("stars"), 4);
}

TEST_F(Stores, ThatAreRefusedTheFileReadItButLeaveItAloneAndSaySoOnce) {
    Store(file).save("stars", 7);
    testing::internal::CaptureStderr();
    {
        // The second argument is the reason for the refusal, which the warning repeats. Reading
        // still works, and saves stay in memory.
        Store refused(file, "it is locked");
        EXPECT_EQ(refused.getInt("stars"), 7);
        refused.save("stars", 3);
        refused.save("stars", 4);
        EXPECT_EQ(refused.getInt("stars"), 4);
    }
    // Taken once the store is gone, so that a second word at its closing would be counted too.
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_THAT(messages, HasSubstr("cannot be saved in " + file + ": it is locked"));
    EXPECT_EQ(std::ranges::count(messages, '\n'), 1);
    EXPECT_EQ(Store(file).getInt("stars"), 7);
}

/// The file and the log of a copy that was killed, without the index that SQLite keeps beside them, which a folder that
/// can't be written could not have made: the log is read from a private copy, which goes at once, or, where no copy
/// can be made, the file alone, with a word.
TEST_F(Stores, ThatAreRefusedTheFileReadTheLogOfAKilledCopyWithoutItsIndex) {
    namespace fs = std::filesystem;
    const fs::path saved = folder.path() / "saved", temporary = folder.path() / "temporary";
    fs::create_directories(saved);
    fs::create_directories(temporary);
    Store(file).save("stars", 42);
    {
        // Must stay open during the copying: on closing, SQLite would move the log into the file
        // and delete it. As it is, the copied file holds 42 and only its log holds 55.
        Store last(file);
        last.save("stars", 55);
        for (const char* suffix : {"", "-wal"})
            fs::copy_file(file + suffix, saved / (std::string("store.db") + suffix));
    }
    // Takes names and contents, so that a changed file shows as well as a new one, such as an
    // index.
    const auto contents = [&] {
        std::map<fs::path, std::string> files;
        for (const auto& entry : fs::directory_iterator(saved)) files[entry.path().filename()] = textOf(entry.path());
        return files;
    };
    const auto before = contents();
    const std::string outerTemporary = getenv("TMPDIR") ? getenv("TMPDIR") : "";

    for (const auto& [name, temporaryFolder, stars] :
         {std::tuple{"with a copy", temporary, 55}, {"without a folder for the copy", folder.path() / "missing", 42}}) {
        SCOPED_TRACE(name);
        setenv("TMPDIR", temporaryFolder.c_str(), 1);
        testing::internal::CaptureStderr();
        // The copy and the warning belong to the opening, as the capture ends before the first
        // value is read.
        const Store refused(saved / "store.db", "it is locked");
        const std::string messages = testing::internal::GetCapturedStderr();
        EXPECT_EQ(refused.getInt("stars"), stars);
        if (stars == 42) EXPECT_THAT(messages, HasSubstr("saved last in " + (saved / "store.db-wal").string()));
        else EXPECT_EQ(messages, "");
        EXPECT_EQ(contents(), before);
        // Checked while the store is still open: the copy may not wait for its end.
        EXPECT_TRUE(fs::is_empty(temporary)) << "the copy was left behind";
    }
    // An empty `TMPDIR` and one that was not set look the same here, and both end as not set.
    if (outerTemporary.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", outerTemporary.c_str(), 1);
}

TEST(FolderLocks, KeepAFolderToOneHolderUntilItLetsGo) {
    const ScratchFolder folder;
    using enum FolderLock::State;
    {
        const FolderLock first(folder.path());
        EXPECT_EQ(first.state(), Held);
        EXPECT_EQ(first.failure(), "");
        // A second holder is turned away even within the same process.
        const FolderLock second(folder.path());
        EXPECT_EQ(second.state(), HeldElsewhere);
        EXPECT_THAT(second.failure(), HasSubstr("cannot lock"));
        EXPECT_EQ(FolderLock(folder.path() / "other").state(), Impossible) << "a folder that is missing";
        std::filesystem::create_directory(folder.path() / "other");
        EXPECT_EQ(FolderLock(folder.path() / "other").state(), Held) << "another folder";
    }
    // The first lock ended with its scope, and the folder is free again.
    EXPECT_EQ(FolderLock(folder.path()).state(), Held);
}

}  // namespace
}  // namespace pomvale
