/*
 * Holds the rows of the task tables against the rules that the code below spells out and reports
 * each breach to the ContentCheck it is given. CheckTasks compares a condition, field by field,
 * with the forms that its kind calls for, then compares a chained task with its predecessor once
 * both targets are blanked. CheckDraws looks at the two groups of drawn tasks: it adds up the
 * fewest points that a draw could pay and requires the last threshold to lie within that sum. The
 * ContentRules object at the end hands both checks over.
 */
#include "dev/check/CellForm.h"
#include "dev/check/ContentCheck.h"
#include "tables/keys/taskCfg.h"
#include "tables/keys/taskPointCfg.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>

namespace kestrun {

namespace {

using Task = Table<taskCfgKey, taskCfgType>::Row;

/// The points bar has no room for more.
constexpr std::size_t mostBoxes = 10;

/// The cell forms of each kind's condition fields. "target" is the count to reach and "rate" the share; a form ending
/// in "*" is a filter, which may also be "0" for anything.
std::vector<std::string> ConditionFields(const Task& task) {
    const std::string quality = "oneOf(1 2 3 4 5)*", hero = "key:materials*", material = hero;
    const std::string piece = "key:ptbdMaxLv*";
    const auto fields = task.List(taskCfgType::condition, ',');
    switch (task.Int(taskCfgType::taskEffect)) {
    case 101:
        // Kind 101 has two shapes, told apart by the second field. Anything but "2", a missing
        // field included, is held against the second shape.
        if (fields.size() > 1 && fields[1] == "2")
            return {"target", "oneOf(2)", "key:monsterLv*"};
        return {"target", "oneOf(1)", "oneOf(boss normal jingying)"};
    case 102:
        return {"target", "fields(- key:levelCfg int int)*"};
    case 103:
    case 104:
    case 112:
    case 116:
    case 121:
        return {"target"};
    case 105:
    case 106:
    case 107:
    case 108:
    case 113:
        return {quality, hero, "target"};
    case 109:
        return {"target", "key:sudTaskRdm*"};
    case 110:
        return {"target", "key:uiIcon:A_*"};
    case 111:
    case 117:
    case 120:
        return {"target", material};
    case 114:
        return {piece, "target"};
    case 115:
        return {piece, "oneOf(-1 5 6)"};
    case 118:
        return {"target", quality, hero};
    case 119:
        return {"key:ptbdMaxLv", "rate"};
    default:
        // An unknown kind gets no forms, so a condition with any field at all fails the comparison
        // of lengths in CheckTasks.
        return {};
    }
}

// The form comes by value because the star is cut from it. In the number cases a field that is no
// number gives an empty optional, which compares below 0 and so fails just as "0" does.
bool Fits(const std::string& field, std::string form) {
    if (form == "target")
        return TryParseInt(field) > 0;
    if (form == "rate")
        return TryParseFloat(field) > 0.0f;
    // The star has to go before CellForm sees the form, and "0" must pass before that, since the
    // bare form need not allow it.
    if (form.ends_with('*')) {
        if (field == "0")
            return true;
        form.pop_back();
    }
    return CellForm(form).Check(field).empty();
}

/// The kind and the condition without its target.
std::vector<std::string> Filter(const Task& task) {
    // For kind 109, "3,0" and "5,0" both become "", "0", "109", so two steps of a chain compare
    // equal although their targets differ.
    std::vector<std::string> fields = task.List(taskCfgType::condition, ',');
    const std::vector<std::string> forms = ConditionFields(task);
    // The shorter length bounds the loop, as a faulty condition may have more or fewer fields than
    // its kind has forms.
    for (std::size_t i = 0; i < std::min(fields.size(), forms.size()); ++i)
        if (forms[i] == "target" || forms[i] == "rate")
            fields[i].clear();
    // Without the kind, tasks of different kinds with the same remaining fields would pass as one
    // chain.
    fields.push_back(task.Text(taskCfgType::taskEffect));
    return fields;
}

void CheckTasks(ContentCheck& check) {
    using enum taskCfgType;
    for (const Task& task : Tables::taskCfg().Rows()) {
        // The comparison also fails on unequal lengths, so a missing or surplus field is a fault
        // even when the others fit.
        check.Expect(std::ranges::equal(task.List(condition, ','), ConditionFields(task), Fits), task,
                     "the condition must fit the kind, with a target above 0");
        if (task.Text(precondition).empty())
            continue;
        // Each load hands the predecessor's count on, in the order of the ids.
        const Task before = Tables::taskCfg().GetByKey(task.Text(precondition));
        // Type 0 keeps both tasks out of groups 1 and 2, which CheckDraws examines.
        check.Expect(Filter(before) == Filter(task) && before.Name() < task.Name() && before.Int(taskType) == 0 &&
                         task.Int(taskType) == 0,
                     task, "a chain's achievements must share kind and filter, and their ids ascend");
    }
}

// Several entries of the same material add up. A task that does not pay it gives 0, which
// CheckDraw reports.
int PointsOf(const Task& task, std::string_view material) {
    int points = 0;
    for (const auto& reward : task.Entries(taskCfgType::award))
        if (reward[0] == material)
            points += ParseInt(reward[1]);
    return points;
}

void CheckDraw(ContentCheck& check, taskPointCfgKey key, int group, std::string_view pointMaterial) {
    using enum taskPointCfgType;
    std::map<std::string, std::vector<int>> pointsByDifficulty;
    for (const Task& task : Tables::taskCfg().Rows()) {
        if (task.Int(taskCfgType::taskType) != group)
            continue;
        const int points = PointsOf(task, pointMaterial);
        check.Expect(points > 0, task, fmt::format("the task must pay {}", pointMaterial));
        pointsByDifficulty[task.Text(taskCfgType::diffcult)].push_back(points);
    }

    const auto row = Tables::taskPointCfg().GetByKey(key);
    int poorestDraw = 0;
    for (const auto& quota : row.Entries(taskProportion)) {
        // A difficulty without tasks gets an empty pool here, so a quota of 0 still passes and a
        // higher one is reported.
        std::vector<int>& pool = pointsByDifficulty[quota[0]];
        const int count = ParseInt(quota[1]);
        // The range must hold before the sum below, which would otherwise run past the end of the
        // pool.
        if (!check.Expect(count >= 0 && count <= std::ssize(pool), row, "too few tasks of difficulty " + quota[0]))
            continue;
        // With the cheapest tasks in front, the first ones are the worst luck possible: a pool of
        // 30, 10 and 20 with a quota of 2 adds 10 + 20 = 30.
        std::ranges::sort(pool);
        poorestDraw += std::accumulate(pool.begin(), pool.begin() + count, 0);
    }

    const auto thresholds = row.List(pointProgress, ',');
    check.Expect(thresholds.size() == row.List(rewardContent, '-').size(), row, "each threshold needs one box");
    check.Expect(thresholds.size() <= mostBoxes, row, "there can be at most ten boxes");
    // Starting from 0 also demands a first threshold above 0. For 20, 40, 40 the comparisons are
    // 20 > 0, 40 > 20 and 40 > 40, and the last one fails. Afterwards this holds the final
    // threshold, for the check against the poorest draw.
    int last = 0;
    for (const std::string& threshold : thresholds)
        check.Expect(ParseInt(threshold) > std::exchange(last, ParseInt(threshold)), row, "thresholds must ascend");
    check.Expect(last <= poorestDraw, row, "some draws cannot reach the last box");
}

void CheckDraws(ContentCheck& check) {
    CheckDraw(check, taskPointCfgKey::daily, 1, "mtl014");
    CheckDraw(check, taskPointCfgKey::weekly, 2, "mtl015");
}

const ContentRules rules{CheckTasks, CheckDraws};

} // namespace

} // namespace kestrun
