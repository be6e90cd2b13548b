/*
 * Checks the debug shapes by the lines they leave in the DebugLines service rather than by pixels.
 * Drawn lets older lines run out, makes one call and hands back the whole list, so each result
 * belongs to that call alone. AdvancedDebug and AdvancedGizmos draw similar shapes but treat an
 * empty colour, a zero axis and the lifetime of a line differently, and the tests hold those
 * differences in place.
 */
#include "engine/render/DebugLines.h"
#include "qa/debug/AdvancedDebug.h"
#include "support/EngineTest.h"

namespace {

constexpr Color kNothing{0, 0, 0, 0};

class AdvancedDebugTest : public EngineTest {
protected:
    AdvancedDebugTest() { Launch(); }

    /// The lines that `draw` adds.
    std::vector<DebugLines::Line> Drawn(const std::function<void()>& draw) {
        // Without this the untimed lines of the previous call would still be in the list and be
        // counted with the new ones.
        Frames();
        draw();
        return Service<DebugLines>().Lines();
    }
};

TEST_F(AdvancedDebugTest, EachShapeIsAFixedNumberOfLines) {
    const Vec3 a{0, 0, 0};
    const Vec3 b{0, 4, 0};
    // A ring is 90 lines, and the sums follow from that: a cylinder is three rings and 8 straight
    // lines, 278 in all, and an arrow is a cone's 184 lines and one more. Empty text adds no
    // lines.
    const std::vector<std::pair<std::size_t, std::function<void()>>> shapes{
        {3, [&] { AdvancedDebug::Point(a); }},
        {12,
         [&] {
             AdvancedDebug::Bounds({a, {1, 2, 3}});
         }},
        {12, [&] { AdvancedGizmos::LocalCube(glm::mat4(1), Vec3(1)); }},
        {90, [&] { AdvancedDebug::Circle(a, 2.0f); }},
        {108, [&] { AdvancedDebug::WireSphere(a); }},
        {3 * 90 + 8, [&] { AdvancedGizmos::Cylinder(a, b); }},
        {4 + 2 * 90, [&] { AdvancedDebug::Cone(a, b); }},
        {1 + 4 + 2 * 90, [&] { AdvancedGizmos::Arrow(a, b); }},
        {2 * 90 + 204, [&] { AdvancedDebug::Capsule(a, b); }},
        {102, [&] { AdvancedDebug::DebugCapsule2D(a, b, kWhite); }},
        {0, [&] { AdvancedGizmos::TextPoint(a, ""); }},
        {0, [&] { AdvancedGizmos::BracketIndicator(a, b, "", kWhite); }},
    };
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        EXPECT_EQ(Drawn(shapes[i].second).size(), shapes[i].first) << "shape " << i;
    }
}

TEST_F(AdvancedDebugTest, ARingLiesAroundItsAxisAtItsRadius) {
    for (const Vec3& up : {Vec3(0, 1, 0), Vec3(0, 0, 1), Vec3(1, 1, 0)}) {
        const std::vector<DebugLines::Line> lines = Drawn([&] { AdvancedDebug::Circle({1, 2, 3}, up, kWhite, 2); });
        for (const DebugLines::Line& line : lines) {
            EXPECT_NEAR(glm::distance(line.from, Vec3(1, 2, 3)), 2, 1e-4);
            // The right distance from the centre and no part along the axis together put each
            // point on the circle. The axis (1, 1, 0) is not of unit length, so it is normalized
            // first.
            EXPECT_NEAR(glm::dot(line.from - Vec3(1, 2, 3), glm::normalize(up)), 0, 1e-4);
        }
        EXPECT_NEAR(glm::distance(lines.back().to, lines.front().from), 0, 1e-4) << "the ring closes";
    }
}

TEST_F(AdvancedDebugTest, NothingAtAllIsDrawnWhiteOnlyWhereTheShapeSaysSo) {
    EXPECT_EQ(Drawn([] { AdvancedDebug::Point({}, kNothing); }).front().color, kWhite);
    EXPECT_EQ(Drawn([] { AdvancedDebug::Bounds({}, kNothing); }).front().color, kNothing);
    EXPECT_EQ(Drawn([] { AdvancedGizmos::Point({}, kNothing); }).front().color, kNothing);
    const auto cylinder = Drawn([] { AdvancedDebug::Cylinder({}, {0, 1, 0}, kNothing); });
    // The rings are added before the straight lines, so the first and last entries sample one of
    // each.
    EXPECT_EQ(cylinder.front().color, kWhite) << "its rings";
    EXPECT_EQ(cylinder.back().color, kNothing) << "its straight lines";
}

TEST_F(AdvancedDebugTest, DegenerateShapesCollapseAndGizmosKeepTheirColour) {
    for (const DebugLines::Line& line : Drawn([] { AdvancedDebug::Circle({1, 1, 0}, Vec3(0), kWhite, 1); })) {
        EXPECT_EQ(line.from, Vec3(1, 1, 0)) << "a timed ring around nothing is its centre";
    }
    const auto gizmo = Drawn([] { AdvancedGizmos::Circle({}, Vec3(0), kWhite, 1); });
    EXPECT_NEAR(gizmo.front().from.y, 0, 1e-5) << "a gizmo ring around nothing lies flat, around world up";
    EXPECT_NEAR(glm::length(gizmo.front().from), 1, 1e-5);
    // Equal ends give the capsule no direction; the call only has to get through.
    EXPECT_NO_FATAL_FAILURE(Drawn([] { AdvancedDebug::Capsule({2, 2, 2}, {2, 2, 2}, 1); }));

    // The gizmo colour is state shared through the service, so a shape that sets it must put it
    // back.
    Service<DebugLines>().gizmoColor = kBlack;
    Drawn([] { AdvancedGizmos::Bounds({}, kNothing); });
    EXPECT_EQ(Service<DebugLines>().gizmoColor, kBlack);
}

TEST_F(AdvancedDebugTest, ATimedLineStaysForItsDuration) {
    Frames();
    AdvancedDebug::Point({}, 1, 0.5f);
    AdvancedGizmos::Point({});
    // Two points of three lines each make 6. A frame later the gizmo's three are gone, and 0.6
    // seconds outlast the duration of 0.5.
    EXPECT_EQ(Service<DebugLines>().Lines().size(), 6u);
    Frames();
    EXPECT_EQ(Service<DebugLines>().Lines().size(), 3u) << "gizmos last their frame";
    Wait(0.6);
    EXPECT_TRUE(Service<DebugLines>().Lines().empty());
}

}  // namespace
