#include "fight/waves/SpawnLayout.h"

#include "engine/app/Log.h"
#include "fight/waves/GenerateMonsterInfo.h"
#include "skills/Heading.h"

namespace kestrun {
namespace {

using Site = GenerateMonsterInfo::Site;

/// How far inside the walls of a closed map a monster is put that would have stood outside.
constexpr float wallClearance = 1;

Vec2 Exchanged(Vec2 point) {
    return {point.y, point.x};
}

float InsideWalls(float value, float size) {
    const float half = size / 2;
    return value < -half ? wallClearance - half : value > half ? half - wallClearance : value;
}

/// The layout with x and y exchanged, in which lines to the left and right become lines above and below.
SpawnLayout Exchanged(const SpawnLayout& layout) {
    using enum MapShape::Kind;
    const MapShape& map = layout.map;
    const auto kind = map.kind == VerticalStrip     ? HorizontalStrip
                      : map.kind == HorizontalStrip ? VerticalStrip
                                                    : map.kind;
    return {{kind, map.fMapH, map.fMapW}, Exchanged(layout.leader), Exchanged(layout.leaderForward)};
}

std::vector<Vec2> Exchanged(std::vector<Vec2> points) {
    for (Vec2& point : points)
        point = Exchanged(point);
    return points;
}

/// The points of a ring.
std::vector<Vec2> GenerateMonster1C1(const GenerateMonsterInfo& gmi, Vec2 centre) {
    const float arc = gmi.gap ? gmi.gap->min - gmi.gap->max + 360 : 360;
    // An open arc has a point at both of its ends.
    const int steps = std::max(gmi.gap ? gmi.iAngle - 1 : gmi.iAngle, 1);
    const float step = arc / static_cast<float>(steps);
    const float start = gmi.gap ? gmi.gap->max : 0;
    std::vector<Vec2> points;
    for (int i = 0; i < gmi.iAngle; ++i)
        points.push_back(centre + FromHeading(start + step * static_cast<float>(i)) * gmi.fGenerateDistan);
    return points;
}

/// Walks the upper line and then the lower one as a single path, and leaps over the gap.
std::vector<Vec2> LinesAroundGap(int count, float len, GenerateMonsterInfo::Gap gap, float h) {
    const auto isInGap = [gap](float along) { return along > gap.min && along < gap.max; };
    const float step = (2 * len - (gap.max - gap.min)) / static_cast<float>(count);
    std::vector<Vec2> offsets;
    float along = 0;
    Vec2 point{0, h};
    for (int i = 0; i < count; ++i) {
        if (!isInGap(along))
            offsets.push_back(point);
        along += step;
        if (isInGap(along))
            along = step - (along - gap.min) + gap.max;
        point = along >= len ? Vec2{along - len, -std::abs(h)} : Vec2{along, point.y};
    }
    return offsets;
}

std::vector<Vec2> GetUpDownLeftRightGenerateOffset(int count, float len, GenerateMonsterInfo::Gap gap, float h) {
    if (gap.max > 2 * len)
        Log::Error("ActorMgr:: 镂空部分比生成长度*2还大, 请检查配置");
    if (gap.min > 0 && gap.max > 0)
        return LinesAroundGap(count, len, gap, h);
    std::vector<Vec2> offsets;
    for (const float y : {h, -h}) {
        for (int j = 0; j < count / 2; ++j)
            offsets.push_back({len / (static_cast<float>(count - 1) * 0.5f) * static_cast<float>(j), y});
    }
    return offsets;
}

/// The lines start at the leader, or at the map's left edge when they run `across` a strip.
std::vector<Vec2> Lines(const GenerateMonsterInfo& gmi, const SpawnLayout& layout, bool across) {
    const float len = std::min(gmi.fGenerateDistanExtra, layout.map.fMapW);
    const Vec2 base = across ? Vec2{-layout.map.fMapW / 2, layout.leader.y} : layout.leader;
    std::vector<Vec2> points = GetUpDownLeftRightGenerateOffset(
        gmi.iAngle, len, gmi.gap.value_or(GenerateMonsterInfo::Gap{}), gmi.fGenerateDistan);
    for (Vec2& point : points)
        point += base;
    return points;
}

/// Straight above or below the leader; on a vertical strip, on its middle line.
Vec2 AboveOrBelow(const SpawnLayout& layout, float distance, bool above) {
    return {layout.map.kind == MapShape::Kind::VerticalStrip ? 0 : layout.leader.x,
            layout.leader.y + (above ? distance : -distance)};
}

/// The points above and below.
std::vector<Vec2> GenerateMonster1C2(const GenerateMonsterInfo& gmi, const SpawnLayout& layout) {
    if (gmi.iAngle == 1)
        return {AboveOrBelow(layout, gmi.fGenerateDistan, Random::Range(0, 100) < 50)};
    return Lines(gmi, layout, layout.map.kind == MapShape::Kind::VerticalStrip);
}

/// The points to the left and right.
std::vector<Vec2> GenerateMonster1C3(const GenerateMonsterInfo& gmi, const SpawnLayout& layout) {
    return Exchanged(GenerateMonster1C2(gmi, Exchanged(layout)));
}

/// The points on all four sides.
std::vector<Vec2> GenerateMonster1C4(const GenerateMonsterInfo& gmi, const SpawnLayout& layout) {
    std::vector<Vec2> points = Lines(gmi, layout, false);
    std::ranges::copy(Exchanged(Lines(gmi, Exchanged(layout), false)), std::back_inserter(points));
    return points;
}

/// Place `index` of a ring that starts straight ahead of the leader.
Vec2 RingOffset(const GenerateMonsterInfo& gmi, Vec2 forward, int index) {
    const float heading = HeadingOf(forward) + static_cast<float>(RingStep(gmi.iAngle) * index);
    return FromHeading(heading) * gmi.fGenerateDistan;
}

} // namespace

Vec2 MapShape::GetFinalPos(Vec2 pos) const {
    switch (kind) {
    case Kind::VerticalStrip:
        return {std::clamp(pos.x, -fMapW / 2, fMapW / 2), pos.y};
    case Kind::HorizontalStrip:
        return {pos.x, std::clamp(pos.y, -fMapH / 2, fMapH / 2)};
    case Kind::Closed:
        return {InsideWalls(pos.x, fMapW), InsideWalls(pos.y, fMapH)};
    default:
        return pos;
    }
}

std::vector<Vec2> SpawnLayout::WavePoints(const GenerateMonsterInfo& gmi) const {
    switch (gmi.iFlushCondition) {
    case Site::Ring:
        return GenerateMonster1C1(gmi, leader);
    case Site::AboveAndBelow:
        return GenerateMonster1C2(gmi, *this);
    case Site::LeftAndRight:
        return GenerateMonster1C3(gmi, *this);
    case Site::AllSides:
        return GenerateMonster1C4(gmi, *this);
    }
    Log::Error("ActorMgr:: 没处理刷新类型");
    return {};
}

Vec2 SpawnLayout::GroupCentre(const GenerateMonsterInfo& gmi, int group) const {
    switch (gmi.iFlushCondition) {
    case Site::Ring:
        if (gmi.iAngle == 1)
            return leader + FromHeading(static_cast<float>(Random::Range(0, 360))) * gmi.fGenerateDistan;
        return leader + RingOffset(gmi, leaderForward, group);
    case Site::AboveAndBelow:
        return AboveOrBelow(*this, gmi.fGenerateDistan, Random::Range(0, 100) > 50);
    case Site::LeftAndRight:
        return Exchanged(AboveOrBelow(Exchanged(*this), gmi.fGenerateDistan, Random::Range(0, 100) <= 50));
    default:
        return {};
    }
}

Vec2 SpawnLayout::SummonPoint(const GenerateMonsterInfo& gmi, int index) const {
    const Vec2 centre{map.kind == MapShape::Kind::VerticalStrip ? 0 : leader.x,
                      map.kind == MapShape::Kind::HorizontalStrip ? 0 : leader.y};
    return centre + RingOffset(gmi, leaderForward, index);
}

} // namespace kestrun
