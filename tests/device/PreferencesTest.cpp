/*
 * Checks a key-value store that keeps its values in preferences.json inside a temporary folder.
 * Reopen stands for a new launch: it replaces the store held by the fixture, so what a test then
 * reads has come from disk. The tests cover value types, the delay before a flush, a writer killed
 * in mid-work, unreadable files, failed flushes and folders that cannot be used.
 */
#include "device/Preferences.h"

#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class PreferencesTest : public testing::Test {
protected:
    // emplace destroys the old store before the new one opens. The order matters, since a folder
    // held by a live store refuses a second Open.
    Preferences& Reopen() {
        prefs.emplace().Open(folder.Path());
        return *prefs;
    }

    // The ASSERT returns only from this helper, so a test carries on after a failed flush, though
    // it is marked as failed.
    void SaveCoins(int coins) {
        Reopen().SetInt("coins", coins);
        ASSERT_TRUE(prefs->Flush());
    }

    /// Counts up for ever, telling `pipe` of each number once it is flushed.
    [[noreturn]] void CountUntilKilled(int pipe) {
        // Goes on from the stored count, so numbers keep rising from one killed writer to the
        // next.
        for (int count = Reopen().GetInt("count") + 1;; ++count) {
            prefs->SetInt("count", count);
            // The last letter follows from the count, 27 giving 'b', which ties both keys to the
            // same flush.
            prefs->SetString("bulk", std::string(100'000, static_cast<char>('a' + count % 26)));
            if (!prefs->Flush() || write(pipe, &count, sizeof count) < 0) _exit(1);
        }
    }

    /// Gives the last number that the killed writer had flushed.
    int KillAWriterAfter(int microseconds) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t writer = fork();
        if (writer < 0) throw std::runtime_error("cannot fork");
        if (writer == 0) CountUntilKilled(ends[1]);
        // The parent must drop its own writing end, or the draining loop below would never meet
        // the end of the pipe.
        close(ends[1]);
        int flushed = 0;
        // Blocks until the first flush is reported, so the file exists before the delay and the
        // kill.
        EXPECT_GT(read(ends[0], &flushed, sizeof flushed), 0);
        usleep(microseconds);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(ends[0], &flushed, sizeof flushed) > 0) continue;
        close(ends[0]);
        return flushed;
    }

    TemporaryFolder folder;
    // Built from folder, which therefore has to be declared first.
    const fs::path file = folder.Path() / "preferences.json";
    std::optional<Preferences> prefs;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypeAcrossLaunches) {
    const std::string awkward = "a \"ñ\"\n\x01 // \\";
    Reopen().SetInt("int", -7);
    prefs->SetFloat("float", 0.1f);
    prefs->SetFloat("whole", 1);
    prefs->SetString("text", awkward);
    prefs->SetString("malformed", "\xff\xfe");
    prefs->SetInt("gone", 1);
    prefs->DeleteKey("gone");
    prefs->Flush();

    EXPECT_THAT(Reopen().Keys(), ElementsAre("float", "int", "malformed", "text", "whole"));
    EXPECT_EQ(prefs->GetInt("int"), -7);
    EXPECT_EQ(prefs->GetFloat("float"), 0.1f);
    EXPECT_EQ(prefs->GetFloat("whole"), 1);
    EXPECT_EQ(prefs->GetString("text"), awkward);
    // Reading a key as the wrong type gives the caller's default, not a conversion.
    EXPECT_EQ(prefs->GetInt("text", 3), 3);
    EXPECT_EQ(prefs->GetString("int", "none"), "none");
}

TEST_F(PreferencesTest, SteadyChangesDoNotPutOffTheFlush) {
    Reopen();
    for (int frame = 1; frame <= 4; ++frame) {
        // Looks after 0, 1/4, 2/4 and 3/4 of the delay; the fourth Update completes it. A wait
        // that began anew with each SetInt would not be over by then.
        EXPECT_FALSE(fs::exists(file));
        prefs->SetInt("frame", frame);
        prefs->Update(Preferences::kFlushDelaySeconds / 4);
    }
    EXPECT_EQ(Reopen().GetInt("frame"), 4);
}

TEST_F(PreferencesTest, AKillAtAnyMomentLosesNothingFlushed) {
    Random random(1);
    for (int round = 0; round < 40; ++round) {
        const int flushed = KillAWriterAfter(random.Range(0, 5000));
        const Json stored = Json::ParseOrNull(ReadFile(file).value());
        // The stored count may be ahead, as the kill can fall between a flush and its report.
        ASSERT_GE(stored["count"].AsInt(), flushed);
        ASSERT_EQ(stored["bulk"].AsString().back(), 'a' + stored["count"].AsInt() % 26);
    }
}

TEST_F(PreferencesTest, AnUnreadableFileIsSetAsideAndTheBackupLoads) {
    // An empty file, a truncated object, and valid JSON that is not an object.
    const std::vector<std::string> wrecks = {"", R"({"coins": 9)", "[]"};
    SaveCoins(12);
    for (const std::string& wreck : wrecks) {
        folder.Write(file, wreck);
        EXPECT_EQ(Reopen().GetInt("coins"), 12);
    }
    for (std::size_t i = 0; i < wrecks.size(); ++i) {
        EXPECT_EQ(ReadFile(file.string() + ".unreadable-" + std::to_string(i + 1)), wrecks[i]);
    }
}

TEST_F(PreferencesTest, AFailedFlushSaysSoOnceKeepsTheOldFileAndIsTriedAgain) {
    SaveCoins(12);
    const std::optional<std::string> before = ReadFile(file);
    std::vector<std::string> messages;
    prefs->onFlushFailed = [&](const std::string& message) { messages.push_back(message); };
    // Permissions would not stop root, but a folder in the place of the draft stops anyone.
    const fs::path obstacle = file.string() + ".tmp";
    fs::create_directory(obstacle);

    prefs->SetInt("coins", 13);
    EXPECT_FALSE(prefs->Flush());
    // The change is still unsaved, so this fails too, but the message is not sent twice.
    EXPECT_FALSE(prefs->Flush());
    EXPECT_THAT(messages, ElementsAre(HasSubstr("Cannot save the game in " + folder.Path().string())));
    EXPECT_EQ(ReadFile(file), before);

    fs::remove(obstacle);
    // No new SetInt is needed: the value that failed to save is still pending.
    prefs->Update(Preferences::kFlushDelaySeconds);
    EXPECT_EQ(Reopen().GetInt("coins"), 13);
}

TEST_F(PreferencesTest, AFolderThatIsTakenOrUnusableIsRefused) {
    SaveCoins(12);
    EXPECT_THAT([&] { Preferences().Open(folder.Path()); },
                ThrowsMessage<std::exception>(HasSubstr("already running")));
    // The path runs through a regular file, so no folder can be made there.
    EXPECT_THAT([&] { Preferences().Open(file / "data"); }, ThrowsMessage<std::exception>(HasSubstr("Cannot save")));
}

}  // namespace
