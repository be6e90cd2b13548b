/*
 * Runs a dialogue command in two halves: staging at once, then the line from a routine. `OnEnter`
 * finds the actor, and `Stage` activates, places and animates it; `DefaultText` then waits, lets
 * `MarrowSay` say the line and adjusts the dialog. Actor, pose and face come from the line's first
 * string key under `autoFill`, else from the command's own fields. A second routine, on the
 * flowchart, ends the frame in which the face is off and a first entrance is shifted away. The
 * found dialog and the flag for that first entrance are shared by the whole app.
 */
#include "dialogue/stage/MarrowActorSay.h"

#include "engine/animation/Animator.h"
#include "engine/assets/ContentCheck.h"
#include "engine/base/Strings.h"
#include "engine/flowchart/Flowchart.h"
#include "engine/flowchart/TextMarkers.h"
#include "engine/text/localization/Localization.h"
#include "narrative/activities/NActivityDatabase.h"
#include "narrative/actors/MarrowCharacter.h"
#include "narrative/actors/NActorActivityController.h"
#include "narrative/actors/NActorActivityData.h"
#include "narrative/flowcharts/MarrowSayDialog.h"
#include "narrative/flowcharts/NarrativeAssets.h"
#include "narrative/scenes/NGameManager.h"
#include "narrative/scenes/NSceneController.h"
#include "narrative/scenes/NSceneManager.h"

// Ties the names offered here to the controller's, so that a rename on one side alone stops the
// build.
static_assert(MarrowActorSay::ActorEnter == NActorActivityController::kEnterState);
static_assert(MarrowActorSay::ActorExit == NActorActivityController::kExitState);

namespace {

constexpr std::string_view kActorParameter = "ActorID";
constexpr double kPauseAfterNarratorSeconds = 0.5;
// An offset, not a place: it is added to the actor's position and later subtracted again.
constexpr Vec2 kOffScreen{100, 100};
// The animator layers that `Animate` turns off and `FaceExpressionDelayed` turns back on.
constexpr std::array kFaceLayers{1, 2};

constexpr Color kUnknownKeyColor{1, 0, 0, 1};
constexpr Color kAutoFillColor{100 / 255.0f, 150 / 255.0f, 160 / 255.0f, 1};
constexpr Color kManualColor{184 / 255.0f, 210 / 255.0f, 235 / 255.0f, 1};

// Keeps the order in which the markers are found, which matters because `KeyParameter` asks only
// the first key. Variable markers are left out.
std::vector<std::string> StringKeysIn(std::string_view text) {
    std::vector<std::string> keys;
    for (TextMarker& marker : TextMarker::FindAll(text)) {
        if (marker.sign == TextMarker::kString) keys.push_back(std::move(marker.name));
    }
    return keys;
}

// Null also for an activity that exists but is of another type; `ActorIdOfKey` relies on this to
// tell the two cases apart.
Ref<NActorActivityData> ActorData(int id) {
    return NActivityDatabase::GetActivityById(id).As<NActorActivityData>();
}

void Move(GameObject& object, Vec2 by) {
    object.SetPosition(object.Position() + by);
}

void SetFaceWeight(Animator& animator, float weight) {
    for (const int layer : kFaceLayers) animator.SetLayerWeight(layer, weight);
}

// Needs a current scene, which holds here because `FindActor` returns an actor only when there is
// one. A hidden actor shows again once a command stages it with `enableActor`.
void HideActorsOtherThan(int id) {
    for (const auto& other : NSceneManager::CurrentScene()->GeneratedActivityControllers()) {
        const bool isActor = other.As<NActorActivityController>() && other->Data()->Type() == NActivityType::Actor;
        if (isActor && other->Id() != id) other->Owner().SetActive(false);
    }
}

// Goes by the name of the dialog's object, so renaming that object to something without "Narrator"
// also drops the pause before the next line.
bool NarratorSpokeLast() {
    const Ref<SayDialog> last = *SayDialog::ActiveSayDialog;
    return last && Strings::Contains(last->Owner().Name(), "Narrator");
}

}  // namespace

