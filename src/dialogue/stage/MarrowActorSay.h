#pragma once

#include "dialogue/say/MarrowSay.h"
#include "narrative/activities/ActivityRef.h"
#include "narrative/actors/NStageController.h"

class Animator;
class MarrowSayDialog;
class NActorActivityController;

/// `ManualId` asks the line's key or `actorActivity`, and `actorIdVariable` only when they name no actor.
enum class CallActorMode { ManualId, ByVariable };
enum class ActorAnimPlayType { ByTriggerName, ByStateName };
enum class PointerSide { none, left, right, center };

/// Puts an actor of the current scene on the stage, and then says a line as that actor. With no such actor, or with one
/// that cannot be staged, the line is still said. See docs/story.md.
class MarrowActorSay final : public MarrowSay {
public:
    static void Describe(Schema<MarrowActorSay>& s);

    static constexpr std::string_view ActorEnter = "Move_In";
    static constexpr std::string_view ActorExit = "Move_Out";

    /// Raised at each entry, between the staging and the line.
    static inline PerApp<Event<>> onActorSay;

    void OnEnter() override;
    std::string GetSummary() const override;
    Color GetButtonColor() const override;
    void CheckContent(ContentCheck& check) override;

    using MarrowSay::NewComponent;
    /// The three numbers after the texts are a `PointerSide` and two `ScreenAlign`s.
    void NewComponent(int actorID, std::string pose, std::string face, std::string text, std::string transition,
                      int feeling, int position, int turn, std::string dialogName);
    Ref<NActivityData> ActorActivity() const { return actorActivity.Get(); }

protected:
    void SetLocalSayDialog() override;

private:
    /// What the string tables attach to the line's key; empty without `autoFill`.
    std::string KeyParameter(std::string_view name) const;
    /// The states of the pose and the face: the key's, else the command's own.
    std::array<std::string, 2> StatesToPlay() const;
    std::optional<int> AuthoredActorId() const;
    std::optional<int> ActorIdOfKey() const;
    Ref<NActorActivityController> FindActor() const;

    void Stage(NActorActivityController& actor);
    void Place(NActorActivityController& actor) const;
    void Animate(NActorActivityController& actor, Animator& animator);
    void AdjustDialog(MarrowSayDialog& dialog) const;

    Routine FaceExpressionDelayed(Ref<NActorActivityController> actor);
    Routine DefaultText(float waitTime);
    Routine WaitTwoFrames();

    static inline PerApp<Ref<MarrowSayDialog>> enabledMarrowDialog;
    /// Whether the first entrance of all, which spends a frame off the screen, is over.
    static inline PerApp<bool> actorPositionSet;

    CallActorMode callActorMode = CallActorMode::ManualId;
    VariableLink<IntegerVariable> actorIdVariable;
    ActivityRef actorActivity;
    /// Takes the actor, the pose and the face from "ActorID", "POSE" and "EMOTION" of the line's key.
    bool autoFill = false;

    ActorAnimPlayType animType = ActorAnimPlayType::ByStateName;
    std::string animationName;
    std::string animationTrigger;
    std::string faceExpression;
    std::string faceExpressionTrigger;
    /// For authoring tools; the transition is always played as a state.
    ActorAnimPlayType transitionCallType = ActorAnimPlayType::ByTriggerName;
    std::string transitionAnimation;

    bool enableActor = true;
    bool hideOther = false;
    ScreenAlign positionAlign = ScreenAlign::None;
    ScreenAlign turnOrientation = ScreenAlign::None;
    Vec2 positionOffset{0, 0};
    bool useScaleOverride = false;
    Vec2 scaleOverride{1, 1};

    float textWaitTime = 0;
    bool waitForChange = true;
    PointerSide triggerFeeling = PointerSide::none;
    std::string customDialogName;
    VariableLink<StringVariable> defaultNameVariable;
    VariableLink<StringVariable> userNameVariable;

    Ref<NActorActivityController> ctrl;
    bool actorHasOffset = false;
};
