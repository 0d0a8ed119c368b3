/*
 * Turns an effect code and a condition text into an object that counts a task's progress and words
 * it. `getTaskBean` looks the code up in a table of makers, builds the object and has it parse its
 * condition, which sets the target and the filters. From then on `trigger` reads a report by
 * position and adds to the progress, raises it to a new highest value or sets the achieved flag
 * itself. Kinds with the same condition and report share a class template.
 */
#include "progression/tasks/TaskFactory.h"

#include "engine/base/Strings.h"
#include "engine/json/Json.h"
#include "fight/actors/ActorInfo.h"
#include "frame/LanguageMgr.h"
#include "frame/common/Common.h"
#include "frame/common/GameCommon.h"
#include "heroes/config/HeroConfigInfoMgr.h"
#include "progression/tasks/TaskType.h"
#include "skills/SkillTable.h"
#include "skills/pieces/BdManagerMgr.h"
#include "tables/keys/materials.h"
#include "tables/keys/monsterLv.h"
#include "tables/keys/uiIcon.h"

namespace kestrun {
namespace {

constexpr int anyText = 1336, normalMonstersText = 1337, elitesText = 1338, bossesText = 1339, monsterText = 1340,
              anyMaterialText = 1341, levelFiveText = 1342, evolvedText = 1343, topLevelsText = 1344,
              anyLevelText = 1346;

/// A field of a condition that names what counts, or is "0" for anything.
struct Filter {
    bool IsAny() const { return wanted == "0"; }
    bool Accepts(const ObjectArray& report, std::size_t position) const {
        // The position is read before the test for anything, so a report must hold a string there
        // even for a filter of "0".
        return report.Get<std::string>(position) == wanted || IsAny();
    }
    /// `name` words the wanted value.
    std::string Describe(auto name, int ifAny = anyText) const {
        // With "0" `name` is not called, so the table lookups behind it never get "0" as a key.
        return IsAny() ? LanguageMgr::GetValue(ifAny) : name(wanted);
    }

    std::string wanted = "0";
};

std::string PieceName(const std::string& bdId) {
    return Common::GetSkillCombatNameString(SkillTable::Instance().dicAllSkillIn.At(bdId, 1));
}

/// A kind whose description is the text `Text`.
template <int Text>
class WordedTask : public TaskBaseBean {
protected:
    static std::string Describe(const auto&... values) { return LanguageMgr::Format(Text, values...); }
};

/// "target,1,monster type" or "target,2,monster id".
class KillMonsterTask final : public WordedTask<1307> {
public:
    // From "50,1,boss" the target is 50 and `monsterType` is boss; from "50,2,1001" kills of
    // monster 1001 count. The third field is kept as text in both forms, as `Saved` writes it.
    void updateCondition(std::string_view condition) override {
        const auto fields = Split(condition, ',');
        targetNum = ParseInt(fields.at(0));
        type = fields.at(1);
        monsterId.wanted = fields.at(2);
        if (type == KillByType)
            monsterType = ParseMonsterType(monsterId.wanted);
    }
    void trigger(const ObjectArray& report) override {
        // A report holds the monster id, its type and the number killed. With a `type` other than
        // the two known ones nothing counts.
        const bool counts = type == KillByType ? report.Get<EMMonsterType>(1) == monsterType
                                               : type == KillById && monsterId.Accepts(report, 0);
        // At 48 of 50, a report of 3 matching kills gives 51 and achieves the task; other reports
        // add 0.
        Count(counts ? report.Get<int>(2) : 0);
    }
    std::string getTaskDesc() const override { return Describe(targetNum, Victims()); }
    Json Saved() const override {
        // The two extra fields go out only: on load the table's condition sets them, and just
        // `triggerNum` is read back from the bean.
        Json saved = TaskBaseBean::Saved();
        saved.Set("type", type);
        saved.Set("monsterId", monsterId.wanted);
        return saved;
    }

private:
    static constexpr std::string_view KillByType = "1", KillById = "2";