// `ctrl` and `actorHasOffset` are left out, as they are state of a running command and not
// authored.
void MarrowActorSay::Describe(Schema<MarrowActorSay>& s) {
    s.Extends<MarrowSay>();
    s.Field("callActorMode", &MarrowActorSay::callActorMode);
    s.Field("actorIdVariable", &MarrowActorSay::actorIdVariable);
    s.Field("actorActivity", &MarrowActorSay::actorActivity);
    s.Field("autoFill", &MarrowActorSay::autoFill);
    s.Field("animType", &MarrowActorSay::animType);
    s.Field("animationName", &MarrowActorSay::animationName);
    s.Field("animationTrigger", &MarrowActorSay::animationTrigger);
    s.Field("faceExpression", &MarrowActorSay::faceExpression);
    s.Field("faceExpressionTrigger", &MarrowActorSay::faceExpressionTrigger);
    s.Field("transitionCallType", &MarrowActorSay::transitionCallType);
    s.Field("transitionAnimation", &MarrowActorSay::transitionAnimation);
    s.Field("enableActor", &MarrowActorSay::enableActor);
    s.Field("hideOther", &MarrowActorSay::hideOther);
    s.Field("positionAlign", &MarrowActorSay::positionAlign);
    s.Field("turnOrientation", &MarrowActorSay::turnOrientation);
    s.Field("positionOffset", &MarrowActorSay::positionOffset);
    s.Field("useScaleOverride", &MarrowActorSay::useScaleOverride);
    s.Field("scaleOverride", &MarrowActorSay::scaleOverride);
    s.Field("textWaitTime", &MarrowActorSay::textWaitTime);
    s.Field("waitForChange", &MarrowActorSay::waitForChange);
    s.Field("triggerFeeling", &MarrowActorSay::triggerFeeling);
    s.Field("customDialogName", &MarrowActorSay::customDialogName);
    s.Field("defaultNameVariable", &MarrowActorSay::defaultNameVariable);
    s.Field("userNameVariable", &MarrowActorSay::userNameVariable);
}

void MarrowActorSay::OnEnter() {
    // Looked up afresh at each entry and kept, since `AdjustDialog` needs it frames later. It is
    // null when nobody was found.
    ctrl = FindActor();
    if (ctrl) RunGuarded("staging an actor", [&] { Stage(*ctrl); });
    StartRoutine(DefaultText(textWaitTime));
    onActorSay->Raise();
}

std::string MarrowActorSay::GetSummary() const {
    return (autoFill ? "Auto " : "") + SummaryPrefix() + QuotedText();
}

// An unknown key outranks the other two colours. A text without string keys counts as known,
// because `all_of` is true for an empty list.
Color MarrowActorSay::GetButtonColor() const {
    const auto isKnown = [](const std::string& key) { return Localization::Get().KeyExist(key); };
    if (!std::ranges::all_of(StringKeysIn(storyText), isKnown)) return kUnknownKeyColor;
    return autoFill ? kAutoFillColor : kManualColor;
}

// Checks the transition, pose and face against the states of the actor's animator. The variable is
// asked with the value it has during the check, so an actor chosen later in play is not covered.
void MarrowActorSay::CheckContent(ContentCheck& check) {
    std::optional<int> id = AuthoredActorId();
    if (!id && actorIdVariable) id = actorIdVariable->Value();
    const Ref<NActorActivityData> data = ActorData(id.value_or(0));
    const Ref<NActorActivityController> actor = data ? data->ActorActivityController() : nullptr;
    if (!actor || !actor->CharacterAnimator()) return;

    const auto [pose, face] = StatesToPlay();
    for (const std::string& state : {transitionAnimation, pose, face}) {
        // Empty names are fine, as `Stage` and `Animate` skip them too.
        if (state.empty() || actor->CharacterAnimator()->HasState(state)) continue;
        check.Problem(*this, fmt::format("{} has no state \"{}\"", data->FullDataName(), state));
    }
}

// Switches `autoFill` on, so the line's key decides the actor, and `pose` and `face` serve only
// where the key has none. The numbers are cast as they are and must be values of their enums: a
// `feeling` of 2 is `PointerSide::right`.
void MarrowActorSay::NewComponent(int actorID, std::string pose, std::string face, std::string text,
                                  std::string transition, int feeling, int position, int turn, std::string dialogName) {
    actorActivity = {actorID};
    animationName = std::move(pose);
    faceExpression = std::move(face);
    storyText = std::move(text);
    transitionAnimation = std::move(transition);
    triggerFeeling = static_cast<PointerSide>(feeling);
    positionAlign = static_cast<ScreenAlign>(position);
    turnOrientation = static_cast<ScreenAlign>(turn);
    customDialogName = std::move(dialogName);
    autoFill = true;
}

void MarrowActorSay::SetLocalSayDialog() {
    if (customDialogName.empty()) return MarrowSay::SetLocalSayDialog();
    sayDialog = NarrativeAssets::GetSayDialogue(customDialogName);
}

