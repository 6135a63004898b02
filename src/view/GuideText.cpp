/*
 * Builds the text of the guide once, from the rules' tables and fixed sentences. One function per
 * page fills a GuidePage: small helpers turn a table value into words, loops add a line per table
 * row, and tabs split a line into cells placed by the page's columns. guidePages gathers the
 * results in turning order and hands out the same list on every call. A page whose lines hold tabs
 * has to set columns, with one x for each cell after the first.
 */
#include "view/GuideText.h"

#include "days/DayCycle.h"
#include "lessons/Minutes.h"
#include "rules/ExamDay.h"
#include "rules/Schools.h"
#include "state/ClassState.h"
#include "state/HighSchool.h"
#include "state/StatusWords.h"
#include "view/AnswerBands.h"

#include <optional>

namespace pelto::view {
namespace {

using lessons::minutesText;

constexpr platform::Color kHeadColor = 0xFFE080;

GuideLine head(const std::string& text) { return {text, kHeadColor}; }

// to_string already writes the minus, so only a positive number gets a sign added: 3 gives "+3", 0
// gives "0", -2 gives "-2".
std::string signed_(int n) { return (n > 0 ? "+" : "") + std::to_string(n); }

// "〜24危険 〜50不良 …": each band up to its bound, the last one open;
// neighbours of the same word are one band.
std::string wordBands(const char* state::StatusWordRow::*word) {
    std::string text;
    const auto& rows = state::kStatusWords;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const bool last = i + 1 == rows.size();
        // A row is passed over while the next one has the same word, so a run shows the bound of
        // its last row: bounds 24 and 50 with one word give the single band 〜50. Going through
        // string_view compares the letters, not the pointers.
        if (!last && std::string_view(rows[i].*word) == rows[i + 1].*word) continue;
        text += (last ? std::string("それ以上") : "〜" + std::to_string(rows[i].upTo)) + rows[i].*word + " ";
    }
    return text;
}

// What a desk shows of a value at a difficulty: on the school days before
// the last, and on the last.
std::string iqShown(int difficulty, int daysLeft) {
    if (state::iqShownAsNumber(difficulty, daysLeft)) return "数字";
    // Asked with a sample value of 0, and only after the number was ruled out, so a number takes
    // precedence over words.
    return state::iqSpanShown(0, difficulty, daysLeft) ? "言葉" : "---";
}
std::string attitudeShownText(int difficulty, int daysLeft) {
    return state::attitudeShown(difficulty, daysLeft) ? "言葉" : "なし";
}
std::string shownOnDays(const std::string& before, const std::string& last) {
    // With 言葉 before and 数字 on the last day this gives 言葉(最後の日は数字); equal texts are written once.
    return before == last ? before : before + "(最後の日は" + last + ")";
}

GuidePage valuesPage() {
    GuidePage page{"三つの値と難しさ", {}};
    page.lines = {
        {"生徒には三つの隠れた値がある。"},
        {"知能: 試験で問われる力。高校ごとに必要知能がある。"},
        {"態度: ふるまい。退屈させたり疲れさせたりすると下がる。"},
        {"意欲: 学ぶ気持ち。態度とともに朝来るかどうかを決める。"},
        {"意欲は名前の色に出る(塾長の色別を見よ)。"},
        head("机の札が見せるもの"),
    };
    // Two days left stands for every earlier day, so the line holds only while the rules treat all
    // days before the last alike.
    constexpr int kEarlierDay = 2;  // DaysLeft of a school day before the last
    constexpr int kLastDay = 1;
    for (int d = 0; d < state::kDifficultyCount; ++d) {
        page.lines.push_back({std::string(state::kDifficultyNames[static_cast<std::size_t>(d)]) + "  知能:" +
                              shownOnDays(iqShown(d, kEarlierDay), iqShown(d, kLastDay)) + "  態度:" +
                              shownOnDays(attitudeShownText(d, kEarlierDay), attitudeShownText(d, kLastDay))});
    }
    page.lines.push_back(head("札の言葉(その値まで)"));
    page.lines.push_back({"知能  " + wordBands(&state::StatusWordRow::iq)});
    page.lines.push_back({"態度  " + wordBands(&state::StatusWordRow::attitude)});
    page.lines.push_back({"態度は高すぎても「注意」。言葉の色は塾長の色別の通り。"});
    return page;
}

GuidePage activitiesPage() {
    using namespace lessons;
    const std::string one = minutesText(kTestOneMinutes), all = minutesText(kTestAllMinutes);
    return {"授業と時間",
            {
                head("黒板・授業 " + minutesText(kKokubanMinutes)),
                {"  基礎・応用・色々と写させ方を選ぶ。知能を伸ばす。全部写させると意欲の低い生徒は疲れる。"},
                head("本 " + minutesText(kReadBookMinutes)),
                {"  先生が読む・生徒に読ませる・みんなで読む。本しだいで態度と意欲が動く。"},
                head("語る " + minutesText(kKataruMinutes)),
                {"  将来の事・高校の事は口調も選ぶ。雑談・冗談は気分を変える。"},
                head("プリント 一枚" + minutesText(kSheetMinutes) + "・" + std::to_string(kMostSheets) + "枚まで"),
                {"  できる生徒は応用を、やる気のある生徒は濃い多くの枚数を、怠ける生徒はゆったり一枚を好む。"},
                head("テスト 個人" + one + "・全員" + all),
                {"  高校を選んで模擬試験。点が机に出て、生徒は点に反応する。"},
                head("面接 " + minutesText(kMensetsuMinutes)),
                {"  得意な方を褒めると喜び、苦手な方を叱ると受け入れる。逆は逆効果。"},
                head("休憩 " + minutesText(kBreakStepMinutes) + "ずつ" + minutesText(kMostBreakMinutes) + "まで"),
                {"  上がりすぎた値を冷まし、真面目な生徒に報いる。長いほど効く。"},
                {"その他は時間を使わない。時間を越えると意欲の低い生徒が怒る。"},
            }};
}

GuidePage kochoPage() {
    GuidePage page{"一日の得点と塾長", {}};
    page.lines = {
        {"一日の得点は、六人の知能・態度・意欲の合計が朝から"},
        {"夕方までに増えた分。一日の終わりに塾長がそれを評する:"},
        head("得点\t塾長の言葉\t機嫌"),
    };
    // The table's lines have two tabs, hence two places: the principal's words at 150 and the mood
    // at 380 from the text's left edge.
    page.columns = {150, 380};
    for (const days::KochoVerdict& v : days::kKochoVerdicts) {
        page.lines.push_back({days::VerdictSpan(v) + "\t" + v.line + "\t" + signed_(v.moodChange)});
    }
    page.lines.push_back({"塾長の機嫌は右の顔に出る。日の終わりの得点の行は次の言葉まで何点かも言う。"});
    return page;
}

GuidePage bandsPage() {
    GuidePage page{"進路: 生徒の答え", {}};
    page.lines = {
        {"進路の日の朝、一人ずつ進学校を選ぶ。六人を選び「この進路でよいか」で"},
        {"はいを選ぶと、生徒は知能で答える(やり直すで選び直せる)。帯は知能の範囲:"},
    };
    // bandsOf is a view of the name inside SchoolNames, not of the line's own copy. The pages live
    // until the program ends, so those strings must stay where they are, unchanged.
    for (const std::string& school : state::SchoolNames) page.lines.push_back({school, 0xFFFFFF, school});
    page.lines.push_back({"帯の色は次のページの答えの色。境の数はその左の帯に入る。"});
    page.lines.push_back({"易しすぎる高校は難しすぎる高校と同じく怒らせる。"});
    return page;
}

std::string rangeText(bool lowers, const rules::SinroRange& r) {
    const char* sign = lowers ? "-" : "+";
    // The bounds are written as magnitudes and the sign comes from lowers: 5 to 10 becomes -5〜-10
    // when the answer lowers the value, +5〜+10 otherwise.
    return sign + std::to_string(r.from) + "〜" + sign + std::to_string(r.to);
}

GuidePage effectsPage() {
    GuidePage page{"進路: 答えの効果", {head("答え\t態度\t意欲")}, {150, 280}};
    for (const rules::SinroEffect& e : rules::kSinroEffects) {
        std::string line = std::string(e.answer) + "\t" + rangeText(e.lowers, e.attitude) + "\t" +
                           rangeText(e.lowers, e.motivation);
        if (e.attitudeCap != rules::kNoCap) {
            // There is no tab here, so the note on the cap continues the 意欲 cell instead of
            // starting another.
            line += "  (態度" + std::to_string(e.attitudeCap) + "より上なら" + std::to_string(e.attitudeCap) + "に)";
        }
        page.lines.push_back({line, answerColor(e.answer)});
    }
    page.lines.push_back({"答えはその場で態度と意欲を動かす。"});
    return page;
}

// "知能70+20k超": a pass rule's bound on a value, k the school's place.
std::string boundText(const char* value, const std::optional<rules::PassBound>& b) {
    if (!b) return "";
    std::string text = value;
    // A zero base is left out when there is a part per school: base 0 with 20 per school gives
    // 20k, 70 with 20 gives 70+20k. With both at 0 the 0 is still written, so that 超 has a number
    // before it.
    if (b->base != 0 || b->perSchool == 0) text += std::to_string(b->base);
    if (b->perSchool != 0) text += (b->base != 0 ? "+" : "") + std::to_string(b->perSchool) + "k";
    return text + "超 ";
}

GuidePage examPage() {
    GuidePage page{"試験と合格", {}};
    page.lines = {
        {"試験の点(0〜" + std::to_string(rules::kExamTop) + ")は知能と必要知能の比で決まり、意欲と態度が少し足され、"},
        {"運で0〜" + std::to_string(rules::kExamLuck) + "点足される。当てはまる決まりごとに、その確率で合格:"},
    };
    page.columns = {60};
    for (const rules::PassRule& r : rules::kPassRules) {
        std::string line = std::to_string(r.percent) + "%\t";
        // Tests whether the rule has a score bound at all, so a bound of 0 would still be written.
        if (r.scoreAbove) line += "点" + std::to_string(*r.scoreAbove) + "超 ";
        if (r.meetsSchool) line += "態度と意欲が高校の要求超 ";
        line += boundText("知能", r.iq) + boundText("態度", r.attitude) + boundText("意欲", r.motivation);
        // A rule without any condition would leave its cell empty, though it applies to everyone;
        // this gives it words.
        if (!r.scoreAbove && !r.meetsSchool && !r.iq && !r.attitude && !r.motivation) line += "誰でも(運)";
        page.lines.push_back({line});
    }
    std::string places = "k: 高校の順";
    // Spells out the k used in the lines above: the school's index, counted from 0.
    for (int k = 0; k < state::kSchoolCount; ++k) places += " " + state::SchoolNames[static_cast<std::size_t>(k)] + std::to_string(k);
    page.lines.push_back({places});
    return page;
}

// "70/72/74": a school's requirement at each difficulty.
std::string byDifficulty(int school, base::Fixed state::HighSchool::*value) {
    std::string text;
    for (int d = 0; d < state::kDifficultyCount; ++d) {
        // The requirements are fixed-point numbers and are shown rounded to whole ones.
        text += (d > 0 ? "/" : "") + std::to_string((rules::SchoolRow(school, d).*value).roundToInt());
    }
    return text;
}

GuidePage schoolsPage() {
    GuidePage page{"高校の要求と得点", {}};
    std::string names;
    for (const char* name : state::kDifficultyNames) names += std::string(names.empty() ? "" : "/") + name;
    page.lines = {
        {"要求は" + names + "の順。必要知能は日ごとに少しずつ上がる。"},
        head("高校\t必要知能\t態度\t意欲\t合格\t全員合格"),
    };
    page.columns = {110, 250, 390, 530, 630};
    for (int k = 0; k < state::kSchoolCount; ++k) {
        // Both bonuses are read from the row of difficulty 0 and printed once, while the
        // requirement cells go through all difficulties.
        const state::HighSchool row = rules::SchoolRow(k, 0);
        page.lines.push_back({state::SchoolNames[static_cast<std::size_t>(k)] + "\t" + byDifficulty(k, &state::HighSchool::ReqIQ) +
                              "\t" + byDifficulty(k, &state::HighSchool::ReqAttitude) + "\t" +
                              byDifficulty(k, &state::HighSchool::ReqMotivation) + "\t+" + std::to_string(row.PassBonus) +
                              "\t+" + std::to_string(rules::PerfectBonusOf(row).roundToInt())});
    }
    page.lines.push_back({"合格すると合格の点が入る。六人全員が合格すると、各生徒の高校の"});
    page.lines.push_back({"全員合格の点がさらに入る。"});
    return page;
}

// Typed by hand rather than drawn from a table: a change to the keys in Guide::pickByKey has to be
// repeated here.
GuidePage keysPage() {
    return {"キー",
            {
                {"F1〜F8\t授業を選ぶ(ボタンと同じ順)"},
                {"F9\tこの遊び方を開く・閉じる"},
                {"F10\tメッセージの記録を開く・閉じる"},
                {"マウスのホイール\tメッセージ欄の上で上へ回すと記録が開き、記録の上では前後へ動く"},
                {"1〜9\tメニューの行を選ぶ"},
                {"1〜6\t生徒を選ぶ(左から)"},
                {"Backspace\tメニューを戻る"},
                {"Enter・Space\t押して下さいに答える"},
                {"Ctrlを押す間\t急ぐ(アニメーションと待ちを飛ばす)"},
                {"Escape\tすぐ終わる(続きは次の起動で選べる)"},
                {"← →\t遊び方のページをめくる"},
            },
            {130}};
}

}  // namespace

const std::vector<GuidePage>& guidePages() {
    // Built at the first call and kept, so references to the pages stay valid. effectsPage has to
    // follow bandsPage directly, because bandsPage sends the reader to the next page for the
    // colours of the answers.
    static const std::vector<GuidePage> pages = {valuesPage(), activitiesPage(), kochoPage(),  bandsPage(),
                                                 effectsPage(), examPage(),       schoolsPage(), keysPage()};
    return pages;
}

}  // namespace pelto::view
