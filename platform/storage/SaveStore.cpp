/*
 * Routes each save operation to one of three in-memory stores: parsed device files, editable
 * copies, or the preferences. Reads go through one lookup, which loads a device file the first
 * time it is asked for and remembers the result, even when there is none. Edits gather in a memory
 * copy until Store writes that copy out and makes it the new device content. While a batch is
 * open, Store updates only the remembered content and queues the name, and closing the last batch
 * writes the queue.
 */
#include "platform/storage/SaveStore.h"

#include <algorithm>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFileWrite.h"
#include "platform/storage/KeepAside.h"
#include "platform/storage/SafeFileName.h"
#include "platform/storage/SaveFileOnDisk.h"
#include "platform/storage/SaveValueJson.h"
#include "platform/storage/Utf8.h"

namespace engine {
namespace {

// Both builds device paths and recognises them in a listing, so the two sides stay in step.
constexpr std::string_view deviceExtension = ".json";

// Does nothing for an empty path, which is what parent_path() gives for a bare name such as
// "prefs.json". A failure is only logged, and construction goes on.
void CreateFolder(const std::filesystem::path& folder) {
    if (folder.empty()) return;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) Log::Error("Could not create folder " + folder.string() + ": " + error.message());
}

// Where a key lives, as log lines name it.
std::string Where(std::string_view file, SaveSettings settings) {
    switch (settings.location) {
        case SaveLocation::Device: return "device file '" + std::string(file) + "'";
        case SaveLocation::Cache: return "in-memory copy of '" + std::string(file) + "'";
        case SaveLocation::Preferences: return "preferences";
    }
    return {};
}

// The names held by the "<encoded>.json" files of a folder; other files (temporary, damaged, foreign) are skipped.
std::vector<std::string> NamesInFolder(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code forms keep the loop from throwing. A failed open or step ends it, and the
    // names found so far are still returned.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string fileName = entry->path().filename().string();
        if (!fileName.ends_with(deviceExtension)) continue;
        // Cuts the extension off before decoding: "abc.json" has 8 characters, so the first 8 - 5
        // = 3 are decoded. A stem that does not decode is skipped.
        auto name = DecodeFileName(std::string_view(fileName).substr(0, fileName.size() - deviceExtension.size()));
        if (name) names.push_back(std::move(*name));
    }
    if (error) Log::Error("Could not list save folder " + folder.string() + ": " + error.message());
    return names;
}

}  // namespace

const std::string SaveStore::DefaultFile = "DefaultSaveFile";

SaveStore::SaveStore(std::filesystem::path saveFolder, std::filesystem::path preferencesFile)
    : saveFolder_(std::move(saveFolder)), preferencesFile_(std::move(preferencesFile)) {
    CreateFolder(saveFolder_);
    CreateFolder(preferencesFile_.parent_path());
    std::error_code error;
    // Must be asked before loading, because loading moves a damaged file aside and it would then
    // look absent.
    const bool found = std::filesystem::exists(std::filesystem::symlink_status(preferencesFile_, error));
    std::optional<SaveFile> loaded = LoadSaveFile(preferencesFile_, "preferences");
    preferencesDamaged_ = found && !loaded;
    preferences_ = std::move(loaded).value_or(SaveFile{});
}

void SaveStore::WriteValue(std::string_view key, SaveValue value, std::string_view file, SaveSettings settings) {
    if (settings.location == SaveLocation::Device) {
        Log::Error("Save key '" + std::string(key) + "' is not written: the game writes to the in-memory copy of '" +
                   std::string(file) + "' and stores it, never straight to the device");
        return;
    }
    // Checked before anything changes, so a refused value leaves both the memory copy and the
    // preferences as they were.
    if (!IsValidUtf8(key) || !CanBeSaved(value)) {
        Log::Error("Save key '" + std::string(key) + "' in " + Where(file, settings) +
                   " is not written: keys and text must be UTF-8, and numbers finite");
        return;
    }
    if (settings.location == SaveLocation::Cache) {
        MemoryCopy(file).Set(key, std::move(value));
        return;
    }
    preferences_.Set(key, std::move(value));
    // Writes the whole set, not just this key. If the write fails the value still stays in memory,
    // and the next preference write includes it.
    StoreSaveFile(preferencesFile_, preferences_);
}

// An absent file and an absent key both give null. The pointer leads into the store's own data, so
// use it before that file is changed, replaced or deleted.
const SaveValue* SaveStore::FindValue(std::string_view key, std::string_view file, SaveSettings settings) const {
    const SaveFile* saveFile = FindFile(file, settings);
    return saveFile ? saveFile->Find(key) : nullptr;
}

