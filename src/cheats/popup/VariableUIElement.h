#pragma once

#include <optional>
#include <string>

#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"
#include "engine/object/AppState.h"
#include "engine/scene/Component.h"
#include "save/PersistentTypeData.h"

class Button;
class Text;
class TextField;
class Toggle;
class VariableBase;

/// The texts with which a date-time row shows a moment, each number without leading zeros.
struct DateTimeRowTexts {
    static DateTimeRowTexts Of(DateTime moment);
    /// The text that the row stages: "2024-3-5 14:7:9.045". The milliseconds are written with three digits, so
    /// that they read back as the same count.
    static std::string Staged(const std::string& date, const std::string& time, const std::string& seconds,
                              const std::string& milliseconds);

    std::string date;  ///< year-month-day
    std::string time;  ///< hour:minute
    std::string seconds;
    std::string milliseconds;
};

/// One saved variable in the variable editor, with the editor for its type. A change stages the row's text and
/// switches `selected` on; switching it off drops the edit and shows the stored value again. The layout binds a tap on
/// the row's name to `OnClickOption`, and the options panel's buttons to the copy and paste operations.
class VariableUIElement : public Component {
public:
    static void Describe(Schema<VariableUIElement>& s);

    /// The row whose options panel is open, while it lives.
    static inline PerApp<Ref<VariableUIElement>> LastPressed;

    void OnShown() override;

    /// `collectionName` titles the row with the variable's full path; `newValue` is an edit staged before.
    void Initialize(const VariableBase& variable, bool collectionName, const std::optional<std::string>& newValue);
    void AssignValue(const std::string& value, const std::string& defaultValue);
    void markAsChanged(const std::string& text);

    void onValueChangedBool(bool value);
    void onValueChangedNoBool(const std::string& value);
    void onValueChangedDate();
    void onClickDate();
    void onClickTime();
    void onSelectedToSave(bool value);

    void OnClickCopyNoBooleanValue();
    void OnClickPasteNoBooleanValue();
    void OnClickCopyNoBooleanDefault();
    void OnClickCopyDateValue();
    void OnClickPasteDateValue();

    void OnClickOption();
    void OpenOption();
    void CloseOption();
    /// A staged edit is dropped by the section's Cancel; the row itself has nothing to undo.
    void OnCancelEdition() {}

    const Guid& Id() const { return idVariable; }

private:
    void SetUpEditor(const std::string& start);
    void ShowDate(DateTime moment);
    std::string DateValueText() const;

    Ref<Text> title;
    Ref<Text> description;
    Ref<GameObject> NoBool;
    Ref<TextField> NoBoolValue;
    Ref<Text> NoBoolDefValue;
    Ref<GameObject> Date;
    Ref<Button> dateButton;
    Ref<Text> dateText;
    Ref<Button> timeButton;
    Ref<Text> timeText;
    Ref<TextField> seconds;
    Ref<TextField> milliseconds;
    Ref<Text> DateDefValue;
    Ref<GameObject> Bool;
    Ref<Toggle> BoolValue;
    Ref<Toggle> BoolDefValue;
    Ref<GameObject> Panel;
    /// Optional parts of the options panel, shown for the rows that they fit: text and number rows, date-time rows.
    Ref<GameObject> textOptions;
    Ref<GameObject> dateOptions;
    Ref<Toggle> selected;

    DateTime date;
    std::string originalValue;
    std::string defaultValue;
    TypeData varType = TypeData::Null;
    Guid idVariable;
    std::string collection;
};
