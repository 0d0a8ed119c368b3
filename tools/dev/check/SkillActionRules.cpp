/*
 * Checks the cells that skill actions read as parameters, where the meaning of a cell depends on
 * the action named in the row's bulletEft. RowsOfActions picks the weapon and monster rows of
 * given actions, and the three checks apply to them the form of shotAgl, the existence of summoned
 * monsters and the limits on numbers. Supporting a new action means adding its name to the lists
 * here, since a row whose action is not listed is passed over in silence.
 */
#include "dev/check/CellForm.h"
#include "dev/check/ContentCheck.h"
#include "levels/LevelTables.h"
#include "tables/keys/levelCfg.h"

#include <fmt/format.h>

namespace kestrun {

namespace {

/// The rows whose `bulletEft` ends in one of these names.
std::vector<NamedRow> RowsOfActions(std::initializer_list<std::string_view> actions) {
    // The last part of the path must match exactly, so asking for ChuiZi does not also bring in
    // ChuiZi_Mo. A name that no row uses simply yields no rows.
    std::vector<NamedRow> rows;
    for (const std::string_view table : {"bdCombat", "monsterSkill"})
        for (const NamedRow& row : RowsOf(LoadedTable(table)))
            if (std::ranges::count(actions, Split(row.Text("bulletEft"), '/').back()))
                rows.push_back(row);
    return rows;
}

void ExpectParameters(ContentCheck& check, std::initializer_list<std::string_view> actions,
                      std::initializer_list<std::string_view> forms) {
    // One fitting form is enough. CellForm answers with an empty result when the text fits, and a
    // misfit is reported with all the allowed forms joined by "or".
    for (const NamedRow& row : RowsOfActions(actions)) {
        const auto fits = [&](std::string_view form) { return CellForm(form).Check(row.Text("shotAgl")).empty(); };
        check.Expect(std::ranges::any_of(forms, fits), row,
                     fmt::format("shotAgl must be {}", fmt::join(forms, " or ")));
    }
}

void CheckParameters(ContentCheck& check) {
    ExpectParameters(check, {"ChuiZi", "ChuiZi_Xian"}, {"fields(, float float)"});
    // This action takes two or three whole numbers, hence two forms instead of one.
    ExpectParameters(check, {"M_DanMu"}, {"fields(, int int)", "fields(, int int int)"});
    ExpectParameters(check, {"M_ChongZhuang"}, {"float"});
    ExpectParameters(check, {"M_XiaLuoGongJi"}, {"fields(, flag float float)"});
    ExpectParameters(check, {"M_XingZouFangDu"}, {"fields(, float float float)"});
    ExpectParameters(check, {"M_ZhaoHuanXiaoGuai"}, {"fields(, oneOf(0 1 2) text)"});
}

/// The fight indexes no other level sets than the chapters'.
bool IsChapterMonster(const std::string& key) {
    // The first chapter whose set name begins the key decides. If that set has no such monster the
    // answer is no, and later chapters are not tried.
    for (int chapter = 1; chapter <= Tables::levelCfg().Int(mainLevelMode, levelCfgType::chapterNum); ++chapter)
        if (key.starts_with(MakeLevelSet(chapter)))
            return LevelSetTable(MakeLevelSet(chapter), "monster").Schema().keys.Find(key).has_value();
    return false;
}

void CheckSummons(ContentCheck& check) {
    // The key is the last part of shotAgl, which CheckParameters expects to follow a number from 0
    // to 2.
    for (const NamedRow& row : RowsOfActions({"M_ZhaoHuanXiaoGuai"}))
        check.Expect(IsChapterMonster(row.GetContentArr("shotAgl", ',').back()), row,
                     "shotAgl must end in the key of a wave's monster in one of the chapters");
}

void CheckNumbers(ContentCheck& check) {
    // A missing speed is read as 0 and so fails here, before it could become a divisor.
    for (const NamedRow& row : RowsOfActions({"DunPai", "DunPai_Xian", "JiaTeLin"}))
        check.Expect(row.FloatOr("bulletSpeed", 0) > 0, row, "the flight's time is divided by bulletSpeed");
    // The comparison is strict: a gap of exactly 0.05 or an empty cell fails.
    for (const NamedRow& row : RowsOfActions({"M_ChongZhuang"}))
        check.Expect(row.FloatOr("bulletGap", 0) > 0.05f, row, "the wind-up must outlast 0.05 seconds");
    for (const NamedRow& row : RowsOfActions({"KuWu_Mo"}))
        check.Expect(row.Flag("attackPlayer"), row, "a turret never ends, so attackPlayer must be 1 or they pile up");
    // Here the fallback of 0 lets an empty skillType pass, unlike the empty cells above.
    for (const NamedRow& row :
         RowsOfActions({"ChuiZi_Mo", "FangHuZhao", "FangHuZhao_Xian", "FangHuZhao_Mo", "HuoQiang", "HuoQiang_Xian",
                        "HuoQiang_Mo", "JiaTeLin", "JiaTeLin_Xian", "PaoHuoZhiYuan", "PaoHuoZhiYuan_Xian",
                        "YeDanPenSheQi", "YeDanPenSheQi_Mo", "ShuangJieGun", "ShuangJieGun_Xian", "ZiBaoWuRenJi_Mo",
                        "M_SiWangFangDu", "M_DuWuPenShe", "M_XingZouFangDu"}))
        check.Expect(row.IntOr("skillType", 0) != 1, row,
                     "this bullet keeps no count of hits, so skillType cannot be 1");
}

const ContentRules rules{CheckParameters, CheckSummons, CheckNumbers};

} // namespace

} // namespace kestrun
