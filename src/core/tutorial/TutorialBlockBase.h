#pragma once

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
    virtual void OnTrigger() { onTrigger.Raise(); }
    virtual void OnFinish() { onFinish.Raise(); }

    TutorialBlock& Block() const;

    TutorialKeys key = TutorialKeys::None;
    WiredEvent<> onTrigger;
    WiredEvent<> onFinish;

protected:
    TutorialBlockBase() = default;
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
