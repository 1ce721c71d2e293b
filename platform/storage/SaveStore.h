#pragma once
#include <concepts>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/storage/SaveFile.h"
#include "platform/storage/SaveSettings.h"
#include "platform/storage/SaveValue.h"
#include "platform/storage/TextKeyedMap.h"

namespace engine {

// The child's saved world: named files of typed keys, in three locations (see SaveSettings).
//
// The game edits a file's in-memory copy (SaveSettings::Cache()) and commits it with Store; reads from
// the device see only what was stored. Preferences are one separate file, written at every write and
// untouched by deleting save files. Nothing here throws: misuse and bad data are logged, and the
// operation gives its default result.
//
// On disk:
//   <saveFolder>/<encoded name>.json        a device file; SafeFileName.h gives the encoding
//   <saveFolder>/<encoded name>.json.tmp    a store in progress: never listed, replaced by the next store
//   <saveFolder>/<encoded name>.json.damaged[.<n>]   a file that could not be read, kept for recovery;
//                                                    or a copy its owner found damaged (KeepCopyAside)
//   <preferencesFile>                       the preferences (keep it outside the save folder)
// Every file is a JSON object of typed entries, as SaveFile.h describes:
//   {"Bench_position": {"type": "vector3", "value": [1.5, 2.0, 0.0]}}
//
// Device files are parsed once and kept, so the store must be the only writer of its folder.
// Not thread-safe: use one store from one thread.
class SaveStore {
public:
    // Creates both folders when they are missing and reads the preferences.
    SaveStore(std::filesystem::path saveFolder, std::filesystem::path preferencesFile);
    // A copy would be a second writer of the folder with its own idea of what the files hold.
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;
    SaveStore(SaveStore&&) = default;
    SaveStore& operator=(SaveStore&&) = default;

    // The file an operation addresses when it names none: "DefaultSaveFile".
    static const std::string DefaultFile;

    // Cache: sets the key in the file's in-memory copy, creating the copy when there is none.
    // Preferences: sets the key and writes the preference file at once; the file name is not used.
    // Device: refused with an error, since device files change only by Store and Delete.
    // A value with a non-finite number, or a key or text that is not UTF-8, is refused with an error.
    template <Saveable T>
    void Write(std::string_view key, T&& value, std::string_view file, SaveSettings settings);
    template <Saveable T>
    void Write(std::string_view key, T&& value, SaveSettings settings);

    // The stored value, or the fallback when the file or the key is absent. A stored value of another
    // type is a warning and gives the fallback. Text may be given as a literal; it is read as std::string.
    template <Saveable T>
    SavedAs<T> Read(std::string_view key, std::string_view file, const T& fallback, SaveSettings settings) const;
    // With three arguments a text second argument is always a file name, so a text read with a fallback
    // names its file (DefaultFile for the default one).
    template <Saveable T>
        requires(!std::same_as<SavedAs<T>, std::string>)
    SavedAs<T> Read(std::string_view key, const T& fallback, SaveSettings settings) const;

    // For keys that should exist: an absent key is a warning and gives a value-initialised T.
    // (The file name is a template so that Read<Vector3>(key, {}, settings) still means a fallback.)
    template <SaveValueType T, class Name>
        requires std::convertible_to<const Name&, std::string_view>
    T Read(std::string_view key, const Name& file, SaveSettings settings) const;
    template <SaveValueType T>
    T Read(std::string_view key, SaveSettings settings) const;

    // The stored value when the key holds a T; nullopt, without a warning, when the file or the key is
    // absent or the key holds another type. For owners that judge their own files' damage.
    template <SaveValueType T>
    std::optional<T> TryRead(std::string_view key, std::string_view file, SaveSettings settings) const;

    bool KeyExists(std::string_view key, std::string_view file, SaveSettings settings) const;
    bool KeyExists(std::string_view key, SaveSettings settings) const;
    // Every key of the file, in no particular order; none for an absent file or for the preferences.
    std::vector<std::string> Keys(std::string_view file, SaveSettings settings) const;

    // Device: a readable device file. Cache: an in-memory copy. Preferences are no file (error, false).
    bool FileExists(std::string_view file, SaveSettings settings) const;
    bool FileExists(SaveSettings settings) const;

    // Replaces the in-memory copy with the device file; false, leaving the copy as it is, when there is none.
    bool CopyIntoMemory(std::string_view file);
    bool CopyIntoMemory();

    // Replaces the device file with the whole in-memory copy, atomically; false when there is no copy
    // or the write failed (an error is logged and the old device file is untouched). While a batch is
    // open the copy is taken at once (device reads see it) and written when the batch closes.
    bool Store(std::string_view file);
    bool Store();