// Never creates a memory copy, unlike MemoryCopy, so asking about a file does not make it exist. A
// device lookup may read the disk.
const SaveFile* SaveStore::FindFile(std::string_view file, SaveSettings settings) const {
    switch (settings.location) {
        case SaveLocation::Device: {
            const std::optional<SaveFile>& deviceFile = DeviceFile(file);
            return deviceFile ? &*deviceFile : nullptr;
        }
        case SaveLocation::Cache: {
            const auto copy = memoryCopies_.find(file);
            return copy == memoryCopies_.end() ? nullptr : &copy->second;
        }
        case SaveLocation::Preferences: return &preferences_;
    }
    return nullptr;
}

// The reference stays good while other files are added, since an unordered_map does not move its
// elements when it grows.
SaveFile& SaveStore::MemoryCopy(std::string_view file) {
    auto copy = memoryCopies_.find(file);
    if (copy == memoryCopies_.end()) copy = memoryCopies_.emplace(std::string(file), SaveFile{}).first;
    return copy->second;
}

// Const because it only fills the mutable cache. Callers that hold the reference change the
// remembered content through it, as Store and DeleteDeviceFile do.
std::optional<SaveFile>& SaveStore::DeviceFile(std::string_view file) const {
    auto known = deviceFiles_.find(file);
    if (known == deviceFiles_.end()) {
        const auto path = DevicePath(file);
        // A name with no valid path is remembered as nullopt too, so reading it again does not log
        // the error again.
        known = deviceFiles_.emplace(std::string(file), path ? LoadSaveFile(*path, file) : std::nullopt).first;
    }
    return known->second;
}

std::optional<std::filesystem::path> SaveStore::DevicePath(std::string_view file) const {
    const auto stem = EncodeFileName(file);
    if (!stem) {
        Log::Error("Save file name of " + std::to_string(file.size()) +
                   " bytes is empty or too long to be a device file");
        return std::nullopt;
    }
    return saveFolder_ / (*stem + std::string(deviceExtension));
}

// True whatever type the key holds, so a typed read can still fall back afterwards.
bool SaveStore::KeyExists(std::string_view key, std::string_view file, SaveSettings settings) const {
    return FindValue(key, file, settings) != nullptr;
}

bool SaveStore::KeyExists(std::string_view key, SaveSettings settings) const {
    return KeyExists(key, DefaultFile, settings);
}

std::vector<std::string> SaveStore::Keys(std::string_view file, SaveSettings settings) const {
    if (settings.location == SaveLocation::Preferences) return {};
    const SaveFile* saveFile = FindFile(file, settings);
    return saveFile ? saveFile->Keys() : std::vector<std::string>{};
}

bool SaveStore::FileExists(std::string_view file, SaveSettings settings) const {
    if (settings.location == SaveLocation::Preferences) {
        Log::Error("FileExists does not apply to preferences, which are not a save file");
        return false;
    }
    return FindFile(file, settings) != nullptr;
}

bool SaveStore::FileExists(SaveSettings settings) const { return FileExists(DefaultFile, settings); }

bool SaveStore::CopyIntoMemory(std::string_view file) {
    const std::optional<SaveFile>& deviceFile = DeviceFile(file);
    // Tested before MemoryCopy is called, which would otherwise leave an empty copy behind for a
    // missing file.
    if (!deviceFile) return false;
    MemoryCopy(file) = *deviceFile;
    return true;
}

bool SaveStore::CopyIntoMemory() { return CopyIntoMemory(DefaultFile); }

bool SaveStore::Store(std::string_view file) {
    const auto copy = memoryCopies_.find(file);
    if (copy == memoryCopies_.end()) return false;
    // Rejects unusable names before they can be queued; StorePostponed relies on every queued name
    // having a path.
    const auto path = DevicePath(file);
    if (!path) return false;
    // Loading the old file first keeps it aside if it is damaged, rather than writing over it.
    std::optional<SaveFile>& deviceFile = DeviceFile(file);
    const bool postponed = std::ranges::find(postponed_, file) != postponed_.end();
    if (openBatches_ > 0) {
        // Queued once however often it is stored. Storing a file with value 1 and then 2 in one
        // batch leaves one name in the queue and 2 in the remembered content, so only 2 is
        // written.
        if (!postponed) postponed_.emplace_back(file);
    } else {
        // Written before the remembered content changes, so after a failure device reads still
        // match the old file.
        if (!StoreSaveFile(*path, copy->second)) return false;
        // This write supersedes one left over from a failed batch, so the name leaves the queue.
        if (postponed) std::erase(postponed_, file);
    }
    deviceFile = copy->second;
    return true;
}

