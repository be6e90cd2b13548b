#pragma once

#include "engine/flowchart/commands/SayCommand.h"

/// Says a line in the say dialog of its character. A text whose lines start with "{-}" is a list of variants, of which
/// it says one by chance.
class MarrowSay : public SayCommand {
public:
    static constexpr std::string_view kVariantMark = "{-}";

    void OnEnter() override;
    std::string GetSummary() const override;

    /// For tools that create commands.
    virtual void NewComponent(std::string newStoryText, Ref<Character> newCharacter);

protected:
    /// True when the line has been said as often as it may be.
    virtual bool ValidateShowAlways() const { return !showAlways && executionCount >= showCount; }
    virtual void UpdateExecCount() { ++executionCount; }
    virtual void SetActiveSayDialog();
    virtual void SetLocalSayDialog();
    virtual void ConfigureSayDialog();
    virtual void DoSay() { DoDialogSay(PrepareLine()); }
    /// Picks the variant, which keeps its line break.
    virtual std::string StoryTextMatch(std::string displayText) const;
    virtual std::string HandleTextTags(std::string displayText) const;
    virtual std::string HandleVariables(std::string_view displayText) const;
    virtual void DoDialogSay(std::string subbedText) { SayInDialog(std::move(subbedText)); }

    std::string SummaryPrefix() const;
    std::string QuotedText() const;

private:
    std::string PrepareLine() const { return HandleVariables(HandleTextTags(StoryTextMatch(storyText))); }
};
