#pragma once

#include "engine/widgets/Control.h"

class Button;
class Text;

/// Shows one of several texts, and on a tap a list to choose another from.
class Dropdown : public Control, public PointerClickHandler {
public:
    static void Describe(Schema<Dropdown>& s);

    const std::vector<std::string>& Options() const { return options; }
    /// Neither raises `onValueChanged`.
    void SetOptions(std::vector<std::string> texts);
    void AddOption(std::string text);

    /// The index of the chosen option.
    int Value() const { return value; }
    /// Raises `onValueChanged` only when the value differs.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);

    bool IsOpen() const { return list && list->Owner().ActiveSelf(); }
    void Open();
    void Close();

    void OnCreate() override;
    void OnHidden() override;
    void OnPointerClick(const PointerEvent& event) override;
    void OnKeystrokes(Input& input) override;

    WiredEvent<int> onValueChanged;

private:
    void AddRow(int index);
    void PlaceList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> label;
    /// A child that is inactive until opened, as tall as its rows but no taller than `maxListHeight`.
    Ref<RectTransform> list;
    /// The inactive pattern of a row, with a text below it and a child "Chosen" that marks the present value.
    Ref<Button> row;
    /// Optional: covers the screen behind the list, and closes it.
    Ref<Button> blocker;
    float maxListHeight = 320;

    std::vector<Ref<GameObject>> rows;
};
