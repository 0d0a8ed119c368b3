/*
 * Raises a fence of pooled pieces around the leader and takes it down once the monsters it waits
 * for are gone. Posts turns the map skill's shape, size and spacing into positions,
 * EnvSkillCreate602 stands a piece on each, and WaitFor collects the ids that OnMonsterGone later
 * strikes off. When the last id goes, the pieces fade and return to the pool after a delay.
 */
#include "fight/waves/ArenaBarrier.h"

#include "engine/app/Log.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "fight/GameMgr.h"
#include "fight/actors/ActorBase.h"
#include "fight/waves/ActorMgr.h"
#include "frame/ObjectPoolMgr.h"
#include "frame/time/DelayCB.h"
#include "skills/Heading.h"

namespace kestrun {
namespace {

/// The positions of the map skill's values.
enum Value { shapeValue = 1, sizeValue, spacingValue, pieceValue };
using enum ArenaBarrier::Form;

/// How much longer than a strip is wide the fence across it is.
constexpr float overhang = 3;
constexpr float fadeInSeconds = 1;
constexpr float fadeOutSeconds = 0.5f;
// Slightly longer than the fade out, so that the pieces are invisible before they go back to the
// pool.
constexpr float clearAwaySeconds = 0.55f;

/// From one end of a side of this length to the other, measured from its middle.
std::vector<float> Stations(float length, float spacing) {
    std::vector<float> stations;
    // A length of 4 with spacing 2 gives -2, 0 and 2. If the spacing does not divide the length,
    // the far end gets no station: 5 with spacing 2 gives -2.5, -0.5 and 1.5.
    for (float along = 0; along <= length; along += spacing)
        stations.push_back(along - length / 2);
    return stations;
}

Sprite& PictureOf(Node& piece) {
    Sprite* picture = piece.FindInChildren<Sprite>();
    return picture ? *picture : piece.Get<Sprite>();
}

void Fade(Node& piece, float from, float to, float seconds) {
    Sprite& picture = PictureOf(piece);
    // A fence may fall while it is still fading in. Without this, both tweens would write the same
    // alpha.
    Tweens::Kill(picture);
    picture.SetAlpha(from);
    Tweens::Value(picture, from, to, seconds, [&picture](float alpha) { picture.SetAlpha(alpha); });
}

void ClearAway(const std::vector<Ref<Node>>& pieces) {
    for (const Ref<Node>& piece : pieces) {
        // The tween holds a reference to the picture, so it must end before the piece is pooled
        // and used again. The rotation is reset for the same reason.
        Tweens::Kill(PictureOf(*piece));
        PictureOf(*piece).color = {};
        piece->SetRotation(0);
        ObjectPoolMgr::Instance().SetObject(piece->name, piece);
    }
}

} // namespace

bool ArenaBarrier::Encloses(const EnvSkill& skill, MapShape::Kind map, float reach) {
    const auto form = static_cast<Form>(skill.dicFValue.at(shapeValue));
    // On a strip the summoned are placed from its middle line, which a fence around the leader may leave outside.
    if ((map == MapShape::Kind::VerticalStrip && form != rows) ||
        (map == MapShape::Kind::HorizontalStrip && form != columns))
        return false;
    // The size is a circle's radius but a box's full side. With size 10, a reach of 6 is inside
    // the circle and outside the box, whose walls stand 5 away.
    return reach < skill.dicFValue.at(sizeValue) / (form == circle ? 1 : 2);
}

std::vector<ArenaBarrier::Post> ArenaBarrier::Posts(const EnvSkill& skill, const MapShape& map, Vec2 centre) {
    const float form = skill.dicFValue.at(shapeValue);
    const float size = skill.dicFValue.at(sizeValue);
    const float spacing = skill.dicFValue.at(spacingValue);
    // The loops below step by the spacing, so 0 or less would never let them end.
    if (spacing <= 0)
        throw std::invalid_argument("the barrier's spacing is not above 0");
    const auto is = [form](Form other) { return form == static_cast<float>(other); };

    std::vector<Post> posts;
    if (is(circle)) {
        // Here the spacing is in degrees: 90 gives four posts, turned by 180, 90, 0 and -90.
        for (float angle = 0; angle < 360; angle += spacing)
            posts.push_back({centre + FromHeading(angle) * size, 180 - angle});
    }
    if (is(box) || is(rows)) {
        const bool spansStrip = is(rows) && map.kind == MapShape::Kind::VerticalStrip;
        for (const float along : Stations(spansStrip ? map.fMapW + overhang : size, spacing)) {
            const float x = spansStrip ? along : centre.x + along;
            posts.push_back({{x, centre.y + size / 2}});
            posts.push_back({{x, centre.y - size / 2}});
        }
    }
    // A box takes this branch as well as the one above, which gives it all four sides.
    if (is(box) || is(columns)) {
        const bool spansStrip = is(columns) && map.kind == MapShape::Kind::HorizontalStrip;
        for (const float along : Stations(spansStrip ? map.fMapH + overhang : size, spacing)) {
            const float y = spansStrip ? along : centre.y + along;
            posts.push_back({{centre.x - size / 2, y}, 90});
            posts.push_back({{centre.x + size / 2, y}, -90});
        }
    }
    if (posts.empty())
        Log::Error("没有实现这种东西: {}", form);
    return posts;
}

void ArenaBarrier::EnvSkillCreate602() {
    if (!skill)
        return;
    monsters.SweepAll();
    isUp = true;
    for (const Post& post : Posts(*skill, monsters.map, GameMgr::Instance().traPlayer->WorldPosition())) {
        Node& piece = ObjectPoolMgr::Instance().GetObject(skill->dicSTRValue.at(pieceValue));
        piece.SetWorldPosition(post.position);
        piece.SetRotation(post.rotation);
        // The wall turns, but what is drawn on it stands upright like everything else on the map.
        if (Node& picture = PictureOf(piece).GetNode(); &picture != &piece)
            picture.SetWorldRotation(0);
        vecObstacile.push_back(piece);
    }
    for (const Ref<Node>& piece : vecObstacile)
        Fade(*piece, 0, 1, fadeInSeconds);
}

void ArenaBarrier::WaitFor(const ActorBase& monster) {
    // Without the skill no id is noted, so OnMonsterGone never finds one and never tears anything
    // down.
    if (skill)
        vecWaitDeathContinueGenerate.push_back(monster.lID);
}

void ArenaBarrier::OnMonsterGone(const ActorBase& monster) {
    // The erase must have found something. The list is also empty when nobody is waited for, and
    // then each ordinary death would start the teardown.
    if (std::erase(vecWaitDeathContinueGenerate, monster.lID) > 0 && vecWaitDeathContinueGenerate.empty())
        EnvSkillDestroy602();
}

void ArenaBarrier::EnvSkillDestroy602() {
    isUp = false;
    for (const Ref<Node>& piece : vecObstacile)
        Fade(*piece, 1, 0, fadeOutSeconds);
    // The exchange hands the pieces to the callback and leaves the list empty, so a fence raised
    // during the delay is not cleared away with the old one.
    DelayCB::DelayCallBack(clearAwaySeconds, {this, [fading = std::exchange(vecObstacile, {})] { ClearAway(fading); }});
}

} // namespace kestrun
