#pragma once

#include <memory>
#include <utility>

#include "core/tutorial/TutorialKeys.h"
#include "engine/scene/Component.h"

class Button;
class TutorialBlock;

/// The base of a component that plays one step of the tutorial. If that step is finished already, it destroys its
/// object when created: whoever holds one tests it first.
class TutorialBlockBase : public Component {
public:
    static void Describe(Schema<TutorialBlockBase>& s);

    /// An override calls this first, and goes on only while `IsAlive()`.
    void OnCreate() override;
    /// A hidden step hears nothing more until it runs again.
    void OnHidden() override { StopListening(); }
    virtual void OnTrigger() { onTrigger.Raise(); }
    virtual void OnFinish() { onFinish.Raise(); }

    TutorialBlock& Block() const;

    TutorialKeys key = TutorialKeys::None;
    WiredEvent<> onTrigger;
    WiredEvent<> onFinish;

protected:
    TutorialBlockBase() = default;

    /// Has `method` hear `event` while the step runs: from now until `StopListening`, or until the step is hidden or
    /// destroyed. A second call for the same event replaces the first, so the method never hears it twice.
    template <class Class, class... Args>
    void ListenWhileRunning(Event<Args...>& event, void (Class::*method)(Args...)) {
        auto subscription = std::make_unique<Subscription>(event, Callback<Args...>(static_cast<Class*>(this), method));
        subscription->PutOn();
        const void* const key = &event;
        for (auto& [heard, held] : whileRunning) {
            if (heard == key) {
                held = std::move(subscription);
                return;
            }
        }
        whileRunning.emplace_back(key, std::move(subscription));
    }
    void StopListening() { whileRunning.clear(); }

private:
    std::vector<std::pair<const void*, std::unique_ptr<Subscription>>> whileRunning;
};

/// A step that shows some objects while it runs, and may be finished by a button.
class BasicTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<BasicTutorialBlock>& s);

    void OnCreate() override;
    void OnTrigger() override;
    void OnFinish() override;
    void OnOkButtonPress();

protected:
    Ref<Button> okButton;
    std::vector<Ref<GameObject>> objectsToShow;

private:
    void ShowObjects(bool show);
};