bool SaveStore::Store() { return Store(DefaultFile); }

// Batches nest by counting: two open batches make 2, closing the inner one gives 1 and writes
// nothing, and closing the outer one gives 0 and writes.
SaveStore::Batch::Batch(SaveStore& store) : store_(store) { ++store_.openBatches_; }

SaveStore::Batch::~Batch() {
    if (--store_.openBatches_ == 0) store_.StorePostponed();
}

// Takes the text from the remembered device content, not from the memory copies, so edits made
// after Store are not written. Each queued name has content there: Store sets it, and
// DeleteDeviceFile drops the name when it clears it.
void SaveStore::StorePostponed() {
    std::vector<FileReplacement> replacements;
    for (const std::string& file : postponed_)
        replacements.push_back({*DevicePath(file), deviceFiles_.find(file)->second->ToText()});
    // Results are matched by position: replaced[i] tells about postponed_[i], so the queue must
    // not change between building the list and reading the results.
    const std::vector<bool> replaced = ReplaceFilesAtomically(replacements);
    std::vector<std::string> failed;
    for (std::size_t i = 0; i < postponed_.size(); ++i)
        if (!replaced[i]) failed.push_back(std::move(postponed_[i]));
    postponed_ = std::move(failed);
}

bool SaveStore::Delete(std::string_view file, SaveSettings settings) {
    switch (settings.location) {
        case SaveLocation::Device: return DeleteDeviceFile(file);
        case SaveLocation::Cache: {
            const auto copy = memoryCopies_.find(file);
            if (copy == memoryCopies_.end()) return false;
            memoryCopies_.erase(copy);
            return true;
        }
        case SaveLocation::Preferences:
            Log::Error("Preferences are not a save file and are never deleted");
            return false;
    }
    return false;
}

bool SaveStore::Delete(SaveSettings settings) { return Delete(DefaultFile, settings); }

bool SaveStore::DeleteDeviceFile(std::string_view file) {
    const auto path = DevicePath(file);
    if (!path) return false;
    // Loading it first keeps a damaged file aside, rather than deleting it.
    std::optional<SaveFile>& deviceFile = DeviceFile(file);
    if (!deviceFile) return false;
    std::error_code error;
    // Removing a file that is not there is no error, so one stored only in an open batch can be
    // deleted before it reaches the disk.
    std::filesystem::remove(*path, error);
    if (error) {
        Log::Error("Could not delete save file " + path->string() + ": " + error.message());
        return false;
    }
    // The entry stays as nullopt, so later reads find the file absent without going to the disk.
    deviceFile.reset();
    // Without this, closing the batch would look for content that was just cleared.
    std::erase(postponed_, file);
    return true;
}

bool SaveStore::KeepCopyAside(std::string_view file) {
    const auto path = DevicePath(file);
    if (!path || !DeviceFile(file)) {
        Log::Warning("Save file '" + std::string(file) + "' is not on the device; no copy of it is kept aside");
        return false;
    }
    // The engine:: prefix is needed because the member of the same name hides the free function.
    const auto keptAs = engine::KeepCopyAside(*path);
    if (!keptAs) {
        Log::Warning("A copy of save file '" + std::string(file) + "' (" + path->string() + ") could not be kept aside");
        return false;
    }
    return true;
}

std::vector<std::string> SaveStore::ListFiles() const {
    std::vector<std::string> names = NamesInFolder(saveFolder_);
    // Runs after the listing is complete, so files moved aside while loading do not disturb the
    // folder iteration.
    std::erase_if(names, [this](const std::string& name) { return !DeviceFile(name); });
    // Queued files may not be on the disk yet, but device reads already see them. With B and A on
    // disk and B and C queued, the list is B, A, B, C, and sorting then lets unique drop the
    // second B.
    names.insert(names.end(), postponed_.begin(), postponed_.end());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

// Both types are given as SaveValue alternative indexes, which SaveTypeName turns into the names
// used in files.
void SaveStore::WarnWrongType(std::string_view key, std::string_view file, SaveSettings settings,
                              std::size_t storedType, std::size_t readType) {
    Log::Warning("Save key '" + std::string(key) + "' in " + Where(file, settings) + " has type " +
                 std::string(SaveTypeName(storedType)) + ", not " + std::string(SaveTypeName(readType)) +
                 "; the default is used");
}

void SaveStore::WarnMissingKey(std::string_view key, std::string_view file, SaveSettings settings) {
    Log::Warning("Save key '" + std::string(key) + "' is missing from " + Where(file, settings) +
                 "; an empty value is used");
}

}  // namespace engine
