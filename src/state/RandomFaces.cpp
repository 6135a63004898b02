/*
 * Draws the names and faces of a random class from the platform's random generator.
 * PickRandomNames reseeds from the clock itself before its first draw, while randomFace draws from
 * the sequence as it stands, so reseeding for faces is up to the caller. The name list is split
 * once, on first use, and shared from then on.
 */
#include "state/RandomFaces.h"

#include "platform/Clock.h"
#include "platform/Random.h"

#include <cmath>
#include <string_view>

namespace pelto::state {
namespace {

// One text, split at "," with the spaces dropped. ハルト, サクラ and ソラ are
// in twice on purpose: popular names turn up more often in a random class.
constexpr std::string_view kNameList =
    "ハルト, ユイ, ソウタ, ミサキ, ケンタ, アオイ, リク, サクラ, ダイキ, ヒナタ, "
    "ユウキ, ミユ, コウタ, アカリ, レン, ナナミ, ショウ, カエデ, タクミ, モモカ, "
    "ツバサ, ホノカ, カイト, リン, ユウト, チヒロ, シュン, マオ, ハヤト, ミオ, "
    "ゲンキ, ヒカリ, ソラ, カナ, イツキ, ユナ, リョウ, マイ, ケイ, アヤ, "
    "タイガ, ノゾミ, ジュン, サキ, ヨシキ, エミ, マサト, ナツキ, コハル, トモヤ, "
    "ユズ, カズキ, ミク, ヒロ, アンナ, テツ, スズ, ゴロウ, ルイ, メイ, "
    "ケンジ, チカ, ワタル, ヒトミ, シンジ, ユリ, アキラ, ナオ, マコト, リナ, "
    "タケシ, ミドリ, ノブ, キョウコ, ダイチ, ハナ, セイヤ, アユミ, ヤマト, ツムギ, "
    "コタロウ, ハルト, サクラ, ソラ";

std::vector<std::string> splitNameList(std::string_view text) {
    // The first entry exists before any comma, so n commas give n + 1 names; a comma at the end of
    // the text would add an empty name.
    std::vector<std::string> names(1);
    for (char c : text) {
        if (c == ',') {
            names.emplace_back();
        } else if (c != ' ') {
            names.back() += c;
        }
    }
    return names;
}

}  // namespace

const std::vector<std::string>& randomNameList() {
    static const std::vector<std::string> names = splitNameList(kNameList);
    return names;
}

std::array<std::string, state::kStudentCount> PickRandomNames() {
    reseedRandomFromClock();
    const std::vector<std::string>& list = randomNameList();
    std::array<std::string, state::kStudentCount> picked;
    for (std::size_t i = 0; i < picked.size(); ++i) {
        bool repeated = true;
        while (repeated) {
            picked[i] = platform::RandomPick(list);
            repeated = false;
            // Looks only at the desks already filled, so the first draw for desk 0 stands. The
            // loop ends because the list has far more different names than six.
            for (std::size_t j = 0; j < i; ++j) repeated = repeated || picked[j] == picked[i];
        }
    }
    return picked;
}

state::FaceParts MakeRandomFace() { return randomFace(20); }

state::FaceParts randomFace(int extraItemHigh) {
    using platform::RandomRange;
    state::FaceParts face;
    face.Rinkaku = RandomRange(0, 63);
    face.Kami = RandomRange(0, 63);
    face.Mayu = RandomRange(0, 63);
    face.Hana = RandomRange(0, 63);
    face.Kuchi = RandomRange(0, 63);
    face.Me = RandomRange(0, 63);
    // Glasses about once in 121 faces.
    if (RandomRange(0, 120) == 2) face.Megane = RandomRange(0, 30);
    // With extraItemHigh 20 this hits about once in 21 faces, and below 2 it cannot hit. The type
    // drawn may still be 0, which means no item.
    if (RandomRange(0, extraItemHigh) == 2) face.Etc = RandomRange(0, 30);
    face.HanaY = RandomRange(0, 6) - 3;
    face.KuchiY = RandomRange(0, 6) - 3;
    face.MeY = RandomRange(0, 6) - 3;
    face.MayuY = RandomRange(0, 6) - 3;
    face.MeX = RandomRange(0, 3);
    face.MayuX = RandomRange(0, 3);
    return face;
}

void reseedRandomFromClock() {
    // NaN equals nothing, not even itself, so the first call is sure to reseed.
    static double lastSeconds = std::nan("");
    double now = platform::clock().localTime().secondsSinceMidnight;
    if (now == lastSeconds) return;
    lastSeconds = now;
    platform::seedRandomFromClock();
}

}  // namespace pelto::state
