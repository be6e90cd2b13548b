/*
 * Builds the editor rows for cheats and turns what is typed there into a call.
 * `MethodUIElement::Initialize` makes one parameter row for each argument of its cheat, and each
 * row picks a switch or a text field from the type's name. Opening a row closes the one remembered
 * in the shared `LastPressed` and puts its arguments back to fresh. `OnSave` reads the rows in
 * order, stops at the first value that does not read, and otherwise hands the values to
 * `CheatMethodInvoker` with the cheat's ids.
 */
#include "cheats/popup/MethodUIElement.h"

#include "engine/base/Log.h"
#include "engine/base/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"

namespace {

/// How the editor types each kind of parameter: the field's filter, its text when fresh and its hint.
struct ParameterKind {
    std::string_view type;
    ContentType content;
    std::string_view fresh;
    std::string_view hint;
};

// Bool is absent because it gets the switch. A further type needs an entry here and a branch in
// `GetObjectValue`; with the entry alone its field would show a hint, yet its value would come
// back as `std::monostate` and `OnSave` would refuse it.
constexpr ParameterKind kKinds[] = {
    {CheatType<std::int32_t>::name, ContentType::Integer, "0", "int"},
    {CheatType<double>::name, ContentType::Decimal, "0", "double"},
    {CheatType<float>::name, ContentType::Decimal, "0", "float"},
    {CheatType<std::string>::name, ContentType::Standard, "", "string"},
};

// Null for bool and for type names outside the table, so callers test the result before use.
const ParameterKind* KindOf(std::string_view type) {
    for (const ParameterKind& kind : kKinds) {
        if (kind.type == type) return &kind;
    }
    return nullptr;
}

}  // namespace

void ParameterUIElement::Describe(Schema<ParameterUIElement>& s) {
    s.Field("title", &ParameterUIElement::title).Required();
    s.Field("noBoolParameter", &ParameterUIElement::noBoolParameter).Required();
    s.Field("boolParameter", &ParameterUIElement::boolParameter).Required();
}

void ParameterUIElement::Initialize(const std::string& newType, const std::string& name) {
    type = newType;
    title->SetText(name);
    // Set before `ResetValues` runs below, which uses it to choose the widget to reset.
    isBool = type == CheatType<bool>::name;
    noBoolParameter->Owner().SetActive(!isBool);
    boolParameter->Owner().SetActive(isBool);
    if (const ParameterKind* kind = KindOf(type)) {
        noBoolParameter->contentType = kind->content;
        if (const Ref<Text> hint = noBoolParameter->Placeholder()) hint->SetText(std::string(kind->hint));
    }
    ResetValues();
}

void ParameterUIElement::ResetValues() {
    if (isBool) return boolParameter->SetIsOnWithoutNotify(false);
    if (const ParameterKind* kind = KindOf(type)) noBoolParameter->SetValueWithoutNotify(std::string(kind->fresh));
}

// The variant holds exactly the parameter's own type: "2" gives an `std::int32_t`, a double or a
// float depending on `type`. A string is taken as typed, so an empty one is still a value and not
// a failure.
CheatValue ParameterUIElement::GetObjectValue() const {
    if (isBool) return boolParameter->IsOn();
    const std::string& text = noBoolParameter->Value();
    const auto held = [](const auto& parsed) -> CheatValue {
        if (parsed) return *parsed;
        return std::monostate{};
    };
    if (type == CheatType<std::int32_t>::name) return held(NumberText::ParseInt(text));
    if (type == CheatType<double>::name) return held(NumberText::ParseDouble(text));
    if (type == CheatType<float>::name) return held(NumberText::ParseFloat(text));
    if (type == CheatType<std::string>::name) return text;
    return std::monostate{};
}

std::string ParameterUIElement::GetStringValue() const {
    if (isBool) return boolParameter->IsOn() ? "True" : "False";
    return noBoolParameter->Value();
}

void MethodUIElement::Describe(Schema<MethodUIElement>& s) {
    s.Field("title", &MethodUIElement::title).Required();
    s.Field("description", &MethodUIElement::description).Required();
    s.Field("prefabParameter", &MethodUIElement::prefabParameter).Required();
    s.Field("Apply", &MethodUIElement::Apply).Required();
    s.Field("ExtraPanel", &MethodUIElement::ExtraPanel).Required();
    s.Field("MethodsContainer", &MethodUIElement::MethodsContainer).Required();
    s.Action("OnClickOption", &MethodUIElement::OnClickOption);
    s.Action("OnSave", &MethodUIElement::OnSave);
}

void MethodUIElement::OnCreate() {
    Apply->onClick.Add(this, &MethodUIElement::OnSave);
}

void MethodUIElement::Initialize(const CheatMethodInfo& method) {
    cheat = method;
    description->SetText(cheat.MethodDescription());
    title->SetText(cheat.MethodName());
    for (const CheatMethodInfo::ParameterInfo& parameter : cheat.Parameters()) {
        // The index below counts the new row too. With the button as the only child at first, the
        // first row makes the count 2 and goes to index 0, the second makes it 3 and goes to index
        // 1, so rows keep the parameters' order.
        const Ref<GameObject> row = Instantiate(prefabParameter, MethodsContainer);
        Parameters.push_back(row);
        // The apply button stays below the arguments.
        row->SetSiblingIndex(MethodsContainer->ChildCount() - 2);
        if (const Ref<ParameterUIElement> editor = row->GetComponent<ParameterUIElement>()) {
            editor->Initialize(parameter.Type(), parameter.Name());
        }
    }
}

void MethodUIElement::OnClickOption() {
    if (!(*LastPressed == this)) {
        OpenOption();
    } else {
        CloseOption();
    }
}

// The earlier row's panel is hidden before `LastPressed` moves on, as that is the only record of
// which row is open. Resetting here means that arguments typed before a close are gone when the
// row opens again.
void MethodUIElement::OpenOption() {
    if (*LastPressed) (*LastPressed)->ExtraPanel->SetActive(false);
    ExtraPanel->SetActive(true);
    *LastPressed = this;
    OnCancel();
}

void MethodUIElement::CloseOption() {
    *LastPressed = {};
    ExtraPanel->SetActive(false);
}

// Resets the arguments only; the panel stays open, also after a run.
void MethodUIElement::OnCancel() {
    for (const Ref<GameObject>& row : Parameters) {
        if (const Ref<ParameterUIElement> editor = row->GetComponent<ParameterUIElement>()) editor->ResetValues();
    }
}

void MethodUIElement::OnSave() {
    // Values are collected in full before the call, so an unreadable last argument cannot leave a
    // cheat run with part of its arguments.
    std::vector<CheatValue> values;
    for (const Ref<GameObject>& row : Parameters) {
        const Ref<ParameterUIElement> editor = row->GetComponent<ParameterUIElement>();
        CheatValue value = editor ? editor->GetObjectValue() : CheatValue{};
        // A text that is no number of its type runs nothing, and the row keeps what was typed.
        if (std::holds_alternative<std::monostate>(value)) {
            return Log::Warning("{}: an argument does not read as its type", cheat.MethodName());
        }
        values.push_back(std::move(value));
    }
    CheatMethodInvoker::Invoke(CheatMethodInvokeInfo(cheat.ClassGUID(), cheat.MethodGUID(), values));
    OnCancel();
}
