#pragma once

#include <array>
#include <map>

#include "engine/scene/Component.h"

/// A place on the stage, or a way to face. `None` leaves an actor as it is.
enum class ScreenAlign { Left, Center, Right, None };

/// The object that marks each place on the stage, by the place's name.
using PositionNameTransform = std::map<std::string, Ref<GameObject>>;

/// The three places at which actors stand while they speak. Asking for one that the stage lacks throws.
class NStageController final : public Component {
public:
    static void Describe(Schema<NStageController>& s);

    /// These two are in the world.
    Vec2 GetStagePosition(ScreenAlign align) const;
    float GetStagePositionRotation(ScreenAlign align) const;
    /// (1, 1) for `None`.
    Vec2 GetStagePositionScale(ScreenAlign align) const;
    /// Whether an actor there takes the place's scale in place of its own. False for `None`.
    bool IsPointUsingAbsoluteScale(ScreenAlign align) const;

    void CheckContent(ContentCheck& check) override;

private:
    GameObject& Point(ScreenAlign align) const;

    PositionNameTransform positions;
};

/// Moves its object, once, to a given share of the screen's width.
class SetXPositionAspectRatioDependant final : public Component {
public:
    static void Describe(Schema<SetXPositionAspectRatioDependant>& s);

    void OnCreate() override;

    bool UseAbsoluteScale() const { return useAbsoluteScale; }

private:
    /// In percent, from the left edge.
    int screenRange = 0;
    bool useAbsoluteScale = false;
    /// The world x of the screen's left and right edges.
    std::array<float, 2> screenSizePoints{};
};