    static EMMonsterType ParseMonsterType(std::string_view text) {
        if (text == "boss")
            return EMMonsterType::boss;
        if (text == "normal")
            return EMMonsterType::normal;
        // Text that is none of the three words is taken as the number of the enum value.
        return text == "jingying" ? EMMonsterType::jingying : static_cast<EMMonsterType>(ParseInt(text));
    }
    std::string Victims() const {
        if (type == KillByType) {
            if (monsterType == EMMonsterType::normal)
                return LanguageMgr::GetValue(normalMonstersText);
            return LanguageMgr::GetValue(monsterType == EMMonsterType::jingying ? elitesText : bossesText);
        }
        if (monsterId.IsAny())
            return LanguageMgr::GetValue(anyText) + LanguageMgr::GetValue(monsterText);
        return LanguageMgr::GetValue(Tables::monsterLv().Int(monsterId.wanted, monsterLvType::name));
    }

    std::string type;
    Filter monsterId;
    EMMonsterType monsterType{};
};

/// "target,0" or "target,mode-chapter-level". Lost fights count too.
class PassLevelTask final : public WordedTask<1308> {
public:
    void updateCondition(std::string_view condition) override {
        const auto fields = Split(condition, ',');
        targetNum = ParseInt(fields.at(0));
        // "3,0" gives the single part "0", so the other two parts may be read only for a definite
        // level. "3,1-2-5" asks for 3 runs of mode 1, chapter 2, level 5.
        const auto place = Split(fields.at(1), '-');
        type.wanted = place[0];
        if (!type.IsAny()) {
            chapter = place.at(1);
            level = place.at(2);
        }
    }
    void trigger(const ObjectArray& report) override {
        // Chapter and level must match as well as the mode. For any level the test stops at once,
        // and only the number at position 3 is read.
        const bool counts = type.IsAny() || (type.Accepts(report, 0) && report.Get<std::string>(1) == chapter &&
                                             report.Get<std::string>(2) == level);
        Count(counts ? report.Get<int>(3) : 0);
    }
    std::string getTaskDesc() const override {
        if (type.IsAny())
            return Describe(LanguageMgr::GetValue(anyLevelText) + std::to_string(targetNum), "");
        return Describe(targetNum, chapter + "-" + level);
    }

private:
    Filter type;
    std::string chapter;
    std::string level;
};

// `one` adds 1 for each report and reads none of its arguments; `reported` adds the number at
// position 0.
enum class Step { one, reported };

/// "target".
template <int Text, Step step>
class PlainTask final : public WordedTask<Text> {
public:
    // Fields after the first are ignored. `this->` is needed here because the base class depends
    // on a template parameter.
    void updateCondition(std::string_view condition) override { this->targetNum = ParseInt(Split(condition, ',')[0]); }
    void trigger(const ObjectArray& report) override { this->Count(step == Step::one ? 1 : report.Get<int>(0)); }
    std::string getTaskDesc() const override { return this->Describe(this->targetNum); }
};

using ContinuityLoginTask = PlainTask<1309, Step::one>;
using DrawCardTask = PlainTask<1310, Step::reported>;
using LoginTask = PlainTask<1318, Step::one>;
using WatchVideoTask = PlainTask<1322, Step::one>;
using RebirthTask = PlainTask<1327, Step::reported>;

// For reports of 12 and then 8, `sum` gives 20 and `highest` stays at 12.
enum class Progress { sum, highest };
enum class TargetField { first, last };

/// "quality,hero kind,target", or with the target first.
template <int Text, Progress progress, TargetField targetField = TargetField::last>
class HeroTask final : public WordedTask<Text> {
public:
    void updateCondition(std::string_view condition) override {
        auto fields = Split(condition, ',');
        // Moves the target to the end, so that the lines below deal with one order: "10,4,0"
        // becomes quality 4, any hero, target 10.
        if (targetField == TargetField::first)
            fields = {fields.at(1), fields.at(2), fields[0]};
        quality.wanted = fields.at(0);
        heroId.wanted = fields.at(1);
        this->targetNum = ParseInt(fields.at(2));
    }
    void trigger(const ObjectArray& report) override {
        // Reports name the hero before the quality, the reverse of the condition. A mismatch
        // yields 0, which leaves a sum and a highest value as they were.
        const int value = heroId.Accepts(report, 0) && quality.Accepts(report, 1) ? report.Get<int>(2) : 0;
        if (progress == Progress::sum)
            this->Count(value);
        else
            this->updateTriggerNum(std::max(this->triggerNum, value));
    }
    std::string getTaskDesc() const override {
        const auto qualityName = [](const auto& number) { return GameCommon::GetQualityStr(ParseInt(number)); };
        const auto heroName = [](const auto& id) { return HeroConfigInfoMgr::Instance().getHeroNameByHeroId(id); };
        return this->Describe(quality.Describe(qualityName), heroId.Describe(heroName), this->targetNum);
    }

private:
    Filter quality;
    Filter heroId;
};

using UpgradeHeroLevelTask = HeroTask<1311, Progress::highest>;
using UpstageHeroTask = HeroTask<1312, Progress::highest>;
using UpgradeBdTask = HeroTask<1313, Progress::highest>;
using UpgradeHeroTimesTask = HeroTask<1314, Progress::sum>;
using RecuitTask = HeroTask<1319, Progress::sum>;
using CardCollectTask = HeroTask<1324, Progress::sum, TargetField::first>;

/// "target,subject", for reports of a subject and an amount.
template <int Text, class Subject>
class SubjectTask final : public WordedTask<Text> {
public:
    void updateCondition(std::string_view condition) override {
        const auto fields = Split(condition, ',');
        this->targetNum = ParseInt(fields.at(0));
        subject.wanted = fields.at(1);
    }
    void trigger(const ObjectArray& report) override {
        // Amounts of materials may pass 32 bits, and then come as text.
        const std::int64_t amount =
            report.Is<std::string>(1) ? ParseLong(report.Get<std::string>(1)) : report.Get<int>(1);
        // `Count` cuts the 64-bit amount down: 5000000000 on a progress of zero stops at
        // 2147483647, which still reaches any target.
        this->Count(subject.Accepts(report, 0) ? amount : 0);
    }
    std::string getTaskDesc() const override {
        return this->Describe(this->targetNum, subject.Describe(Subject::Name, Subject::ifAny));
    }

private:
    Filter subject;
};

struct MissionGrade {
    static constexpr int ifAny = anyText;
    static std::string Name(const std::string& grade) { return grade; }
};

struct MissionType {
    static constexpr int ifAny = anyText;
    static std::string Name(const std::string& type) {
        // The table's key has a prefix, so type 3 is looked up as "A_3"; what comes back is the id
        // of a text.
        return LanguageMgr::GetValue(Tables::uiIcon().Int("A_" + type, uiIconType::name));
    }
};

struct Material {
    static constexpr int ifAny = anyMaterialText;
    static std::string Name(const std::string& id) {
        return LanguageMgr::GetValue(Tables::materials().Int(id, materialsType::name));
    }
};

using FinishSuddenLevelTask = SubjectTask<1315, MissionGrade>;
using FinishSuddenTypeTask = SubjectTask<1316, MissionType>;
using PatrolGetTask = SubjectTask<1317, Material>;
using ShopBuyTask = SubjectTask<1323, Material>;
using ConsumeMaterialTask = SubjectTask<1326, Material>;

/// "skill piece,target".
class UseBdTask final : public WordedTask<1320> {
public:
    void updateCondition(std::string_view condition) override {
        const auto fields = Split(condition, ',');
        bdId.wanted = fields[0];
        targetNum = ParseInt(fields.at(1));
    }
    void trigger(const ObjectArray& report) override { Count(bdId.Accepts(report, 0) ? report.Get<int>(1) : 0); }
    std::string getTaskDesc() const override { return Describe(bdId.Describe(PieceName), targetNum); }

private:
    Filter bdId;
};

/// "skill piece,level", to be done once.
class BdChangeTask final : public WordedTask<1321> {
public:
    void updateCondition(std::string_view condition) override {
        const auto fields = Split(condition, ',');
        bdId.wanted = fields[0];
        bdLevel = ParseInt(fields.at(1));
        // One match achieves the task, so the condition holds a level where other kinds hold a
        // target.
        targetNum = 1;
    }
    void trigger(const ObjectArray& report) override {
        // A level of -1 in the condition takes any level. For "7,5" piece 7 at level 5 adds 1, and
        // at level 4 adds 0.
        Count(bdId.Accepts(report, 0) && (bdLevel == anyLevel || bdLevel == report.Get<int>(1)) ? 1 : 0);
    }
    std::string getTaskDesc() const override {
        // Levels other than 5 and 6, -1 among them, share the last text.
        const int levelText = bdLevel == 5 ? levelFiveText : bdLevel == 6 ? evolvedText : topLevelsText;
        return Describe(bdId.Describe(PieceName), LanguageMgr::GetValue(levelText));
    }

private:
    static constexpr int anyLevel = -1;

