/*
 * Moves one child widget by drags, wheel notches and calls from code, and lets it coast and spring
 * back by itself. All of these work on travel, which `Travel` and `SetTravel` convert from and to
 * the content's anchored position. A drag sets the travel directly while `EachFrameLate` tracks
 * its speed in `velocity`; once the drag ends, `Coast` uses that speed up. `Bind` must have found
 * the content before anything else is called.
 */
#include "engine/ui/ScrollView.h"

#include "engine/app/Time.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"

#include <stdexcept>

namespace kestrun {
namespace {

constexpr float unitsPerNotch = 120;
/// The share of the pointer's movement that the content follows beyond its end.
constexpr float pullShare = 0.35f;
// Rates of exponential change, per second.
constexpr float friction = 2.5f;
// At 60 frames a second this leaves about 61% of the speed after each frame, where `friction`
// leaves about 96%.
constexpr float brakeBeyondEnd = 30;
constexpr float springBack = 14;
constexpr float velocityTracking = 20;
/// Below this many units a second the content stands still.
constexpr float restingSpeed = 8;

} // namespace

REGISTER_CLASS(ScrollView);

void ScrollView::Bind(Binder& layout) {
    UIComponent::Bind(layout);
    std::pair directions{horizontal, vertical};
    layout.Choice("direction", directions,
                  {{"vertical", {false, true}}, {"horizontal", {true, false}}, {"both", {true, true}}});
    std::tie(horizontal, vertical) = directions;
    layout.Value("inertia", inertia);
    layout.Value("wheel", wheel);

    Widget& view = GetWidget();
    view.clip = true;
    view.flow.scrollsX = horizontal;
    view.flow.scrollsY = vertical;
    // The string is read just to learn whether the layout gives an `align`; if not, a vertical
    // view puts its content at the top.
    if (std::string align; vertical && !layout.Value("align", align))
        view.flow.align.y = 1;
    // Children with an anchor are passed over and do not scroll. Exactly one other widget must
    // remain, which is why the methods below use `content` without a null check.
    for (const Node* child : GetNode().Children()) {
        Widget* widget = child->TryGet<Widget>();
        if (!widget || widget->placement.anchor)
            continue;
        if (content)
            throw std::invalid_argument("a scroll view moves one child: put these in a row, column or grid");
        content = widget;
    }
    if (!content)
        throw std::invalid_argument("a scroll view needs a child without an anchor");
}

// Content 900 high with margins of 20 in all, in a view 600 high, can travel 320. Content that
// fits gives 0, not a negative range.
Vec2 ScrollView::Range() const {
    const Vec2 excess = content->LocalRect().Size() + content->placement.margin.Sum() - GetWidget().InnerRect().Size();
    return {std::max(excess.x, 0.f), std::max(excess.y, 0.f)};
}

Vec2 ScrollView::Travel() const {
    return content->AnchoredPosition() * Vec2{-1, 1};
}

void ScrollView::SetTravel(Vec2 travel) {
    content->SetAnchoredPosition(travel * Vec2{-1, 1});
}

Vec2 ScrollView::ToTravel(Vec2 canvasMovement) const {
    return GetNode().World().Inverse().Direction(canvasMovement) * Vec2{-1, 1};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Vec2 range = Range();
    return {range.x > 0 ? Travel().x / range.x : 0, range.y > 0 ? 1 - Travel().y / range.y : 1};
}

// The layout must be current before `Range` is asked, or the share would be taken of an old
// length. Only this axis loses its speed.
void ScrollView::SetPosition(Axis axis, float share) {
    GetWidget().Rebuild();
    Vec2 travel = Travel();
    Along(travel, axis) = share * Along(Range(), axis);
    Along(velocity, axis) = 0;
    SetTravel(travel);
}

void ScrollView::ScrollToStart() {
    StopMovement();
    SetTravel({});
}

void ScrollView::ScrollTo(Widget& target) {
    target.Rebuild();
    const Rect view = GetWidget().InnerRect();
    // Both rectangles must be in the view's own space to be compared. With a view from 0 to 600, a
    // target from 650 to 750 needs min(150, 650) = 150, one from -50 to 50 needs -50, and one
    // already inside needs 0.
    const Rect area = BoundsOf(GetNode().World().Inverse() * target.GetNode().World(), target.LocalRect());
    // Of something larger than the view, the top left is shown.
    const Vec2 needed{std::min(std::max(area.max.x - view.max.x, 0.f), area.min.x - view.min.x),
                      std::min(std::max(view.min.y - area.min.y, 0.f), view.max.y - area.max.y)};
    const Vec2 travel = Travel() + needed;
    StopMovement();
    SetTravel({std::clamp(travel.x, 0.f, Range().x), std::clamp(travel.y, 0.f, Range().y)});
}

bool ScrollView::WantsDrag(Vec2 direction) const {
    const Axis axis = std::abs(direction.x) > std::abs(direction.y) ? Axis::X : Axis::Y;
    // Refusing when there is nothing to scroll lets the drag go on to the nodes around.
    return Moves(axis) && Along(Range(), axis) > 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    dragging = IsRunning();
    dragStart = event.pressPosition;
    travelAtDragStart = Travel();
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging)
        return;
    // Reckoned from the start of the drag and not from the last event, so the reduced pull beyond
    // an end does not add up. With a range of 320, a pull to 420 shows 320 + 0.35 * 100 = 355.
    const Vec2 pulled = travelAtDragStart + ToTravel(event.position - dragStart);
    Vec2 travel = Travel();
    for (const Axis axis : {Axis::X, Axis::Y}) {
        if (Moves(axis) && Along(Range(), axis) > 0)
            Along(travel, axis) =
                Lerp(std::clamp(Along(pulled, axis), 0.f, Along(Range(), axis)), Along(pulled, axis), pullShare);
    }
    SetTravel(travel);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

bool ScrollView::OnWheel(Vec2 notches) {
    const Axis axis = vertical ? Axis::Y : Axis::X;
    if (!wheel || !Moves(axis) || Along(Range(), axis) <= 0)
        return false;
    Vec2 travel = Travel();
    // Notches are positive towards the top while travel grows downwards, hence the minus: one
    // notch down adds 120.
    const float step = (axis == Axis::X ? notches.x - notches.y : -notches.y) * unitsPerNotch;
    Along(travel, axis) = std::clamp(Along(travel, axis) + step, 0.f, Along(Range(), axis));
    StopMovement();
    SetTravel(travel);
    return true;
}

void ScrollView::EachFrameLate() {
    const float seconds = Time::UnscaledDelta();
    if (seconds <= 0)
        return;
    if (!dragging) {
        Coast(Axis::X, seconds);
        Coast(Axis::Y, seconds);
    } else if (inertia) {
        // Blending over several frames evens out jerky input, and holding still before letting go
        // makes the speed die away. Without inertia it stays at the zero set by `OnBeginDrag`.
        velocity = Lerp(velocity, (Travel() - lastTravel) / seconds, 1 - std::exp(-velocityTracking * seconds));
    }
    if (std::exchange(lastTravel, Travel()) != Travel())
        scrolled(NormalizedPosition());
}

void ScrollView::Coast(Axis axis, float seconds) {
    Vec2 travel = Travel();
    float& position = Along(travel, axis);
    float& speed = Along(velocity, axis);
    // Signed distance beyond the nearer end, 0 within the range. It is worked out anew at each
    // call because `position` changes in between.
    const auto excess = [&] { return position - std::clamp(position, 0.f, Along(Range(), axis)); };
    if (speed == 0 && excess() != 0) {
        // Code may have lengthened the content and scrolled it since the last layout.
        GetWidget().Rebuild();
    }
    if (speed == 0 && excess() == 0)
        return;
    speed *= std::exp(-(excess() != 0 ? brakeBeyondEnd : friction) * seconds);
    speed = std::abs(speed) < restingSpeed ? 0 : speed;
    position += speed * seconds;
    // Less than half a unit beyond an end snaps to it, since the exponential approach would never
    // quite arrive. Otherwise a frame of 1/60 second takes back about 21% of the excess.
    position = std::abs(excess()) < 0.5f ? std::clamp(position, 0.f, Along(Range(), axis))
                                         : position - excess() * (1 - std::exp(-springBack * seconds));
    SetTravel(travel);
}

// Ends a drag under way, so that later `OnDrag` calls do nothing until a new drag begins.
void ScrollView::WhenDisabled() {
    dragging = false;
    StopMovement();
}

} // namespace kestrun
