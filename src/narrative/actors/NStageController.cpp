/*
 * Answers where actors stand on the stage, and sets objects at a share of the screen's width.
 * Lookups of a place go through `Point`, which finds the marking object in `positions` by the
 * place's name. The placing component moves its object once, at creation, so a position read
 * before that is still the authored one.
 */
#include "narrative/actors/NStageController.h"

#include "core/utils/SceneObjectUtils.h"
#include "engine/assets/ContentCheck.h"
#include "engine/render/Camera.h"

void NStageController::Describe(Schema<NStageController>& s) {
    s.Field("positions", &NStageController::positions);
}

Vec2 NStageController::GetStagePosition(ScreenAlign align) const {
    return Point(align).Position();
}

float NStageController::GetStagePositionRotation(ScreenAlign align) const {
    return SceneObjectUtils::WorldRotation(Point(align));
}

Vec2 NStageController::GetStagePositionScale(ScreenAlign align) const {
    // `None` is answered before `Point` is asked, because a stage need not have an object for it
    // and the lookup would throw.
    return align == ScreenAlign::None ? Vec2{1, 1} : Point(align).LocalScale();
}

bool NStageController::IsPointUsingAbsoluteScale(ScreenAlign align) const {
    if (align == ScreenAlign::None) return false;
    const auto placer = Point(align).GetComponent<SetXPositionAspectRatioDependant>();
    // A place without the placing component counts as not absolute.
    return placer && placer->UseAbsoluteScale();
}

void NStageController::CheckContent(ContentCheck& check) {
    for (const ScreenAlign align : {ScreenAlign::Left, ScreenAlign::Center, ScreenAlign::Right}) {
        const std::string name(EnumName(align));
        if (!positions.contains(name)) check.Problem(*this, fmt::format("the stage has no position \"{}\"", name));
    }
}

GameObject& NStageController::Point(ScreenAlign align) const {
    const auto found = positions.find(std::string(EnumName(align)));
    if (found == positions.end()) throw std::out_of_range(fmt::format("the stage has no position {}", EnumName(align)));
    return *found->second;
}

void SetXPositionAspectRatioDependant::Describe(Schema<SetXPositionAspectRatioDependant>& s) {
    s.Field("screenRange", &SetXPositionAspectRatioDependant::screenRange);
    s.Field("useAbsoluteScale", &SetXPositionAspectRatioDependant::useAbsoluteScale);
}

void SetXPositionAspectRatioDependant::OnCreate() {
    const View view = View::Current();
    screenSizePoints = {view.ToWorld({0, 0}).x, view.ToWorld({view.size.x, 0}).x};
    const auto [left, right] = screenSizePoints;
    Log::Info("Screen:{} {}", left, right);

    const float onePercent = (right - left) / 100;
    // With edges at -8 and 8, one percent is 0.16, so a range of 25 gives -8 + 4 = -4. A range
    // below 0 or above 100 lands outside the screen.
    const float x = left + onePercent * static_cast<float>(screenRange);
    Log::Info("One Percent of the screen is:{0} Final Position: {1} + ({2}+{0}) = {3}", onePercent, left, screenRange,
              x);
    Owner().SetPosition({x, Owner().Position().y});
}
