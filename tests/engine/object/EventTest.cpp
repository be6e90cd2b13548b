/*
 * Checks which handlers an Event calls, and in what order, when the list holds duplicates or
 * changes during a raise. Listen adds a named listener, and Heard raises the event and returns the
 * names in calling order.
 */
#include "support/EngineTest.h"

namespace {

class Listener : public Component {
public:
    void Hear(std::string* heard) { *heard += Owner().Name(); }
};

class Events : public EngineTest {
protected:
    Ref<Listener> Listen(std::string name) {
        Launch();
        const Ref<Listener> listener = GameObject::Create(std::move(name))->AddComponent<Listener>();
        event.Add(listener, &Listener::Hear);
        return listener;
    }
    std::string Heard() const {
        std::string heard;
        event.Raise(&heard);
        return heard;
    }

    Event<std::string*> event;
};

}  // namespace

TEST_F(Events, KeepDuplicatesAndRemoveTheLastEqualHandler) {
    const Ref<Listener> a = Listen("a");
    Listen("b")->Owner().SetActive(false);
    event.Add(a, &Listener::Hear);
    // An inactive owner is still called.
    EXPECT_EQ(Heard(), "aba");
    // Of the two equal handlers the later one goes; removing the first would leave "ba".
    event.Remove(a.Get(), &Listener::Hear);
    EXPECT_EQ(Heard(), "ab");
}

TEST_F(Events, CallASnapshotButNeverADestroyedOwner) {
    Ref<Listener> removed, destroyed;
    const Ref<Listener> meddler = Listen("a");
    event.Add(meddler, [&](std::string*) {
        event.RemoveAll(meddler.Get());
        event.Remove(removed, &Listener::Hear);
        destroyed->Owner().Destroy();
        Listen("d");
        throw std::runtime_error("spilt");
    });
    removed = Listen("b");
    destroyed = Listen("c");

    // b was removed during the raise but is in the snapshot; c is destroyed and d came too late.
    // The exception doesn't keep b from its turn.
    EXPECT_EQ(Heard(), "ab");
    EXPECT_EQ(TakeFaults().size(), 1u);
    Frames();
    EXPECT_EQ(Heard(), "d");
}