    Filter bdId;
    int bdLevel = anyLevel;
};

/// "skill piece,share of the level-up offers". It counts nothing: it holds for as long as the share is reached.
class BdManageTask final : public WordedTask<1325> {
public:
    void updateCondition(std::string_view condition) override {
        const auto fields = Split(condition, ',');
        bdId.wanted = fields[0];
        // A fraction, not a percentage: 0.25 is worded as 25 percent. `targetNum` stays 0, so the
        // base class's test would hold at once; hence the override of `updateIsAchieve`.
        targetRate = ParseFloat(fields.at(1));
    }
    void trigger(const ObjectArray& report) override {
        // Reports on other pieces change nothing, while one on this piece with a lower share takes
        // the achievement back.
        if (bdId.Accepts(report, 0))
            isAchieve = report.Get<float>(1) >= targetRate;
    }
    // No target is set for this kind, so the base class's text would end in "/0".
    std::string getProgress() const override { return isAchieve ? "1/1" : "0/1"; }
    std::string getTaskDesc() const override {
        return Describe(bdId.Describe(PieceName), FormatFixed(targetRate * 100, 2) + "%");
    }

private:
    // Runs through `updateTriggerNum` when a saved task is loaded. It ignores the number and asks
    // for the share on the page in use, so the page weights must be ready before then.
    void updateIsAchieve() override {
        const BdManagerMgr& weights = BdManagerMgr::Instance();
        isAchieve = weights.getRateByBdIdAndPage(bdId.wanted, weights.getCurUsedPage()) >= targetRate;
    }