// Only the first string key is asked: in "{%a} {%b}" that is `a`. A missing parameter and an empty
// one both give an empty string, so callers need a single test.
std::string MarrowActorSay::KeyParameter(std::string_view name) const {
    const std::vector<std::string> keys = StringKeysIn(storyText);
    if (!autoFill || keys.empty()) return {};
    const std::string& varCommand = keys.front();
    return Localization::Get().GetCommand(varCommand, name).value_or("");
}

// Pose and face fall back separately: a key with a POSE but no EMOTION gives its own pose and the
// command's `faceExpression`.
std::array<std::string, 2> MarrowActorSay::StatesToPlay() const {
    const std::string pose = KeyParameter("POSE");
    const std::string face = KeyParameter("EMOTION");
    return {pose.empty() ? animationName : pose, face.empty() ? faceExpression : face};
}

// Nullopt sends the callers on to `actorIdVariable`. With `autoFill` on, `actorActivity` is not
// consulted, even when the key names nobody.
std::optional<int> MarrowActorSay::AuthoredActorId() const {
    if (callActorMode == CallActorMode::ByVariable) return std::nullopt;
    if (autoFill) return ActorIdOfKey();
    return actorActivity.IsSet() ? std::optional(actorActivity.id) : std::nullopt;
}

std::optional<int> MarrowActorSay::ActorIdOfKey() const {
    const std::string written = KeyParameter(kActorParameter);
    // Lines that serve several scenes leave the actor to the variable on purpose.
    if (written.empty() && actorIdVariable) return std::nullopt;

    const std::optional<int> id = NumberText::ParseInt(written);
    if (id && ActorData(*id)) return id;
    // Reports text that is no number, and the number of an activity that is not an actor. A number
    // without any activity gives nullopt with no message from here.
    if (!id || NActivityDatabase::GetActivityById(*id)) {
        Log::Fault("{}: the {} of {} is \"{}\", which is no actor", DefinedAt().ToString(), kActorParameter, storyText,
                   written);
    }
    return std::nullopt;
}

Ref<NActorActivityController> MarrowActorSay::FindActor() const {
    const Ref<NSceneController> scene = NSceneManager::CurrentScene();
    if (!scene) return nullptr;

    const std::optional<int> authoredId = AuthoredActorId();
    // Read at each entry, so the same command can stage a different actor when the variable has
    // changed.
    const std::optional<int> variableId = actorIdVariable ? std::optional(actorIdVariable->Value()) : std::nullopt;
    for (const std::optional<int>& id : {authoredId, variableId}) {
        if (!id) continue;
        const Ref<NActivityController> found = scene->GetGeneratedActivityControllerById(*id);
        // An id that is missing from the scene ends the search: with an authored 7 that is absent
        // and a variable of 3, nobody is staged, not actor 3. Only an activity of another kind
        // lets the loop go on to the variable.
        if (!found || found.As<NActorActivityController>()) return found.As<NActorActivityController>();
        Log::Fault("{}: activity {} is no actor", DefinedAt().ToString(), *id);
    }
    return nullptr;
}

void MarrowActorSay::Stage(NActorActivityController& actor) {
    actor.Owner().SetActive(enableActor);
    if (!transitionAnimation.empty()) {
        // Flowchart "Cafe" and block "Start" give "Cafe:Start-CharacterEnter". Commands of the
        // same block therefore share one event name.
        const auto eventName = fmt::format("{}:{}-CharacterEnter", GetFlowchart().GetName(), ParentBlock().BlockName());
        actor.DoFadeAnimation(transitionAnimation, eventName);
    }
    // An actor without a character leaves the command's own `character` in place.
    if (actor.Character()) character = actor.Character();
    // Must come before `Animate`, which may shift the actor by `kOffScreen`. Placed afterwards at
    // (3, 0), the actor would lose the shift and still have it subtracted, ending at (-97, -100).
    Place(actor);
    if (const Ref<Animator> animator = actor.CharacterAnimator()) Animate(actor, *animator);
    if (hideOther) HideActorsOtherThan(actor.Id());
}

