#pragma once

#include <limits>
#include <vector>

namespace kestrun {

enum class UserOpKey;
enum class windowTipsKey;

/// One pop-up rule: it waits for its sequence of events, and may then open an offer. Its progress is not saved.
class UserOpCollection {
public:
    explicit UserOpCollection(windowTipsKey key);

    /// Events other than the awaited one do not break the sequence.
    void UpdateOp(UserOpKey userOpKey);
    void Clear() { CurStep = 0; }

    // How often the rule has fired today.
    int GetTimes() const;
    void SetTimes(int times) const;

private:
    void Excute();
    bool IsLevelPassed() const;

    std::vector<UserOpKey> OpLists;
    std::size_t CurStep = 0;
    windowTipsKey m_key;
    int DayMax;
    float prob;
    // In seconds of game time.
    double PopTime = std::numeric_limits<float>::lowest();
    float interval;
};

} // namespace kestrun
