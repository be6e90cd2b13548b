#pragma once

#include "core/tutorial/TutorialBlockBase.h"

// Steps that a scene may name by key but that need nothing of their own: the tutorial's end, its tasks and rewards,
// and a second visit to decoration mode. Like every step, each destroys its object once its step is finished.

class FinishTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<FinishTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};

class TaskTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<TaskTutorialBlock>& s);

    void StartBlock();
    void FinishBlock();
};

class RewardTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<RewardTutorialBlock>& s);
};

class SecondDecorationTutorialBlock : public TutorialBlockBase {
public:
    static void Describe(Schema<SecondDecorationTutorialBlock>& s);
};

/// Marks where an activity's tutorial hand stands; the hand itself is drawn by its children.
class ActivityTutorialHand : public Component {
public:
    // It has no field that data sets.
    static void Describe(Schema<ActivityTutorialHand>&) {}
};
