/*
 * Checks how long a component goes on hearing an event under each of three spans: while shown,
 * while alive, and until next hidden. The test component subscribes in its hooks according to its
 * span, and each event carries a pointer to a string to which every listener appends its name. The
 * resulting string therefore shows who heard, in what order and how often. Further tests raise
 * events from within hooks, hide a listener during a raise and destroy the event before its
 * listeners.
 */
#include "support/EngineTest.h"

namespace {

using Heard = std::string;

/// Hears an event while shown, while alive, or from each showing until it is hidden. Its hooks are its own and call no
/// base, as a game's would.
class Ear : public Component {
public:
    void OnCreate() override {
        if (span == "shown") ListenWhileShown(*event, &Ear::Hear);
        if (span == "alive") ListenWhileAlive(*event, [this](Heard* heard) { Hear(heard); });
    }
    void OnShown() override {
        // This span ends at each hiding, so it is asked for again at each showing, unlike the two
        // that are set up once in OnCreate.
        if (span == "until hidden") ListenUntilHidden(*event, &Ear::Hear);
    }
    void OnHidden() override {
        if (raiseIn == "hidden") event->Raise(heardInHooks);
    }
    void OnDestroyed() override {
        if (raiseIn == "destroyed") event->Raise(heardInHooks);
    }
    // A listener subscribed twice would leave its name twice.
    void Hear(Heard* heard) { *heard += Owner().Name(); }

    std::string span;
    Event<Heard*>* event = nullptr;
    std::string raiseIn;
    Heard* heardInHooks = nullptr;
};

/// Holds an event that listeners may outlive.
class Manager : public Component {
public:
    Event<Heard*> OnNews;
};

class Listening : public EngineTest {
protected:
    Listening() { Launch(); }

    Ref<Ear> AddEar(std::string name, std::string span, Ref<GameObject> parent = {}) {
        return AddEar(std::move(name), std::move(span), news, parent);
    }
    Ref<Ear> AddEar(std::string name, std::string span, Event<Heard*>& heardOn, Ref<GameObject> parent = {}) {
        const Ref<GameObject> object = GameObject::Create(std::move(name), parent);
        // OnCreate must not run before the span and event are set, or it would find an empty span
        // and subscribe to nothing. Adding the component to an inactive object puts the hook off
        // until the object is activated below.
        object->SetActive(false);
        const Ref<Ear> ear = object->AddComponent<Ear>();
        ear->span = std::move(span);
        ear->event = &heardOn;
        object->SetActive(true);
        return ear;
    }
    Heard Raise() const { return Raise(news); }
    static Heard Raise(const Event<Heard*>& event) {
        Heard heard;
        event.Raise(&heard);
        return heard;
    }

    /// It dies before the engine, and so before the listeners that the test leaves.
    Event<Heard*> news;
};

}  // namespace

TEST_F(Listening, WhileShownHearsOnlyWhileShownAndOnceEachTimeItIsShownAgain) {
    const struct {
        const char* way;
        std::function<void(Ear&, bool)> show;
    } ways[] = {
        {"its object", [](Ear& ear, bool shown) { ear.Owner().SetActive(shown); }},
        {"a parent", [](Ear& ear, bool shown) { ear.Owner().Parent()->SetActive(shown); }},
        {"its enabling", [](Ear& ear, bool shown) { ear.SetEnabled(shown); }},
    };
    for (const auto& [way, show] : ways) {
        SCOPED_TRACE(way);
        const Ref<Ear> ear = AddEar("a", "shown", GameObject::Create("parent"));
        EXPECT_EQ(Raise(), "a");
        show(*ear, false);
        EXPECT_EQ(Raise(), "");
        // The handler is really removed while hidden, not just skipped.
        EXPECT_FALSE(news.HasHandlers());
        show(*ear, true);
        show(*ear, false);
        show(*ear, true);
        // Two showings since the last raise must still give "a" and not "aa".
        EXPECT_EQ(Raise(), "a");
        // Takes this listener off the shared event, so that the next way starts with no handlers.
        Destroy(ear->Owner().Parent());
    }
}