    // Stores made while a batch is open reach the disk together when the last open batch closes: every
    // file is written aside, all are flushed, renamed, and the folder is flushed once, so a pause that
    // stores many files waits about one flush instead of two per file. After a crash each file is
    // whole, old or new. A file whose write fails is logged and tried again when the next batch closes.
    class [[nodiscard]] Batch {
    public:
        explicit Batch(SaveStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        SaveStore& store_;
    };
    Batch BatchStores() { return Batch(*this); }

    // Device: removes the device file; its in-memory copy stays. Cache: drops the in-memory copy.
    // False when there was nothing to delete. Preferences are never deleted (error, false).
    bool Delete(std::string_view file, SaveSettings settings);
    bool Delete(SaveSettings settings);

    // Keeps a copy of the device file under its damaged-file name, leaving the file where it is: for a file
    // that reads but whose owner finds its content damaged, before the owner stores it anew. False, with a
    // warning, when there is no readable device file or the copy cannot be made.
    bool KeepCopyAside(std::string_view file);

    // The names (as the game spells them) of all readable device files, sorted. Each file is read once
    // here if it was not before, so a damaged one is set aside and left out.
    std::vector<std::string> ListFiles() const;

    // Whether the preferences file was there but damaged when the store was made (it reads as
    // empty and is kept aside), as opposed to absent: a damaged file is no sign of a new install.
    bool preferencesDamaged() const { return preferencesDamaged_; }

private:
    void WriteValue(std::string_view key, SaveValue value, std::string_view file, SaveSettings settings);
    const SaveValue* FindValue(std::string_view key, std::string_view file, SaveSettings settings) const;
    const SaveFile* FindFile(std::string_view file, SaveSettings settings) const;
    SaveFile& MemoryCopy(std::string_view file);
    // The parsed device file, loaded on first use; nullopt when it is absent or damaged.
    std::optional<SaveFile>& DeviceFile(std::string_view file) const;
    // nullopt, with an error logged, for a name that cannot be a device file (empty or too long).
    std::optional<std::filesystem::path> DevicePath(std::string_view file) const;
    bool DeleteDeviceFile(std::string_view file);
    // Writes the stores of the batches that closed; the files that failed stay postponed.
    void StorePostponed();

    static void WarnWrongType(std::string_view key, std::string_view file, SaveSettings settings,
                              std::size_t storedType, std::size_t readType);
    static void WarnMissingKey(std::string_view key, std::string_view file, SaveSettings settings);

    std::filesystem::path saveFolder_;
    std::filesystem::path preferencesFile_;
    SaveFile preferences_;
    bool preferencesDamaged_ = false;
    TextKeyedMap<SaveFile> memoryCopies_;
    // Keeps files found absent or damaged too (as nullopt), so reading them again costs no disk access.
    mutable TextKeyedMap<std::optional<SaveFile>> deviceFiles_;
    int openBatches_ = 0;
    // Files stored in a batch and not yet on the disk, in the order of their first store.
    std::vector<std::string> postponed_;
};

template <Saveable T>
void SaveStore::Write(std::string_view key, T&& value, std::string_view file, SaveSettings settings) {
    WriteValue(key, SaveValue(std::in_place_type<SavedAs<T>>, std::forward<T>(value)), file, settings);
}

template <Saveable T>
void SaveStore::Write(std::string_view key, T&& value, SaveSettings settings) {
    Write(key, std::forward<T>(value), DefaultFile, settings);
}

template <Saveable T>
SavedAs<T> SaveStore::Read(std::string_view key, std::string_view file, const T& fallback,
                           SaveSettings settings) const {
    using Value = SavedAs<T>;
    const SaveValue* stored = FindValue(key, file, settings);
    if (!stored) return Value(fallback);
    if (const Value* typed = std::get_if<Value>(stored)) return *typed;
    WarnWrongType(key, file, settings, stored->index(), SaveValue(std::in_place_type<Value>).index());
    return Value(fallback);
}

template <SaveValueType T>
std::optional<T> SaveStore::TryRead(std::string_view key, std::string_view file, SaveSettings settings) const {
    const SaveValue* stored = FindValue(key, file, settings);
    const T* typed = stored ? std::get_if<T>(stored) : nullptr;
    return typed ? std::optional<T>(*typed) : std::nullopt;
}

template <Saveable T>
    requires(!std::same_as<SavedAs<T>, std::string>)
SavedAs<T> SaveStore::Read(std::string_view key, const T& fallback, SaveSettings settings) const {
    return Read(key, DefaultFile, fallback, settings);
}

template <SaveValueType T, class Name>
    requires std::convertible_to<const Name&, std::string_view>
T SaveStore::Read(std::string_view key, const Name& file, SaveSettings settings) const {
    const std::string_view fileName = file;
    if (!KeyExists(key, fileName, settings)) {
        WarnMissingKey(key, fileName, settings);
        return T{};
    }
    return Read<T>(key, fileName, T{}, settings);
}

template <SaveValueType T>
T SaveStore::Read(std::string_view key, SaveSettings settings) const {
    return Read<T>(key, std::string_view(DefaultFile), settings);
}

}  // namespace engine
