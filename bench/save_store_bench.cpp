// Costs of the save store on the paths the game uses most: filling in-memory copies, storing them,
// and reading device files back while a world of objects starts up.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "platform/storage/SaveStore.h"

namespace {

using engine::SaveSettings;
using engine::SaveStore;
using engine::SaveValue;
using engine::Vector3;

// A save folder of its own for one benchmark, removed afterwards.
struct BenchFolder {
    BenchFolder() : root(std::filesystem::temp_directory_path() / ("save_store_bench_" + std::to_string(::getpid()))) {}
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    SaveStore OpenStore() const { return SaveStore(root / "saves", root / "preferences.json"); }
    const std::filesystem::path root;
};

struct Write {
    std::string key, file;
    SaveValue value;
};

// The sort of values a world saves about its objects: Key_0 is an int, Key_1 a flag, Key_2 a position,
// Key_3 a colour, Key_4 a text and Key_5 a path, and so on in turn.
SaveValue MixedValue(int key, int file) {
    const float f = static_cast<float>(file) * 0.1f;
    switch (key % 6) {
        case 0: return file;
        case 1: return file % 2 == 1;
        case 2: return Vector3{f, -f, 0};
        case 3: return engine::Color{f, 0.5f, 0.25f, 1};
        case 4: return std::string("Sprite_") + std::to_string(file);
        default: return std::vector<Vector3>{{f, 1, 0}, {2, f, 0}, {3, 4, f}};
    }
}

std::vector<Write> MixedWrites(int files, int keysPerFile) {
    std::vector<Write> writes;
    for (int file = 0; file < files; ++file)
        for (int key = 0; key < keysPerFile; ++key)
            writes.push_back({"Key_" + std::to_string(key), "Object_" + std::to_string(file), MixedValue(key, file)});
    return writes;
}

void WriteAll(SaveStore& store, const std::vector<Write>& writes) {
    for (const Write& write : writes)
        std::visit([&](const auto& value) { store.Write(write.key, value, write.file, SaveSettings::Cache()); },
                   write.value);
}

// 10,000 keys into 200 in-memory copies that do not exist yet.
void BM_WriteNewKeysIntoMemoryCopies(benchmark::State& state) {
    const BenchFolder folder;
    const std::vector<Write> writes = MixedWrites(200, 50);
    for (auto _ : state) {
        SaveStore store = folder.OpenStore();
        WriteAll(store, writes);
        benchmark::DoNotOptimize(store);
        state.PauseTiming();  // dropping the copies is not part of writing them
        { SaveStore discarded = std::move(store); }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(writes.size()));
}
BENCHMARK(BM_WriteNewKeysIntoMemoryCopies)->Unit(benchmark::kMillisecond);

// The same 10,000 keys written again, as a world saving its state every so often does.
void BM_OverwriteKeysInMemoryCopies(benchmark::State& state) {
    const BenchFolder folder;
    const std::vector<Write> writes = MixedWrites(200, 50);
    SaveStore store = folder.OpenStore();
    WriteAll(store, writes);
    for (auto _ : state) WriteAll(store, writes);
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(writes.size()));
}
BENCHMARK(BM_OverwriteKeysInMemoryCopies)->Unit(benchmark::kMillisecond);

// 100 files of 50 keys, each replacing its device file atomically (temporary file, fsync, rename).
void BM_StoreFilesAtomically(benchmark::State& state) {
    const BenchFolder folder;
    SaveStore store = folder.OpenStore();
    const std::vector<Write> writes = MixedWrites(100, 50);
    WriteAll(store, writes);
    for (auto _ : state)
        for (int file = 0; file < 100; ++file) benchmark::DoNotOptimize(store.Store("Object_" + std::to_string(file)));
    state.SetItemsProcessed(state.iterations() * 100);
}
BENCHMARK(BM_StoreFilesAtomically)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same 100 files stored as a pause stores them: in one batch, flushed together.
void BM_StoreFilesInOneBatch(benchmark::State& state) {
    const BenchFolder folder;
    SaveStore store = folder.OpenStore();
    WriteAll(store, MixedWrites(100, 50));
    for (auto _ : state) {
        const auto batch = store.BatchStores();
        for (int file = 0; file < 100; ++file) benchmark::DoNotOptimize(store.Store("Object_" + std::to_string(file)));
    }
    state.SetItemsProcessed(state.iterations() * 100);
    state.counters["bytes/file"] = static_cast<double>(std::filesystem::file_size(folder.root / "saves" / "Object_7.json"));
}
BENCHMARK(BM_StoreFilesInOneBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

// A world of 300 objects each reading 4 keys from its device file.
void ReadWorld(const SaveStore& store) {
    constexpr SaveSettings device = SaveSettings::Device();
    for (int file = 0; file < 300; ++file) {
        const std::string name = "Object_" + std::to_string(file);
        benchmark::DoNotOptimize(store.Read("Key_0", name, 0, device));
        benchmark::DoNotOptimize(store.Read("Key_1", name, false, device));
        benchmark::DoNotOptimize(store.Read("Key_2", name, Vector3{}, device));
        benchmark::DoNotOptimize(store.Read("Key_3", name, engine::Color{}, device));
    }
}

SaveStore StoredWorld(const BenchFolder& folder) {
    SaveStore store = folder.OpenStore();
    WriteAll(store, MixedWrites(300, 10));
    for (int file = 0; file < 300; ++file) store.Store("Object_" + std::to_string(file));
    return store;
}

// The first reads of a run: every device file is parsed once.
void BM_ReadWorldFromNewStore(benchmark::State& state) {
    const BenchFolder folder;
    StoredWorld(folder);
    for (auto _ : state) ReadWorld(folder.OpenStore());
}
BENCHMARK(BM_ReadWorldFromNewStore)->Unit(benchmark::kMillisecond);

// Later reads: the parsed files are kept, so no disk access or parsing.
void BM_ReadWorldAgain(benchmark::State& state) {
    const BenchFolder folder;
    const SaveStore store = StoredWorld(folder);
    ReadWorld(store);
    for (auto _ : state) ReadWorld(store);
}
BENCHMARK(BM_ReadWorldAgain)->Unit(benchmark::kMicrosecond);

}  // namespace
