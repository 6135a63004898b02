#include "AgainstBaseline.h"
#include "base/FileLimits.h"

#include "base/Ini.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Key = std::pair<std::string, std::string>;  // section, key

// A class file as the game writes it: the class section with its 10 keys and
// six student sections with 27 keys each, 172 keys in all, in CP932.
class ClassFile {
public:
    ClassFile() {
        std::string folder = (std::filesystem::temp_directory_path() / "pelto-bench-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr) std::abort();
        folder_ = folder;
        path_ = (folder_ / "class.ini").string();

        pelto::base::IniFile ini(path_, pelto::base::kClassFileLimit);
        for (const char* key : {"クラス", "日数", "進路", "分数", "レベル", "塾長", "保存", "スコア", "朝の状態", "卒業日"}) {
            add(ini, "DATA", key, "35.5");
        }
        for (int student = 1; student <= 6; ++student) {
            for (const char* key : {"名前", "知能", "態度", "意欲", "癖", "髪", "輪郭", "口", "眉", "目", "鼻", "ETC", "眼鏡",
                                    "髪Y", "眉Y", "目Y", "鼻Y", "口Y", "眼鏡Y", "ETCY", "ETCX", "眉X", "目X", "音声",
                                    "最後の一言", "高校", "合否"}) {
                add(ini, "Number" + std::to_string(student), key, "ハナコ");
            }
        }
        if (!ini.save()) std::abort();
    }
    ~ClassFile() {
        std::error_code ec;
        std::filesystem::remove_all(folder_, ec);
    }

    const std::string& path() const { return path_; }
    const std::vector<Key>& keys() const { return keys_; }

private:
    void add(pelto::base::IniFile& ini, const std::string& section, const char* key, const char* value) {
        ini.set(section, key, value);
        keys_.emplace_back(section, key);
    }

    std::filesystem::path folder_;
    std::string path_;
    std::vector<Key> keys_;
};

void readKeyByKey(const ClassFile& file) {
    for (const Key& key : file.keys()) {
        benchmark::DoNotOptimize(pelto::base::ReadIni(file.path(), pelto::base::kClassFileLimit, key.first, key.second));
    }
}

void readThroughOneDocument(const ClassFile& file) {
    pelto::base::IniFile ini(file.path(), pelto::base::kClassFileLimit);
    for (const Key& key : file.keys()) benchmark::DoNotOptimize(ini.get(key.first, key.second));
}

// Loading a whole class with one ReadIni per key parses the file 172 times.
// The reported time is that way; "x_one_document" says how many times longer
// it takes than one load and 172 lookups, measured alongside in the same run.
void BM_ClassFile_ReadIniPerKey(benchmark::State& state) {
    ClassFile file;
    pelto::bench::timeAgainstBaseline(state, {"x_one_document", "baseline: one IniFile load and a get per key"},
                                      [&] { readKeyByKey(file); }, [&] { readThroughOneDocument(file); });
    state.counters["keys"] = static_cast<double>(file.keys().size());
}
BENCHMARK(BM_ClassFile_ReadIniPerKey)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