    Filter bdId;
    float targetRate = 0;
};

template <class Kind>
std::unique_ptr<TaskBaseBean> Make() {
    return std::make_unique<Kind>();
}

// A new kind needs a row here, or `TaskData` rejects its tasks as unknown. The first row with a
// matching code is taken.
constexpr std::pair<std::string_view, std::unique_ptr<TaskBaseBean> (*)()> kinds[] = {
    {TaskIdStaticStr::KillMonster, Make<KillMonsterTask>},
    {TaskIdStaticStr::PassLevel, Make<PassLevelTask>},
    {TaskIdStaticStr::ContinuityLogin, Make<ContinuityLoginTask>},
    {TaskIdStaticStr::DrawCard, Make<DrawCardTask>},
    {TaskIdStaticStr::UpgradeHeroLevel, Make<UpgradeHeroLevelTask>},
    {TaskIdStaticStr::UpstageHero, Make<UpstageHeroTask>},
    {TaskIdStaticStr::UpgradeBd, Make<UpgradeBdTask>},
    {TaskIdStaticStr::UpgradeHeroTimes, Make<UpgradeHeroTimesTask>},
    {TaskIdStaticStr::FinishSuddenLevel, Make<FinishSuddenLevelTask>},
    {TaskIdStaticStr::FinishSuddenType, Make<FinishSuddenTypeTask>},
    {TaskIdStaticStr::PatrolGet, Make<PatrolGetTask>},
    {TaskIdStaticStr::Login, Make<LoginTask>},
    {TaskIdStaticStr::Recuit, Make<RecuitTask>},
    {TaskIdStaticStr::UseBd, Make<UseBdTask>},
    {TaskIdStaticStr::BdChange, Make<BdChangeTask>},
    {TaskIdStaticStr::WatchVideo, Make<WatchVideoTask>},
    {TaskIdStaticStr::ShopBuy, Make<ShopBuyTask>},
    {TaskIdStaticStr::CardCollect, Make<CardCollectTask>},
    {TaskIdStaticStr::BdManage, Make<BdManageTask>},
    {TaskIdStaticStr::ConsumeMaterial, Make<ConsumeMaterialTask>},
    {TaskIdStaticStr::Rebirth, Make<RebirthTask>},
};

} // namespace

std::unique_ptr<TaskBaseBean> TaskFactory::getTaskBean(std::string_view id, std::string_view condition) {
    for (const auto& [code, make] : kinds) {
        if (code == id) {
            std::unique_ptr<TaskBaseBean> bean = make();
            // The bean leaves here with its condition parsed, ready for reports. If parsing
            // throws, `bean` frees it.
            bean->updateCondition(condition);
            return bean;
        }
    }
    return nullptr;
}

} // namespace kestrun
