/*
 * Runs coroutines on a component and checks when each kind of wait ends and what stops a routine
 * early. A started routine runs at once up to its first wait, so a counting routine has counted 1
 * before any frame passes. Routines can wait for one another, either nested as one chain or
 * through the handle of one started separately. Endings come from the routine itself, its
 * component, its object or an exception.
 */
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class Counter : public Component {
public:
    Routine CountEvery(float seconds) {
        for (;;) {
            ++count;
            // The action is emptied before it is called, so it runs for one count only.
            if (const auto action = std::exchange(onCount, nullptr)) action();
            co_await Seconds{seconds};
        }
    }
    Routine Fail() {
        // Makes the exception come from a later frame and not from the call that starts the
        // routine.
        co_await NextFrame{};
        throw std::runtime_error("burnt");
    }
    Routine After(Routine first) {
        co_await first;
        ++count;
    }
    Routine AfterHandle(RoutineHandle other) {
        co_await other;
        ++count;
    }
    void Count() { ++count; }

    int count = 0;
    std::function<void()> onCount;
};

// Both pointers are used across many frames, so what they point to must outlive the routine.
Routine NoteMoments(std::vector<std::string>* moments, const bool* flag) {
    const auto note = [&](const char* name) { moments->push_back(fmt::format("{} {}", name, Time::FrameCount())); };
    co_await Until{[] { return true; }};
    note("start");
    co_await Seconds{0};
    note("zero");
    co_await EndOfFrame{};
    note("end");
    co_await FixedStep{};
    note("fixed");
    co_await Seconds{0.3f};
    note("scaled");
    Time::SetScale(0);
    co_await RealSeconds{0.5};
    note("real");
    co_await Until{[&] { return *flag; }};
    note("flag");
}

class Routines : public EngineTest {
protected:
    Ref<Counter> NewCounter() {
        // Launching again keeps what is there: a test can make two counters and use both.
        Launch();
        return GameObject::Create("Counter")->AddComponent<Counter>();
    }
};

}  // namespace

TEST_F(Routines, EachWaitEndsInItsOwnFrame) {
    std::vector<std::string> moments;
    bool flag = false;
    NewCounter()->StartRoutine(NoteMoments(&moments, &flag));
    Frames(60);
    flag = true;
    Frames();
    // A condition that already holds costs no frame, while a wait of zero seconds costs one. At 60
    // frames a second, 0.3 s takes 18 frames from 2 to 20, and 0.5 real seconds take 30 more
    // although scaled time stands still. The flag is set after frame 60 and seen in the next.
    EXPECT_THAT(moments, ElementsAre("start 0", "zero 1", "end 1", "fixed 2", "scaled 20", "real 50", "flag 61"));
}

TEST_F(Routines, EndFromInsideThemselves) {
    using Ending = void (*)(Counter&, RoutineHandle);
    const Ending endings[] = {
        [](Counter&, RoutineHandle self) { self.Stop(); },
        [](Counter& c, RoutineHandle) { c.StopAllRoutines(); },
        [](Counter& c, RoutineHandle) { c.Owner().Destroy(); },
        [](Counter& c, RoutineHandle) { c.RemoveFromOwner(); },
        [](Counter& c, RoutineHandle) {
            c.Owner().SetActive(false);
            c.Owner().SetActive(true);
        },
    };
    for (const Ending ending : endings) {
        const Ref<Counter> counter = NewCounter();
        const RoutineHandle handle = counter->StartRoutine(counter->After(counter->CountEvery(0)));
        // The first count is already made, so the ending runs from within the second, inside the
        // inner routine. Ending the outer one must end both, which leaves the count at 2 if the
        // counter still exists.
        counter->onCount = [&] { ending(*counter, handle); };
        Frames(5);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_TRUE(!counter || counter->count == 2);
    }
}

TEST_F(Routines, OutliveDisablingWhileDelayedCallsOutliveHiding) {
    const Ref<Counter> counter = NewCounter();
    counter->StartRoutine(counter->CountEvery(1));
    counter->SetEnabled(false);
    Wait(2);
    // One count at the start and one after each of the 2 seconds.
    EXPECT_EQ(counter->count, 3);

    counter->CallAfter(1, &Counter::Count);
    counter->Owner().SetActive(false);
    EXPECT_FALSE(counter->StartRoutine(counter->CountEvery(1)).IsRunning());
    Wait(3);
    // Hiding the object ended the counting and kept a new routine from running; only the delayed
    // call added 1.
    EXPECT_EQ(counter->count, 4);
}

TEST_F(Routines, EndWithTheObjectWhoseMethodTheyAre) {
    const Ref<Counter> host = NewCounter();
    const Ref<Counter> guest = NewCounter();
    host->StartRoutine(host->AfterHandle(host->StartRoutine(guest->CountEvery(0))));
    Frames(2);
    EXPECT_EQ(host->count, 0);
    guest->Owner().Destroy();
    Frames(2);
    // The host started this routine, but it ended with the guest whose method it is. The waiting
    // routine goes on, as for one that finished by itself.
    EXPECT_EQ(host->count, 1);
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAsOneFault) {
    const Ref<Counter> counter = NewCounter();
    counter->StartRoutine(counter->After(counter->Fail()));
    Frames(3);
    // The exception passes through the waiting outer routine, so its count is never reached.
    EXPECT_EQ(counter->count, 0);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("burnt")));
}