// The turn gives a scale, the stage position multiplies or replaces it, and `scaleOverride`
// outranks both. An original scale of (2, 2) turned right is (-2, 2), and a stage scale of (0.5,
// 0.5) makes it (-1, 1).
void MarrowActorSay::Place(NActorActivityController& actor) const {
    GameObject& object = actor.Owner();
    Vec2 scale = object.LocalScale();
    // Both turns start from the original scale, so turning right twice does not flip the actor
    // back. Any other value keeps the present scale.
    if (turnOrientation == ScreenAlign::Left) scale = actor.OriginalScale();
    if (turnOrientation == ScreenAlign::Right) scale = actor.OriginalScale() * Vec2{-1, 1};

    if (positionAlign != ScreenAlign::None) {
        const NStageController& stage = *NGameManager::StageController();
        object.SetPosition(stage.GetStagePosition(positionAlign));
        const Vec2 stageScale = stage.GetStagePositionScale(positionAlign);
        // An absolute stage scale discards the turn as well, including its mirrored x.
        scale = stage.IsPointUsingAbsoluteScale(positionAlign) ? stageScale : scale * stageScale;
    }
    object.SetLocalScale(useScaleOverride ? scaleOverride : scale);
    // Counts from the stage position, or from where the actor stands when `positionAlign` is None.
    if (positionOffset != Vec2{0, 0}) Move(object, positionOffset);
}

void MarrowActorSay::Animate(NActorActivityController& actor, Animator& animator) {
    // Every transition without "Out" in its name counts as an entrance: "Move_In" does, "Move_Out"
    // does not.
    const bool enters = !transitionAnimation.empty() && !Strings::Contains(transitionAnimation, "Out");
    // `actorHasOffset` keeps a second entry from adding the shift again before the delayed routine
    // has removed it. `actorPositionSet` limits the shift to the app's first entrance. An actor at
    // (3, 0) waits at (103, 100).
    if (enters && !actorHasOffset && !*actorPositionSet) {
        actorHasOffset = true;
        Move(actor.Owner(), kOffScreen);
    }
    SetFaceWeight(animator, 0);

    // With triggers, the POSE and EMOTION of the key have no effect, since only the other branch
    // asks `StatesToPlay`.
    if (animType == ActorAnimPlayType::ByTriggerName) {
        if (!animationTrigger.empty()) animator.SetTrigger(animationTrigger);
        if (!faceExpressionTrigger.empty()) animator.SetTrigger(faceExpressionTrigger);
    } else {
        for (const std::string& state : StatesToPlay()) {
            if (!state.empty()) animator.Play(state);
        }
    }
    // Not the command's own routine, which stopping the block would end with the actor faceless and far away.
    GetFlowchart().StartRoutine(FaceExpressionDelayed(&actor));
}

void MarrowActorSay::AdjustDialog(MarrowSayDialog& dialog) const {
    dialog.SetNameBackgroundColor(ctrl);
    // Passes on the enumerator's spelling, such as "left", so renaming a `PointerSide` value
    // changes what the dialog receives.
    dialog.SetDialogSide(EnumName(triggerFeeling));
    // An empty user name counts as not given yet and yields to the default. With neither variable,
    // the dialog keeps the name it has.
    if (userNameVariable && !userNameVariable->Value().empty()) {
        dialog.SetNameText(userNameVariable->Value());
    } else if (defaultNameVariable) {
        dialog.SetNameText(defaultNameVariable->Value());
    }
}

Routine MarrowActorSay::FaceExpressionDelayed(Ref<NActorActivityController> actor) {
    co_await EndOfFrame{};
    // Read and cleared before the check for a vanished actor; otherwise the flag would stay set
    // and block a later shift by this command.
    const bool wasMoved = std::exchange(actorHasOffset, false);
    if (wasMoved) *actorPositionSet = true;
    if (!actor) co_return;
    SetFaceWeight(*actor->CharacterAnimator(), 1);
    // Subtracts the shift instead of restoring a saved position, so any other movement during the
    // frame is kept: (103, 100) becomes (3, 0).
    if (wasMoved) Move(actor->Owner(), -kOffScreen);
}

// The two waits add up: after a narrator, a `waitTime` of 1.5 delays the line by 2 seconds. The
// base `OnEnter` is called here, not in the override, so that the line comes after the waits.
Routine MarrowActorSay::DefaultText(float waitTime) {
    if (NarratorSpokeLast()) co_await Seconds{kPauseAfterNarratorSeconds};
    co_await Seconds{waitTime};
    MarrowSay::OnEnter();
    co_await WaitTwoFrames();
}

Routine MarrowActorSay::WaitTwoFrames() {
    // A reference to the slot shared by the app, not a copy, so a dialog stored by another command
    // during the waits below is seen here.
    Ref<MarrowSayDialog>& dialog = *enabledMarrowDialog;
    // An inactive dialog is forgotten, which makes the search below look for another one.
    if (dialog && !dialog->Owner().ActiveSelf()) dialog = nullptr;
    if (waitForChange) {
        co_await NextFrame{};
        co_await NextFrame{};
    }
    if (!dialog) dialog = FindObjectOfType<MarrowSayDialog>();
    if (dialog) AdjustDialog(*dialog);
    co_await NextFrame{};
}
