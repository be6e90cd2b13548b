#pragma once

// Commands that mark the player's progress in the analytics.

#include "dialogue/menu/VariablesDictionaries.h"
#include "engine/flowchart/Command.h"
#include "services/analytics/EventMap.h"

/// Sends an event with no parameters. An empty name sends nothing.
class SendAnalytic final : public Command {
public:
    static void Describe(Schema<SendAnalytic>& s);

    void OnEnter() override;
    std::string GetSummary() const override { return eventName; }

private:
    std::string eventName;
};

/// The player has tapped the first line of the first dialogue.
class SendIntroAnalytic final : public Command {
public:
    // The command has no field that a flowchart sets.
    static void Describe(Schema<SendIntroAnalytic>&) {}

    void OnEnter() override;
};

/// Sends an event with the texts, then the integers, then the numbers written on it. An entry with an empty key is
/// left out, and a key that comes twice keeps its first value. An empty name sends nothing.
class SendAnalyticWithParameters final : public Command {
public:
    static void Describe(Schema<SendAnalyticWithParameters>& s);

    void OnEnter() override;
    std::string GetSummary() const override;

    /// The parameters as they are sent.
    EventMap Parameters() const;

private:
    StringData eventName;
    StringVariablesDictionary stringParameters;
    IntVariablesDictionary intParameters;
    FloatVariablesDictionary floatParameters;
};