TEST_F(Listening, WhileAliveHearsHiddenUntilDestroyed) {
    const Ref<Ear> ear = AddEar("a", "alive");
    ear->Owner().SetActive(false);
    EXPECT_EQ(Raise(), "a");
    ear->Owner().SetActive(true);
    EXPECT_EQ(Raise(), "a");
    Destroy(&ear->Owner());
    EXPECT_EQ(Raise(), "");
    EXPECT_FALSE(news.HasHandlers());
}

TEST_F(Listening, UntilHiddenHearsFromEachShowingToTheNextHiding) {
    const Ref<Ear> ear = AddEar("a", "until hidden");
    EXPECT_EQ(Raise(), "a");
    ear->Owner().SetActive(false);
    EXPECT_EQ(Raise(), "");
    EXPECT_FALSE(news.HasHandlers());
    ear->Owner().SetActive(true);
    EXPECT_EQ(Raise(), "a");

    // Asked while hidden, it hears at once, and through the next showing until it is hidden again.
    ear->Owner().SetActive(false);
    ear->ListenUntilHidden(news, [&](Heard* heard) { *heard += "b"; });
    EXPECT_EQ(Raise(), "b");
    ear->Owner().SetActive(true);
    // The handler added while hidden comes first; the ear's own was added only by this showing.
    EXPECT_EQ(Raise(), "ba");
    ear->Owner().SetActive(false);
    EXPECT_FALSE(news.HasHandlers());
}

TEST_F(Listening, EachListenerIsTakenOffBeforeTheHookThatEndsIt) {
    const struct {
        const char* span;
        const char* raiseIn;
        // What reaches the listener when the event is raised from that hook. Only "alive" with
        // "hidden" hears anything, as hiding does not end that span. In the other five cases the
        // span is over before the hook runs.
        const char* heard;
    } cases[] = {
        {"shown", "hidden", ""},    {"shown", "destroyed", ""},     {"alive", "hidden", "a"},
        {"alive", "destroyed", ""}, {"until hidden", "hidden", ""}, {"until hidden", "destroyed", ""},
    };
    for (const auto& [span, raiseIn, heard] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", span, raiseIn));
        Heard heardInHooks;
        const Ref<Ear> ear = AddEar("a", span);
        ear->raiseIn = raiseIn;
        ear->heardInHooks = &heardInHooks;
        // Runs both the hidden and the destroyed hook before it returns, while the string they
        // write to still exists.
        Destroy(&ear->Owner());
        EXPECT_EQ(heardInHooks, heard);
    }
}

TEST_F(Listening, AListenerHiddenByAnEarlierHandlerOfTheSameRaiseIsPassedBy) {
    Ref<Ear> later;
    // Added first, so it runs before both ears. The last ear was subscribed when the raise began,
    // yet it is not called once it is hidden; the one between them still is.
    news.Add([&](Heard*) { later->Owner().SetActive(false); });
    AddEar("alive", "alive");
    later = AddEar("shown", "shown");
    EXPECT_EQ(Raise(), "alive");
}

TEST_F(Listening, AnEventThatDiesFirstIsLeftAlone) {
    const Ref<Manager> manager = GameObject::Create("manager")->AddComponent<Manager>();
    const Ref<Ear> shown = AddEar("shown", "shown", manager->OnNews);
    const Ref<Ear> alive = AddEar("alive", "alive", manager->OnNews);
    EXPECT_EQ(Raise(manager->OnNews), "shownalive");

    Destroy(&manager->Owner());
    // Lets the frame end, so that the manager and its event are really gone.
    Frames();
    // From here on, hiding, showing and destroying must not touch the dead event. The ears do not
    // use their own pointer to it either: these spans read it only in OnCreate, and no raise is
    // set for their hooks.
    shown->Owner().SetActive(false);
    shown->Owner().SetActive(true);
    Destroy(&shown->Owner());
    Destroy(&alive->Owner());
    Frames();
}
